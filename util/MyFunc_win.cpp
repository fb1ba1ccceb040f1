// The OS layer on Windows: the system's ANSI code page, wide-character paths (an
// install folder with a Japanese name must work), the user's regional separators
// and the Escape key.
#include <windows.h>

#include <atomic>
#include <iterator>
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

// The ANSI code page, read once, and which of its bytes lead a two-byte character.
struct TAnsiCodePage {
    UINT acp = GetACP();
    bool lead[256] = {};
    TAnsiCodePage() {
        for (int b = 0x80; b < 256; ++b) lead[b] = IsDBCSLeadByteEx(acp, static_cast<BYTE>(b)) != 0;
    }
};

const TAnsiCodePage& AnsiCodePage() {
    static const TAnsiCodePage page;
    return page;
}

}  // namespace

bool AnsiLeadByte(unsigned char byte) { return AnsiCodePage().lead[byte]; }

// Windows' converter keeps no state between calls: the decoder holds nothing.
TAnsiRunDecoder::TAnsiRunDecoder() = default;
TAnsiRunDecoder::~TAnsiRunDecoder() = default;

// A run of the ANSI code page in one call. Windows would put its own default
// character for a broken sequence; the program wants U+FFFD, so a run that fails the
// strict conversion is decoded again character by character.
void TAnsiRunDecoder::AppendRun(const char* bytes, size_t size, std::u16string& out) {
    const UINT acp = AnsiCodePage().acp;
    // One unit per byte suffices: a character of one or two bytes is one unit, and
    // a pair of surrogates comes from four bytes. Short runs, the usual ones, are
    // converted on the stack; a long one has a buffer of its own.
    wchar_t onStack[1024];
    std::wstring large;
    wchar_t* wide = onStack;
    if (size > std::size(onStack)) {
        large.resize(size);
        wide = large.data();
    }
    const int n = MultiByteToWideChar(acp, MB_ERR_INVALID_CHARS, bytes, ByteCount(size), wide, ByteCount(size));
    if (n > 0) {
        out.append(wide, wide + n);
        return;
    }
    if (acp == CP_UTF8) {
        out += Utf8ToUtf16(std::string(bytes, size));
        return;
    }
    size_t i = 0;
    while (i < size) {
        const char* p = bytes + i;
        if (AnsiLeadByte(static_cast<unsigned char>(*p)) && i + 1 < size && DecodeOne(acp, p, 2, out)) {
            i += 2;
        } else {
            if (!DecodeOne(acp, p, 1, out)) out += kReplacement;
            ++i;
        }
    }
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

// Through an opened handle, so that a symbolic link gives the size of its target.
int64_t FileByteCount(const std::u16string& path) {
    if (path.empty()) return -1;
    const HANDLE h = CreateFileW(WidePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return -1;
    BY_HANDLE_FILE_INFORMATION info;
    const bool ok = GetFileInformationByHandle(h, &info) && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    CloseHandle(h);
    if (!ok) return -1;
    return static_cast<int64_t>(uint64_t{info.nFileSizeHigh} << 32 | info.nFileSizeLow);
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

// Into the string in as few calls as the file's size allows: on Wine each call is a
// round trip to its server. A file that grows meanwhile is read to its end as well.
bool ReadWholeFile(const std::u16string& path, std::string& bytes) {
    bytes.clear();
    if (path.empty()) return false;
    const HANDLE h = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size;
    if (GetFileSizeEx(h, &size) && size.QuadPart > 0) bytes.resize(static_cast<size_t>(size.QuadPart));
    size_t have = 0;
    char more[65536];
    bool ok = true;
    for (;;) {
        const bool room = have < bytes.size();
        char* into = room ? bytes.data() + have : more;
        const size_t want = room ? bytes.size() - have : sizeof more;
        DWORD got = 0;
        if (!ReadFile(h, into, want > 0x40000000 ? 0x40000000 : static_cast<DWORD>(want), &got, nullptr)) {
            ok = false;
            break;
        }
        if (got == 0) break;
        if (!room) bytes.append(more, got);
        have += got;
    }
    CloseHandle(h);
    bytes.resize(ok ? have : 0);
    return ok;
}

bool ReadFileParts(const std::u16string& path, size_t partBytes,
                   const std::function<bool(const char* data, size_t size)>& take) {
    if (path.empty() || partBytes == 0 || partBytes > 0x40000000) return false;
    const HANDLE h = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    std::string part(partBytes, '\0');
    bool ok = true, more = true;
    while (ok && more) {
        size_t have = 0;
        while (have < partBytes) {  // a part is filled unless the file ends
            DWORD got = 0;
            ok = ReadFile(h, part.data() + have, static_cast<DWORD>(partBytes - have), &got, nullptr) != 0;
            if (!ok || got == 0) {
                more = false;
                break;
            }
            have += got;
        }
        if (ok && have > 0 && !take(part.data(), have)) more = false;
    }
    CloseHandle(h);
    return ok;
}

// The temporary file lies beside the target so that MoveFileExW replaces it in one
// step; a reader sees the old file or the new one, never half of one.
bool ReplaceFileAtomically(const std::u16string& path, const std::function<bool(std::string& part)>& next) {
    if (path.empty()) return false;
    // The one count the whole process shares, atomic: two saves at once (two threads)
    // never pick the same temporary name.
    static std::atomic<unsigned> counter{0};
    const std::wstring target = WidePath(path);
    const std::wstring temp =
        target + L".tmp~" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(counter.fetch_add(1));
    const HANDLE h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    std::string part;
    bool ok = true;
    for (bool more = true; ok && more;) {
        part.clear();
        more = next(part);
        const char* p = part.data();
        size_t left = part.size();
        while (ok && left > 0) {
            const DWORD piece = left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left);
            DWORD done = 0;
            ok = WriteFile(h, p, piece, &done, nullptr) && done > 0;
            p += done;
            left -= done;
        }
    }
    ok = ok && FlushFileBuffers(h);
    ok = CloseHandle(h) && ok;
    if (ok) ok = MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!ok) DeleteFileW(temp.c_str());
    return ok;
}

bool ReplaceFileAtomically(const std::u16string& path, const std::string& bytes) {
    return ReplaceFileAtomically(path, [&](std::string& part) {
        part = bytes;
        return false;
    });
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
