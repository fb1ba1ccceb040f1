// A fresh folder for each test that touches files, removed with everything in it.
// Test cases run as separate processes at the same time (ctest -j), so no two may
// share a folder name.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

class TTempFolder {
   public:
    // prefix begins the folder's name: a test of paths the host's users have gives a
    // Japanese one.
    explicit TTempFolder(const std::u16string& prefix = u"hdimtest") {
        std::error_code ec;
        const fs::path base = fs::temp_directory_path(ec);
        std::random_device random;
        for (int attempt = 0; attempt < 100 && Path.empty(); ++attempt) {
            const std::string number = std::to_string(random());
            const fs::path p = base / fs::path(prefix + std::u16string(number.begin(), number.end()));
            if (fs::create_directory(p, ec)) Path = p;
        }
    }
    ~TTempFolder() {
        std::error_code ec;
        if (!Path.empty()) fs::remove_all(Path, ec);
    }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    fs::path Path;
    std::u16string Exe() const { return (Path / "hdim.exe").u16string(); }
    fs::path File(const std::string& name) const { return Path / name; }
};

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool Exists(const fs::path& path) { return fs::exists(path); }
