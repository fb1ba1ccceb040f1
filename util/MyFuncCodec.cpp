// Text files to UTF-16 and back: the byte-order mark decides (UTF-8, UTF-16 LE or
// BE), a file without one is in the ANSI code page (the platform twin's part).
// Broken bytes become U+FFFD, so a damaged exchange file still reads.
#include "MyFunc.h"
#include "MyFuncOs.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool StartsWith(const std::string& bytes, const char* mark, size_t length) {
    return bytes.size() >= length && bytes.compare(0, length, mark, length) == 0;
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

// UTF-8 from position from. Each maximal ill-formed subsequence becomes one
// U+FFFD, as the Unicode standard recommends, so a stray byte costs one character.
std::u16string DecodeUtf8From(const std::string& bytes, size_t from) {
    std::u16string out;
    out.reserve(bytes.size() - from);
    const size_t n = bytes.size();
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t i = from;
    while (i < n) {
        const auto b0 = p[i];
        if (b0 < 0x80) {
            // Exchange files are mostly ASCII: copy a whole run at once.
            size_t j = i + 1;
            while (j < n && p[j] < 0x80) ++j;
            out.append(p + i, p + j);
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
            if (b0 == 0xE0) lower = 0xA0;  // overlong
            if (b0 == 0xED) upper = 0x9F;  // surrogates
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
            const auto b = static_cast<unsigned char>(bytes[j]);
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
    return out;
}

// UTF-16 in the given byte order; a lone surrogate passes through as it stands,
// an odd byte at the end becomes U+FFFD.
std::u16string DecodeUtf16From(const std::string& bytes, size_t from, bool bigEndian) {
    std::u16string out;
    const size_t n = bytes.size();
    out.reserve((n - from) / 2 + 1);
    size_t i = from;
    for (; i + 1 < n; i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        out += static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    }
    if (i < n) out += kReplacement;
    return out;
}

}  // namespace

std::u16string Utf8ToUtf16(const std::string& bytes) { return DecodeUtf8From(bytes, 0); }

// A surrogate without its partner cannot be written in UTF-8: it becomes U+FFFD.
std::string Utf16ToUtf8(const std::u16string& text) {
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
            } else {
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

std::u16string DecodeText(const std::string& bytes, TTextEncoding* found) {
    TTextEncoding encoding = TTextEncoding::Ansi;
    std::u16string text;
    if (StartsWith(bytes, "\xEF\xBB\xBF", 3)) {
        encoding = TTextEncoding::Utf8Bom;
        text = DecodeUtf8From(bytes, 3);
    } else if (StartsWith(bytes, "\xFF\xFE", 2)) {
        encoding = TTextEncoding::Utf16LE;
        text = DecodeUtf16From(bytes, 2, false);
    } else if (StartsWith(bytes, "\xFE\xFF", 2)) {
        encoding = TTextEncoding::Utf16BE;
        text = DecodeUtf16From(bytes, 2, true);
    } else {
        text = DecodeAnsi(bytes);
    }
    if (found) *found = encoding;
    return text;
}

std::string EncodeUtf8Bom(const std::u16string& text) { return "\xEF\xBB\xBF" + Utf16ToUtf8(text); }
