// Cuts one line of JWC_TEMP.TXT into tokens, for the reader's two halves (the header,
// layer and attribute lines, and the entity lines):
//   hk 30                    "hk" "30"
//   ch 0 0 1 0 "a "b" c      "ch" "0" "0" "1" "0" "a "b" c"   the rest after a quotation mark
//   file=C:\a b.jww          "file=C:\a b.jww"               the rest after an equals sign
#include <cstring>

#include "JwwGaibuInternal.h"

// The characters below 64 that end or switch a token: blank, tab, quotation mark,
// equals sign. Everything else is part of a token.
constexpr uint64_t kSpecialChars =
    (uint64_t{1} << u' ') | (uint64_t{1} << u'\t') | (uint64_t{1} << u'"') | (uint64_t{1} << u'=');

void TokenizeLine(const char16_t* p, size_t len, TTokenLine& tl) {
    if (tl.buf.size() < len) tl.buf.resize(len);
    char16_t* out = tl.buf.data();
    int32_t w = 0;  // characters written
    int32_t i = 0;  // current token
    tl.pos[0] = 0;
    tl.lit = -1;
    for (size_t j = 0; j < len; ++j) {
        const char16_t c = p[j];
        if (c >= 64 || !((kSpecialChars >> c) & 1)) {
            out[w++] = c;
            continue;
        }
        if (c == u'"' || c == u'=') {
            // The literal part: everything after it belongs to the current token,
            // blanks and quotation marks included. The quotation mark itself is dropped.
            if (c == u'=') out[w++] = c;
            tl.lit = i;
            const size_t rest = len - j - 1;
            std::memcpy(out + w, p + j + 1, rest * sizeof(char16_t));
            w += static_cast<int32_t>(rest);
            break;
        }
        // A blank or a tab: the end of a token, or nothing after another blank.
        if (w > tl.pos[i]) {
            // The host never writes more than 400 tokens: read the line with its first 400.
            if (i + 1 == kMaxTokens) break;
            tl.pos[++i] = w;
        }
    }
    tl.n = i + 1;
    tl.pos[tl.n] = w;
}
