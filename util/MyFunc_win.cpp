// The OS layer on Windows: the system's ANSI code page, wide-character paths (an
// install folder with a Japanese name must work), the user's regional separators
// and the Escape key.
#include <windows.h>

#include <atomic>
#include <string>

#include "MyFunc.h"
#include "MyFuncOs.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

std::wstring WidePath(const std::u16string& path) { return std::wstring(path.begin(), path.end()); }

int ByteCount(size_t n) { return static_cast<int>(n); }

// Decodes one character of the code page (one or two bytes), or returns false.
bool DecodeOne(UINT codePage, const char* p, int length, std::u16string& out) {
    wchar_t unit[2];
    const int n = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, p, length, unit, 2);
    if (n <= 0) return false;
    out.append(unit, unit + n);
    return true;
}

char16_t gTestDecimal = 0;
char16_t gTestThousand = 0;
std::function<bool()> gEscapePoll;

// The user's separators, read once: the dimension text must not change its form
// halfway through a run.
struct TSeparators {
    char16_t decimal = u'.';
    char16_t thousand = u',';
    TSeparators() {
        wchar_t buf[8];
        if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, buf, 8) > 1) decimal = buf[0];
        if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STHOUSAND, buf, 8) > 1) thousand = buf[0];
    }
};

const TSeparators& SystemSeparators() {
    static const TSeparators separators;
    return separators;
}

}  // namespace

// The ANSI code page to UTF-16. Windows would put its own default character for
// a broken sequence; the program wants U+FFFD, so a file that fails the strict
// conversion is decoded again character by character.
std::u16string DecodeAnsi(const std::string& bytes) {
    std::u16string out;
    if (bytes.empty()) return out;
    const UINT acp = GetACP();
    const int needed =
        MultiByteToWideChar(acp, MB_ERR_INVALID_CHARS, bytes.data(), ByteCount(bytes.size()), nullptr, 0);
    if (needed > 0) {
        std::wstring wide(static_cast<size_t>(needed), L'\0');
        MultiByteToWideChar(acp, MB_ERR_INVALID_CHARS, bytes.data(), ByteCount(bytes.size()), wide.data(), needed);
        out.assign(wide.begin(), wide.end());
        return out;
    }
    if (acp == CP_UTF8) return Utf8ToUtf16(bytes);
    out.reserve(bytes.size());
    const size_t n = bytes.size();
    size_t i = 0;
    while (i < n) {
        const char* p = bytes.data() + i;
        if (IsDBCSLeadByteEx(acp, static_cast<BYTE>(*p)) && i + 1 < n && DecodeOne(acp, p, 2, out)) {
            i += 2;
        } else {
            if (!DecodeOne(acp, p, 1, out)) out += kReplacement;
            ++i;
        }
    }
    return out;
}

// No best-fit look-alikes: a character the code page lacks becomes its default "?".
std::string EncodeAnsi(const std::u16string& text) {
    std::string out;
    if (text.empty()) return out;
    const UINT acp = GetACP();
    const DWORD flags = acp == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    // A character beyond the BMP is one character: one "?", not one per surrogate.
    std::wstring source(text.begin(), text.end());
    if (acp != CP_UTF8) {
        size_t j = 0;
        for (size_t i = 0; i < source.size(); ++i, ++j) {
            wchar_t c = source[i];
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < source.size() && source[i + 1] >= 0xDC00 &&
                source[i + 1] <= 0xDFFF) {
                c = static_cast<wchar_t>(kReplacement);
                ++i;
            }
            source[j] = c;
        }
        source.resize(j);
    }
    const wchar_t* wide = source.data();
    const int length = ByteCount(source.size());
    const int needed = WideCharToMultiByte(acp, flags, wide, length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) return out;
    out.assign(static_cast<size_t>(needed), '\0');
    WideCharToMultiByte(acp, flags, wide, length, out.data(), needed, nullptr, nullptr);
    return out;
}

// A file (not a folder). A symbolic link is followed by opening it.
bool FilePresent(const std::u16string& path) {
    if (path.empty()) return false;
    const std::wstring wide = WidePath(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    const HANDLE h = CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION info;
    const bool ok = GetFileInformationByHandle(h, &info) && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    CloseHandle(h);
    return ok;
}

bool RemoveFile(const std::u16string& path) {
    if (path.empty()) return false;
    return DeleteFileW(WidePath(path).c_str()) != 0;
}

bool RemoveFileEvenReadOnly(const std::u16string& path) {
    if (RemoveFile(path)) return true;
    const std::wstring wide = WidePath(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) ||
        !(attributes & FILE_ATTRIBUTE_READONLY))
        return false;
    const DWORD writable = attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY);
    if (!SetFileAttributesW(wide.c_str(), writable ? writable : FILE_ATTRIBUTE_NORMAL)) return false;
    if (DeleteFileW(wide.c_str())) return true;
    SetFileAttributesW(wide.c_str(), attributes);  // held open elsewhere: leave it as it was
    return false;
}

bool ReadWholeFile(const std::u16string& path, std::string& bytes) {
    bytes.clear();
    if (path.empty()) return false;
    const HANDLE h = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    LARGE_INTEGER size;
    if (GetFileSizeEx(h, &size) && size.QuadPart > 0) bytes.reserve(static_cast<size_t>(size.QuadPart));
    char chunk[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(h, chunk, sizeof chunk, &got, nullptr)) {
            ok = false;
            break;
        }
        if (got == 0) break;
        bytes.append(chunk, got);
    }
    CloseHandle(h);
    if (!ok) bytes.clear();
    return ok;
}

// The temporary file lies beside the target so that MoveFileExW replaces it in one
// step; a reader sees the old file or the new one, never half of one.
bool ReplaceFileAtomically(const std::u16string& path, const std::string& bytes) {
    if (path.empty()) return false;
    static std::atomic<unsigned> counter{0};
    const std::wstring target = WidePath(path);
    const std::wstring temp =
        target + L".tmp~" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(counter.fetch_add(1));
    const HANDLE h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (ok && left > 0) {
        const DWORD part = left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left);
        DWORD done = 0;
        ok = WriteFile(h, p, part, &done, nullptr) && done > 0;
        p += done;
        left -= done;
    }
    ok = ok && FlushFileBuffers(h);
    ok = CloseHandle(h) && ok;
    if (ok) ok = MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!ok) DeleteFileW(temp.c_str());
    return ok;
}

std::u16string ExePath() {
    std::wstring buf(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
        if (n == 0) return std::u16string();
        if (n < buf.size()) return std::u16string(buf.begin(), buf.begin() + n);
        buf.resize(buf.size() * 2);  // cut off: try again with more room
    }
}

char16_t RegionalDecimalSeparator() { return gTestDecimal ? gTestDecimal : SystemSeparators().decimal; }
char16_t RegionalThousandSeparator() { return gTestThousand ? gTestThousand : SystemSeparators().thousand; }

void SetRegionalSeparatorsForTest(char16_t decimal, char16_t thousand) {
    gTestDecimal = decimal;
    gTestThousand = thousand;
}

// The state at this moment, not a queued key press: the high bit.
bool EscapePressed() {
    if (gEscapePoll) return gEscapePoll();
    return (GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0;
}

void SetEscapePollForTest(std::function<bool()> poll) { gEscapePoll = std::move(poll); }
