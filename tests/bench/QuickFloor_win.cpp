// bench_quick_floor.exe: the peer of a quick run (hdim.exe /q) in tools/bench.sh, the
// least a static Win32 command does from its start to its answer: read the host's
// JWC_TEMP.TXT beside itself whole, and put the answer in its place as a command must
// (written beside it, then swapped in with one rename). It computes nothing: the answer's
// bytes are ANSWER.TXT beside it, the very bytes the quick run wrote. A missing file is
// told in a message box, as a command tells the user, so it is a Win32 program that
// links what any such command links for that.
#include <windows.h>

#include <string>

namespace {

std::wstring BesideMe(const wchar_t* name) {
    wchar_t path[MAX_PATH] = {};
    const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring p(path, n);
    return p.substr(0, p.find_last_of(L"\\/") + 1) + name;
}

bool ReadWhole(const std::wstring& path, std::string& bytes) {
    HANDLE f = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size{};
    bool ok = GetFileSizeEx(f, &size) != 0;
    bytes.resize(ok ? static_cast<size_t>(size.QuadPart) : 0);
    DWORD got = 0;
    ok = ok && (bytes.empty() || ReadFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr));
    CloseHandle(f);
    return ok && got == bytes.size();
}

bool WriteWhole(const std::wstring& path, const std::string& bytes) {
    HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    DWORD put = 0;
    const bool ok = WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr) && put == bytes.size();
    return CloseHandle(f) && ok;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const std::wstring host = BesideMe(L"JWC_TEMP.TXT"), temp = BesideMe(L"JWC_TEMP.TXT.new");
    std::string hostBytes, answer;
    if (!ReadWhole(host, hostBytes) || !ReadWhole(BesideMe(L"ANSWER.TXT"), answer) || !WriteWhole(temp, answer) ||
        !MoveFileExW(temp.c_str(), host.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        MessageBoxW(nullptr, L"JWC_TEMP.TXT, ANSWER.TXT", L"bench_quick_floor", MB_OK);
        return 1;
    }
    return hostBytes.empty() ? 1 : 0;
}
