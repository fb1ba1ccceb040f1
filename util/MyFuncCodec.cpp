// Text files to UTF-16 and back: the byte-order mark decides (UTF-8, UTF-16 LE or
// BE), a file without one is in the ANSI code page (the platform twin's part).
// Broken bytes become U+FFFD, so a damaged exchange file still reads.
#include <cstring>
#include <optional>

#include "MyFunc.h"
#include "MyFuncOs.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool StartsWith(const char* bytes, size_t size, const char* mark, size_t length) {
    return size >= length && std::memcmp(bytes, mark, length) == 0;
}

// Where the run of ASCII bytes from i ends: eight bytes at a time while they last.
size_t AsciiRunEnd(const unsigned char* p, size_t i, size_t n) {
    while (n - i >= 8) {
        uint64_t w;
        std::memcpy(&w, p + i, 8);
        if (w & 0x8080808080808080u) break;
        i += 8;
    }
    while (i < n && p[i] < 0x80) ++i;
    return i;
}

// ASCII is the same character in UTF-16: each byte widens to one unit.
void AppendAscii(const unsigned char* p, size_t n, std::u16string& out) {
    const size_t at = out.size();
    out.resize(at + n);
    char16_t* o = out.data() + at;
    for (size_t k = 0; k < n; ++k) o[k] = p[k];
}

void AppendCodePoint(std::u16string& out, uint32_t cp) {
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
    } else {
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
}

// UTF-8, appended to out. Each maximal ill-formed subsequence becomes one
// U+FFFD, as the Unicode standard recommends, so a stray byte costs one character.
// With loneSurrogates, the three bytes of a surrogate code point are taken as that
// unit (the command buffer's own form, see Utf16ToWtf8).
void AppendUtf8(const char* bytes, size_t n, std::u16string& out, bool loneSurrogates = false) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    size_t i = 0;
    while (i < n) {
        const auto b0 = p[i];
        if (b0 < 0x80) {
            // Exchange files are mostly ASCII: copy a whole run at once.
            const size_t j = AsciiRunEnd(p, i + 1, n);
            AppendAscii(p + i, j - i, out);
            i = j;
            continue;
        }
        int need;
        unsigned char lower = 0x80, upper = 0xBF;
        uint32_t cp;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            need = 1;
            cp = b0 & 0x1Fu;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            need = 2;
            cp = b0 & 0x0Fu;
            if (b0 == 0xE0) lower = 0xA0;                     // overlong
            if (b0 == 0xED && !loneSurrogates) upper = 0x9F;  // surrogates
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            need = 3;
            cp = b0 & 0x07u;
            if (b0 == 0xF0) lower = 0x90;  // overlong
            if (b0 == 0xF4) upper = 0x8F;  // beyond U+10FFFF
        } else {
            out += kReplacement;
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < need; ++k, ++j) {
            if (j >= n) {
                ok = false;
                break;
            }
            const auto b = p[j];
            if (b < lower || b > upper) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (b & 0x3Fu);
            lower = 0x80;
            upper = 0xBF;
        }
        if (ok) {
            AppendCodePoint(out, cp);
        } else {
            out += kReplacement;
        }
        i = j;
    }
}

// UTF-16 in the given byte order, appended to out; a lone surrogate passes through
// as it stands, an odd byte at the end becomes U+FFFD.
void AppendUtf16(const char* bytes, size_t n, bool bigEndian, std::u16string& out) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    const size_t at = out.size();
    out.resize(at + n / 2);
    char16_t* o = out.data() + at;
    for (size_t i = 0; i + 1 < n; i += 2) {
        const unsigned a = p[i], b = p[i + 1];
        *o++ = static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    }
    if (n % 2) out += kReplacement;
}

// The ANSI code page: runs of ASCII are widened here, the same on every platform;
// only the runs of other characters go to the system's codec. A trail byte may be
// ASCII-valued, so such a run ends only where a character boundary meets an ASCII byte.
// The system's decoder is made at the first such run: most texts have none.
void AppendAnsi(const char* bytes, size_t n, std::u16string& out) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    std::optional<TAnsiRunDecoder> decoder;
    size_t i = 0;
    while (i < n) {
        size_t j = AsciiRunEnd(p, i, n);
        AppendAscii(p + i, j - i, out);
        if (j == n) break;
        i = j;
        while (j < n && p[j] >= 0x80) j += AnsiLeadByte(p[j]) && j + 1 < n ? 2 : 1;
        if (!decoder) decoder.emplace();
        decoder->AppendRun(bytes + i, j - i, out);
        i = j;
    }
}

// A pair of surrogates is one four-byte character; a surrogate without its partner
// becomes U+FFFD, or with loneSurrogates its own three bytes.
std::string EncodeUtf8(const std::u16string& text, bool loneSurrogates) {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        uint32_t cp = text[i];
        if (cp < 0x80) {
            out += static_cast<char>(cp);
            continue;
        }
        if (cp >= 0xD800 && cp <= 0xDFFF) {
            if (cp <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
                ++i;
            } else if (!loneSurrogates) {
                cp = kReplacement;
            }
        }
        if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        }
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

}  // namespace

std::u16string Utf8ToUtf16(const std::string& bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    AppendUtf8(bytes.data(), bytes.size(), out);
    return out;
}

std::string Utf16ToUtf8(const std::u16string& text) { return EncodeUtf8(text, false); }

std::string Utf16ToWtf8(const std::u16string& text) { return EncodeUtf8(text, true); }

std::u16string Wtf8ToUtf16(const std::string& bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    AppendUtf8(bytes.data(), bytes.size(), out, true);
    return out;
}

TTextEncoding TextEncodingOf(const char* bytes, size_t size, size_t* markLength) {
    TTextEncoding encoding = TTextEncoding::Ansi;
    size_t mark = 0;
    if (StartsWith(bytes, size, "\xEF\xBB\xBF", 3)) {
        encoding = TTextEncoding::Utf8Bom;
        mark = 3;
    } else if (StartsWith(bytes, size, "\xFF\xFE", 2)) {
        encoding = TTextEncoding::Utf16LE;
        mark = 2;
    } else if (StartsWith(bytes, size, "\xFE\xFF", 2)) {
        encoding = TTextEncoding::Utf16BE;
        mark = 2;
    }
    if (markLength) *markLength = mark;
    return encoding;
}

void DecodeTextInto(const char* bytes, size_t size, TTextEncoding encoding, std::u16string& out) {
    out.clear();
    // Every encoding here gives at most one UTF-16 unit per byte.
    out.reserve(size);
    switch (encoding) {
        case TTextEncoding::Utf8Bom: AppendUtf8(bytes, size, out); break;
        case TTextEncoding::Utf16LE: AppendUtf16(bytes, size, false, out); break;
        case TTextEncoding::Utf16BE: AppendUtf16(bytes, size, true, out); break;
        case TTextEncoding::Ansi: AppendAnsi(bytes, size, out); break;
    }
}

std::u16string DecodeText(const std::string& bytes, TTextEncoding* found) {
    size_t mark = 0;
    const TTextEncoding encoding = TextEncodingOf(bytes.data(), bytes.size(), &mark);
    std::u16string text;
    DecodeTextInto(bytes.data() + mark, bytes.size() - mark, encoding, text);
    if (found) *found = encoding;
    return text;
}

std::string EncodeUtf8Bom(const std::u16string& text) { return "\xEF\xBB\xBF" + Utf16ToUtf8(text); }
