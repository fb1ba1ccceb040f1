// Shared inside the exchange library by the reader, the geometry commands and the
// append operations; not part of TJGdata's interface.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "JwwGaibu.h"
#include "MyFunc.h"

// ---- Rules shared by the attribute and geometry commands and the append operations ----

// Arms the write cache: each of the ten flags makes the next attribute command of its
// kind write its line whatever its value.
void ArmWriteCache(TJGdata& jg);
// The write cache as a fresh command starts it: every flag armed, the host's defaults.
void ResetWriteCache(TJGdata& jg);

// SendMem for a line of ASCII bytes, the command buffer's own form: the numeric
// command lines are composed so, without a UTF-16 copy of each.
void SendMemAscii(TJGdata& jg, std::string_view line);

// A text type outside 0..10 stands for the host's current one, with the host's free
// size and colour when that is a free size (0).
void CurrentTextTypeIfOutside(const TJGdata& jg, int32_t& mjs, double& mw, double& mh, double& md, int32_t& col);

// The value text of a dimension: m, or when m is blank the length of its line as the
// host would show it (DimLength).
std::u16string DimValueText(const std::u16string& m, double lx1, double ly1, double lx2, double ly2);

// A value that is not a finite number places nothing the host can draw: a geometry
// command or an append given one writes or stores nothing, as for a degenerate entity.
inline bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// A direction too short to point anywhere.
inline bool ZeroVector(double x, double y) { return std::fabs(x) <= kEps && std::fabs(y) <= kEps; }

// Round solids (sc, se, so, sg): one with no radius or no flatness is not drawn, and a
// ring (so, sg) needs an inner radius strictly between 0 and the outer one.
inline bool FlatOrEmpty(double r, double h) { return r <= kEps || std::fabs(h) <= kEps; }
inline bool BadRing(double r, double h, double ri) { return FlatOrEmpty(r, h) || ri <= kEps || ri >= r - kEps; }
// The fill codes the host knows for a circular solid (sc) and for an arc's solid (se).
inline bool KnownSolidCCode(int32_t cod) { return cod == -1 || cod == 0 || cod == 5 || cod == 100; }
inline bool KnownSolidDCode(int32_t cod) { return cod == 0 || cod == 100; }

// The corners a four-corner solid keeps. A corner that repeats another drops out; when
// the remaining three cannot form a triangle either, nothing is left. The order of the
// tests decides which corners survive.
struct TSolidCorners {
    int32_t n = 4;  // 4, 3 or 0
    double x[4]{}, y[4]{};
};
TSolidCorners ReduceSolid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);

// Fills a text read or appended now: base point and text type from the running
// attributes (a numbered type brings its own size and colour, anything else the free
// size and colour), then position, direction, font and string.
void SetTextFields(const TJGdata& jg, TJwwEntText& t, double x1, double y1, double x2, double y2,
                   std::u16string_view st);

// ---- The reader: one line of JWC_TEMP.TXT as tokens (JwwGaibuTokenize.cpp) ----

// A line holds at most this many tokens, t0 to t399; the rest of a longer line is dropped.
constexpr int32_t kMaxTokens = 400;

// The tokens lie in the line itself, which must outlive them; only a token that a
// quotation mark interrupts (ab"cd) is put together apart, in joined.
struct TTokenLine {
    const char16_t* at[kMaxTokens]{};  // where token k begins
    int32_t len[kMaxTokens]{};         // and its length
    int32_t n = 0;                     // token count
    int32_t lit = -1;                  // the token in which the literal part began, -1 for none
    std::u16string joined;

    // Token k; empty for k at or beyond n. (n never exceeds kMaxTokens; the compiler
    // is told so too.)
    std::u16string_view t(int32_t k) const {
        if (k < 0 || k >= n || k >= kMaxTokens) return {};
        return {at[k], static_cast<size_t>(len[k])};
    }
    std::u16string s(int32_t k) const { return std::u16string(t(k)); }
};

// Cuts one line into tokens (blanks and tabs separate; a quotation mark or an equals
// sign makes the rest of the line part of the current token). The tokens point into
// p[0 .. len), which must stay as it is while they are read.
void TokenizeLine(const char16_t* p, size_t len, TTokenLine& tl);

// TextToFloat and TextToInt of a token, read where it lies.
inline double TokFloat(std::u16string_view s) { return ParseFloat(s.data(), s.data() + s.size()); }
inline int32_t TokInt(std::u16string_view s) { return ParseInt(s.data(), s.data() + s.size()); }

// A large file is decoded a piece at a time, each piece a run of whole lines: the
// decoded text of a few hundred megabytes never has to sit in memory beside the file's
// bytes and the entities, and each piece is still in the cache when its lines are read.
constexpr size_t kReadPieceBytes = size_t{1} << 20;

// A line longer than this many characters (UTF-16 units) is skipped, as a line the
// reader does not accept is: no line the host writes comes near it (400 tokens of
// numbers, a text or a name of a few hundred characters). The file reader holds no more
// of a line than three bytes a character of it, so its memory stays bounded too.
constexpr size_t kLongestLine = size_t{1} << 20;

// The lines of decoded text read as ReadTempText reads them, with a bound of its own.
void ReadTempLines(TJGdata& jg, const std::u16string& text, size_t longestLine);

// The bytes of a whole exchange file, decoded and read a piece of at least pieceBytes
// at a time (OpenTempFile passes kReadPieceBytes and kLongestLine; a test passes small
// ones so that piece boundaries fall on every kind of line, and lines of every length
// meet the bound). What it reads is what ReadTempLines reads of the text decoded whole.
void ReadTempBytes(TJGdata& jg, const std::string& bytes, size_t pieceBytes, size_t longestLine = kLongestLine);

// The length to set aside for an entity array of count entries and capacity entries'
// room, when the done bytes read so far held them, the next piece has piece bytes and
// the file total: 0 when the array has room enough for the piece (JwwGaibuReadRoom.cpp).
size_t EntityRoom(size_t count, size_t capacity, size_t done, size_t piece, size_t total);
// Sets aside that room in every entity array before a piece is read.
void MakeEntityRoom(TJGdata& jg, size_t done, size_t piece, size_t total);

// Entity lines (JwwGaibuReadEnt.cpp), tried by the reader (JwwGaibuRead.cpp) after
// every header, layer and attribute key: true when the line was taken.
bool ReadEntityLine(TJGdata& jg, const TTokenLine& tl);
