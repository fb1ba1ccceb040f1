// Shared inside the exchange library by the reader, the geometry commands and the
// append operations; not part of TJGdata's interface.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "JwwGaibu.h"
#include "MyFunc.h"

// The value a dimension shows when its caller gives no text: the line's length
// rounded half up to a multiple of 1e-10.
double DimLength(double lx1, double ly1, double lx2, double ly2);

// Fills a text read or appended now: base point and text type from the running
// attributes (a numbered type brings its own size and colour, anything else the free
// size and colour), then position, direction, font and string.
void SetTextFields(const TJGdata& jg,
                   TJwwEntText& t,
                   double x1,
                   double y1,
                   double x2,
                   double y2,
                   const std::u16string& st);

// ---- The reader: one line of JWC_TEMP.TXT as tokens (JwwGaibuTokenize.cpp) ----

// A line holds at most this many tokens, t0 to t399; the rest of a longer line is dropped.
constexpr int32_t kMaxTokens = 400;

struct TTokenLine {
    std::u16string buf;             // the characters of all tokens, back to back
    int32_t pos[kMaxTokens + 1]{};  // token k is buf[pos[k] .. pos[k + 1])
    int32_t n = 0;                  // token count
    int32_t lit = -1;               // the token in which the literal part began, -1 for none

    // Token k; empty for k at or beyond n.
    std::u16string_view t(int32_t k) const {
        if (k < 0 || k >= n) return {};
        return {buf.data() + pos[k], static_cast<size_t>(pos[k + 1] - pos[k])};
    }
    std::u16string s(int32_t k) const { return std::u16string(t(k)); }
};

// Cuts one line into tokens (blanks and tabs separate; a quotation mark or an equals
// sign makes the rest of the line part of the current token).
void TokenizeLine(const char16_t* p, size_t len, TTokenLine& tl);

// TextToFloat and TextToInt of a token, read where it lies.
inline double TokFloat(std::u16string_view s) { return ParseFloat(s.data(), s.data() + s.size()); }
inline int32_t TokInt(std::u16string_view s) { return ParseInt(s.data(), s.data() + s.size()); }

// Entity lines (JwwGaibuReadEnt.cpp), tried by the reader (JwwGaibuRead.cpp) after
// every header, layer and attribute key: true when the line was taken.
bool ReadEntityLine(TJGdata& jg, const TTokenLine& tl);
