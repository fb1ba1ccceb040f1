// Windows faults: a read-only attribute and a file held open without sharing, as
// another program (an editor, a virus scanner) would. A full disk and a read-only
// folder cannot be made without administrator rights; those tests skip.
#pragma once

#include <windows.h>

#include <atomic>
#include <vector>

namespace fault {

class TFaultDir {
   public:
    explicit TFaultDir(size_t limitBytes = 0) {
        if (limitBytes > 0) {
            why_ = "no size-limited folder on Windows";
            return;
        }
        static std::atomic<unsigned> counter{0};
        std::error_code ec;
        root_ = fs::temp_directory_path(ec) /
                ("hdim-fault-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(counter++));
        if (ec || !fs::create_directories(root_, ec)) {
            why_ = "cannot create a temporary folder";
            return;
        }
        ok_ = true;
    }

    ~TFaultDir() {
        Unlock();
        for (const fs::path& f : readOnly_) SetFileAttributesW(f.c_str(), FILE_ATTRIBUTE_NORMAL);
        std::error_code ec;
        if (!root_.empty()) fs::remove_all(root_, ec);
    }

    TFaultDir(const TFaultDir&) = delete;
    TFaultDir& operator=(const TFaultDir&) = delete;

    bool ok() const { return ok_; }
    const std::string& why() const { return why_; }
    const fs::path& path() const { return root_; }

    bool MakeReadOnly() {
        why_ = "a read-only folder attribute does not stop writing on Windows";
        return false;
    }

    bool MakeFileReadOnly(const fs::path& file) {
        if (!SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY)) {
            why_ = "cannot set the read-only attribute";
            return false;
        }
        readOnly_.push_back(file);
        return true;
    }

    bool FillUp() {
        why_ = "no small disk to fill on Windows";
        return false;
    }

    // Held open with no sharing at all until the folder goes.
    bool LockFile(const fs::path& file) {
        const HANDLE h =
            CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            why_ = "cannot open the file without sharing";
            return false;
        }
        locks_.push_back(h);
        return true;
    }

    // Lets go of the locked files, so the test can read what is in them.
    void Unlock() {
        for (HANDLE h : locks_) CloseHandle(h);
        locks_.clear();
    }

   private:
    fs::path root_;
    std::string why_;
    bool ok_ = false;
    std::vector<HANDLE> locks_;
    std::vector<fs::path> readOnly_;
};

}  // namespace fault
