// Linux faults. Root ignores permission bits, so a read-only file is an immutable
// one and a read-only folder a read-only mount; a full disk is a tiny tmpfs. The
// mounts live in a mount namespace private to the test process, so they never
// reach the rest of the machine and vanish with the process even after a crash.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace fault {

// Once per process; where it is refused, mounts are plain ones undone by the destructor.
inline void PrivateMounts() {
    static bool tried = false;
    if (tried) return;
    tried = true;
    if (unshare(CLONE_NEWNS) == 0) mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
}

inline std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

class TFaultDir {
   public:
    // A fresh folder; with limitBytes above 0 it is a tmpfs of that size.
    explicit TFaultDir(size_t limitBytes = 0) {
        char templ[] = "/tmp/hdim-fault-XXXXXX";
        if (!mkdtemp(templ)) {
            why_ = Errno("mkdtemp");
            return;
        }
        root_ = templ;
        if (limitBytes > 0) {
            PrivateMounts();
            const std::string opts = "size=" + std::to_string(limitBytes) + ",mode=0755";
            if (mount("tmpfs", templ, "tmpfs", 0, opts.c_str()) != 0) {
                why_ = Errno("cannot mount a tmpfs (needs root)");
                return;
            }
            ++mounts_;
        }
        ok_ = true;
    }

    ~TFaultDir() {
        for (const fs::path& f : immutable_) SetImmutable(f, false);
        for (; mounts_ > 0; --mounts_) umount2(root_.c_str(), MNT_DETACH);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    TFaultDir(const TFaultDir&) = delete;
    TFaultDir& operator=(const TFaultDir&) = delete;

    bool ok() const { return ok_; }
    const std::string& why() const { return why_; }
    const fs::path& path() const { return root_; }

    // Nothing in the folder can be created, replaced or removed any more.
    bool MakeReadOnly() {
        PrivateMounts();
        if (mount(root_.c_str(), root_.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            why_ = Errno("cannot bind-mount the folder (needs root)");
            return false;
        }
        ++mounts_;
        if (mount(nullptr, root_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            why_ = Errno("cannot remount the folder read-only");
            return false;
        }
        return true;
    }

    // The file can be neither replaced nor removed, not even by root.
    bool MakeFileReadOnly(const fs::path& file) {
        if (!SetImmutable(file, true)) {
            why_ = Errno("cannot make the file immutable");
            return false;
        }
        immutable_.push_back(file);
        return true;
    }

    // Uses up the free space of the tmpfs with a filler file.
    bool FillUp() {
        if (mounts_ == 0) {
            why_ = "no tmpfs to fill";
            return false;
        }
        const int fd = open((root_ / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) {
            why_ = Errno("cannot create the filler");
            return false;
        }
        const std::vector<char> block(4096, 'x');
        for (size_t size = block.size(); size > 0; size /= 2)
            while (write(fd, block.data(), size) == static_cast<ssize_t>(size)) {}
        const bool full = errno == ENOSPC;
        close(fd);
        if (!full) why_ = Errno("the filler stopped before the disk was full");
        return full;
    }

    bool LockFile(const fs::path&) {
        why_ = "Linux has no mandatory file locks";
        return false;
    }
    void Unlock() {}

   private:
    static bool SetImmutable(const fs::path& file, bool on) {
        const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(fd);
        return ok;
    }

    fs::path root_;
    std::string why_;
    bool ok_ = false;
    int mounts_ = 0;
    std::vector<fs::path> immutable_;
};

}  // namespace fault
