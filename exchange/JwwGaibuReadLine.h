// Shared by the two halves of the exchange-file reader (JwwGaibuRead.cpp for the
// header, layer and attribute lines, JwwGaibuReadEnt.cpp for the entity lines):
// one line of JWC_TEMP.TXT cut into tokens, and the number readers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "JwwGaibu.h"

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

// TextToFloat and TextToInt of a token, without building a string for the usual forms.
double TokFloat(std::u16string_view s);
int32_t TokInt(std::u16string_view s);

// Entity lines, tried after every header, layer and attribute key: true when the line
// was taken.
bool ReadEntityLine(TJGdata& jg, const TTokenLine& tl);
