// Scratch folders in which a file cannot be written: full disk, read-only file or
// folder, a locked file. Each fault returns false with a reason where this machine
// cannot make it, and the test then skips instead of passing on a healthy disk.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>

namespace fault {

namespace fs = std::filesystem;

inline std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

// Every name in the folder, so a test can see what a failed write left behind.
inline std::set<std::string> Names(const fs::path& dir) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::u8string name = e.path().filename().u8string();
        names.insert(std::string(name.begin(), name.end()));
    }
    return names;
}

inline std::u16string U16(const fs::path& p) { return p.u16string(); }

}  // namespace fault

#ifdef _WIN32
#include "FaultInjection_win.h"
#else
#include "FaultInjection_posix.h"
#endif
