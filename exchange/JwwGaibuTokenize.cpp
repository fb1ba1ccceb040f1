// Cuts one line of JWC_TEMP.TXT into tokens, for the reader's two halves (the header,
// layer and attribute lines, and the entity lines):
//   hk 30                    "hk" "30"
//   ch 0 0 1 0 "a "b" c      "ch" "0" "0" "1" "0" "a "b" c"   the rest after a quotation mark
//   file=C:\a b.jww          "file=C:\a b.jww"               the rest after an equals sign

#include "JwwGaibuInternal.h"

// The characters below 64 that end or switch a token: blank, tab, quotation mark,
// equals sign. Everything else is part of a token.
constexpr uint64_t kSpecialChars =
    (uint64_t{1} << u' ') | (uint64_t{1} << u'\t') | (uint64_t{1} << u'"') | (uint64_t{1} << u'=');

void TokenizeLine(const char16_t* p, size_t len, TTokenLine& tl) {
    const char16_t* const end = p + len;
    const char16_t* start = nullptr;  // of the current token, null while it is empty
    int32_t i = 0;                    // current token
    auto put = [&tl](int32_t k, const char16_t* first, const char16_t* last) {
        tl.at[k] = first;
        tl.len[k] = static_cast<int32_t>(last - first);
    };
    tl.lit = -1;
    for (const char16_t* q = p; q != end; ++q) {
        const char16_t c = *q;
        if (c >= 64 || !((kSpecialChars >> c) & 1)) {
            if (!start) start = q;
            continue;
        }
        if (c == u'"' || c == u'=') {
            // The literal part: everything after it belongs to the current token,
            // blanks and quotation marks included. An equals sign stays in the token,
            // which is then still one run of the line; the quotation mark is dropped.
            tl.lit = i;
            if (c == u'=') {
                put(i, start ? start : q, end);
            } else if (!start) {
                put(i, q + 1, end);
            } else {
                tl.joined.assign(start, q);
                tl.joined.append(q + 1, end);
                put(i, tl.joined.data(), tl.joined.data() + tl.joined.size());
            }
            tl.n = i + 1;
            return;
        }
        // A blank or a tab: the end of a token, or nothing after another blank.
        if (start) {
            put(i, start, q);
            start = nullptr;
            // The host never writes more than 400 tokens: read the line with its first 400.
            if (i + 1 == kMaxTokens) {
                tl.n = kMaxTokens;
                return;
            }
            ++i;
        }
    }
    put(i, start ? start : end, end);
    tl.n = i + 1;
}
