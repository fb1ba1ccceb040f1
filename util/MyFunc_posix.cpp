// The OS layer on POSIX systems, where the program is built for its tests: the
// host's code page 932 through iconv, UTF-8 paths, "." and "," as separators, and
// no keyboard to poll.
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <string>

#include "MyFunc.h"
#include "MyFuncOs.h"

namespace {

constexpr const char* kAnsiCodePage = "CP932";

// One conversion descriptor per call: the program converts a file or two per run.
struct TIconv {
    iconv_t cd;
    TIconv(const char* to, const char* from) : cd(iconv_open(to, from)) {}
    ~TIconv() {
        if (ok()) iconv_close(cd);
    }
    TIconv(const TIconv&) = delete;
    TIconv& operator=(const TIconv&) = delete;
    bool ok() const { return cd != reinterpret_cast<iconv_t>(-1); }
};

std::string PathBytes(const std::u16string& path) { return Utf16ToUtf8(path); }

bool WriteAll(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t done = write(fd, p, left);
        if (done < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += done;
        left -= static_cast<size_t>(done);
    }
    return true;
}

char16_t gTestDecimal = 0;
char16_t gTestThousand = 0;
std::function<bool()> gEscapePoll;

// Byte 80 is U+0080 in Windows' code page 932 but missing from iconv's: the
// exchange file must read the same on both.
constexpr struct {
    unsigned char byte;
    char16_t unit;
} kWindowsOnlyBytes[] = {{0x80, 0x0080}};

// Runs a whole input through cd into out (enough room given); false at the first
// sequence it cannot convert.
bool IconvAll(iconv_t cd, const char* data, size_t size, std::string& out) {
    out.assign(size * 2 + 4, '\0');
    char* in = const_cast<char*>(data);
    size_t inLeft = size;
    char* outPtr = out.data();
    size_t outLeft = out.size();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    const bool ok = iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) && inLeft == 0;
    out.resize(static_cast<size_t>(outPtr - out.data()));
    return ok;
}

std::string Utf16LEBytes(const char16_t* text, size_t count) {
    std::string bytes(count * 2, '\0');
    for (size_t k = 0; k < count; ++k) {
        bytes[2 * k] = static_cast<char>(text[k] & 0xFF);
        bytes[2 * k + 1] = static_cast<char>(text[k] >> 8);
    }
    return bytes;
}

bool SameUnits(const std::string& utf16le, const char16_t* text, size_t count) {
    return utf16le == Utf16LEBytes(text, count);
}

}  // namespace

bool AnsiLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Code page 932 through iconv, the descriptor opened once for a whole text.
TAnsiRunDecoder::TAnsiRunDecoder() : System(iconv_open("UTF-16LE", kAnsiCodePage)) {}

TAnsiRunDecoder::~TAnsiRunDecoder() {
    if (System != reinterpret_cast<iconv_t>(-1)) iconv_close(static_cast<iconv_t>(System));
}

// A byte that starts no valid character becomes U+FFFD and decoding goes on with the
// next byte, so one bad byte costs one character.
void TAnsiRunDecoder::AppendRun(const char* bytes, size_t size, std::u16string& out) {
    const iconv_t cd = static_cast<iconv_t>(System);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        for (size_t k = 0; k < size; ++k)
            out += static_cast<unsigned char>(bytes[k]) < 0x80 ? static_cast<char16_t>(bytes[k]) : u'\uFFFD';
        return;
    }
    // Every character of the code page is one UTF-16 unit: one unit per byte suffices.
    const size_t at = out.size();
    out.resize(at + size);
    char* in = const_cast<char*>(bytes);
    size_t inLeft = size;
    char* outPtr = reinterpret_cast<char*>(out.data() + at);
    size_t outLeft = size * 2;
    auto put = [&](char16_t unit) {
        *outPtr++ = static_cast<char>(unit & 0xFF);
        *outPtr++ = static_cast<char>(unit >> 8);
        outLeft -= 2;
    };
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1)) break;
        if (errno == EILSEQ) {
            char16_t unit = 0xFFFD;
            for (const auto& w : kWindowsOnlyBytes)
                if (w.byte == static_cast<unsigned char>(*in)) unit = w.unit;
            put(unit);
            ++in;
            --inLeft;
        } else if (errno == EINVAL) {  // a lead byte cut off by the end of the file
            put(0xFFFD);
            break;
        } else {
            break;  // E2BIG cannot happen with the room reserved above
        }
    }
    char16_t* first = out.data() + at;
    char16_t* const last = reinterpret_cast<char16_t*>(outPtr);
    if constexpr (std::endian::native == std::endian::big)
        for (char16_t* u = first; u != last; ++u) *u = static_cast<char16_t>((*u >> 8) | (*u << 8));
    out.resize(static_cast<size_t>(last - out.data()));
}

// UTF-16 to code page 932 without best-fit look-alikes, as Windows does with
// WC_NO_BEST_FIT_CHARS: a character is written only when it reads back as itself
// (iconv would turn U+2212 or the yen sign into look-alikes); anything else, a
// surrogate pair counting as one character, becomes "?".
std::string EncodeAnsi(const std::u16string& text) {
    std::string out;
    bool ascii = true;
    for (char16_t c : text)
        if (c >= 0x80) ascii = false;
    if (ascii) {
        out.reserve(text.size());
        for (char16_t c : text) out += static_cast<char>(c);
        return out;
    }
    TIconv encoder(kAnsiCodePage, "UTF-16LE");
    TIconv decoder("UTF-16LE", kAnsiCodePage);
    if (!encoder.ok() || !decoder.ok()) {
        for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
        return out;
    }
    // Usually the whole text converts and reads back unchanged in one pass.
    const std::string units = Utf16LEBytes(text.data(), text.size());
    std::string back;
    if (IconvAll(encoder.cd, units.data(), units.size(), out) && IconvAll(decoder.cd, out.data(), out.size(), back) &&
        SameUnits(back, text.data(), text.size()))
        return out;

    out.clear();
    std::string bytes;
    const size_t n = text.size();
    for (size_t k = 0; k < n;) {
        const char16_t c = text[k];
        size_t count = 1;
        if (c >= 0xD800 && c <= 0xDBFF && k + 1 < n && text[k + 1] >= 0xDC00 && text[k + 1] <= 0xDFFF) count = 2;
        char single = 0;
        for (const auto& w : kWindowsOnlyBytes)
            if (w.unit == c) single = static_cast<char>(w.byte);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (single) {
            out += single;
        } else {
            const std::string one = Utf16LEBytes(text.data() + k, count);
            if (IconvAll(encoder.cd, one.data(), one.size(), bytes) &&
                IconvAll(decoder.cd, bytes.data(), bytes.size(), back) && back == one)
                out += bytes;
            else
                out += '?';
        }
        k += count;
    }
    return out;
}

// A file (not a folder), following symbolic links.
bool FilePresent(const std::u16string& path) {
    if (path.empty()) return false;
    struct stat st;
    return stat(PathBytes(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int64_t FileByteCount(const std::u16string& path) {
    if (path.empty()) return -1;
    struct stat st;
    if (stat(PathBytes(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<int64_t>(st.st_size);
}

// unlink, not remove(): an empty folder must not go.
bool RemoveFile(const std::u16string& path) {
    if (path.empty()) return false;
    return unlink(PathBytes(path).c_str()) == 0;
}

// Permission bits on the file do not keep unlink() from removing it.
bool RemoveFileEvenReadOnly(const std::u16string& path) { return RemoveFile(path); }

// A regular file opened for reading and its size, or -1.
static int OpenRegularFile(const std::u16string& path, off_t& size) {
    if (path.empty()) return -1;
    const int fd = open(PathBytes(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    size = st.st_size;
    return fd;
}

// Into the string in as few calls as the file's size allows. A file that grows
// meanwhile is read to its end as well.
bool ReadWholeFile(const std::u16string& path, std::string& bytes) {
    bytes.clear();
    off_t size = 0;
    const int fd = OpenRegularFile(path, size);
    if (fd < 0) return false;
    bytes.resize(static_cast<size_t>(size));
    size_t have = 0;
    char more[65536];
    bool ok = true;
    for (;;) {
        const bool room = have < bytes.size();
        const ssize_t got = room ? read(fd, bytes.data() + have, bytes.size() - have) : read(fd, more, sizeof more);
        if (got < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        if (got == 0) break;
        if (!room) bytes.append(more, static_cast<size_t>(got));
        have += static_cast<size_t>(got);
    }
    close(fd);
    bytes.resize(ok ? have : 0);
    return ok;
}

bool ReadFileParts(const std::u16string& path, size_t partBytes,
                   const std::function<bool(const char* data, size_t size)>& take) {
    off_t size = 0;
    const int fd = partBytes > 0 ? OpenRegularFile(path, size) : -1;
    if (fd < 0) return false;
    std::string part(partBytes, '\0');
    bool ok = true, more = true;
    while (ok && more) {
        size_t have = 0;
        while (have < partBytes) {  // a part is filled unless the file ends
            const ssize_t got = read(fd, part.data() + have, partBytes - have);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                ok = got == 0;
                more = false;
                break;
            }
            have += static_cast<size_t>(got);
        }
        if (ok && have > 0 && !take(part.data(), have)) more = false;
    }
    close(fd);
    return ok;
}

// The temporary file lies beside the target so that rename() replaces it in one
// step on the same file system; a reader sees the old file or the new one.
bool ReplaceFileAtomically(const std::u16string& path, const std::function<bool(std::string& part)>& next) {
    if (path.empty()) return false;
    // The one count the whole process shares, atomic: two saves at once (two threads)
    // never pick the same temporary name.
    static std::atomic<unsigned> counter{0};
    const std::string target = PathBytes(path);
    const std::string temp = target + ".tmp~" + std::to_string(getpid()) + "-" + std::to_string(counter.fetch_add(1));
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    std::string part;
    bool ok = true;
    for (bool more = true; ok && more;) {
        part.clear();
        more = next(part);
        ok = WriteAll(fd, part);
    }
    ok = ok && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (ok) ok = rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) unlink(temp.c_str());
    return ok;
}

bool ReplaceFileAtomically(const std::u16string& path, const std::string& bytes) {
    return ReplaceFileAtomically(path, [&](std::string& part) {
        part = bytes;
        return false;
    });
}

std::u16string ExePath() {
    std::string buf(256, '\0');
    for (;;) {
        const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0) return std::u16string();
        if (static_cast<size_t>(n) < buf.size()) {
            buf.resize(static_cast<size_t>(n));
            return Utf8ToUtf16(buf);
        }
        buf.resize(buf.size() * 2);
    }
}

// Without regional settings the program uses those of the Japanese systems it is made for.
char16_t RegionalDecimalSeparator() { return gTestDecimal ? gTestDecimal : u'.'; }
char16_t RegionalThousandSeparator() { return gTestThousand ? gTestThousand : u','; }

void SetRegionalSeparatorsForTest(char16_t decimal, char16_t thousand) {
    gTestDecimal = decimal;
    gTestThousand = thousand;
}

bool EscapePressed() { return gEscapePoll ? gEscapePoll() : false; }

void SetEscapePollForTest(std::function<bool()> poll) { gEscapePoll = std::move(poll); }
