// Geometry commands: one entity each, drawn by the host with the attributes set
// before it. Values are written as given, separated by single blanks:
//   0 0 100 0                  a line (no key)
//   ci 0 0 5   ci 0 0 5 0 90 1 0   pt 1.5 2   pt 0 0 1 45 -3
//   cs 10 20 1 0 "123          a text: everything after the quotation mark
//   msg / 0 0 100 0 / cs 50 2 1 0 "100     a dimension, three lines
//   sl ...  sc ...  se ...  so ...  sg ...
// The host cannot draw a degenerate entity, so those are dropped silently, and so
// is an entity with a value that is not a finite number (AllFinite).
#include <charconv>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "JwwGaibu.h"
#include "JwwGaibuInternal.h"
#include "MyFunc.h"

// A line of numbers: a key of two letters at most, eight values and a code.
constexpr size_t kNumberLineMax = 2 + 8 * (1 + kFloatTextMax) + 1 + 12;

// Sends the line "key v1 v2 ..." (with no key the first value opens it) and, when
// given, an integer code after the values. The line is composed as ASCII bytes, the
// command buffer's own form, on the stack: the many lines of a large answer cost no
// allocation besides the stored copy, and no two command buffers share a buffer.
static void SendNumbers(TJGdata& jg, const char* key, std::initializer_list<double> values,
                        std::optional<int32_t> code = std::nullopt) {
    char line[kNumberLineMax];
    size_t n = std::strlen(key);
    std::memcpy(line, key, n);
    for (double v : values) {
        if (n > 0) line[n++] = ' ';
        n += FloatChars(v, line + n);
    }
    if (code) {
        line[n++] = ' ';
        n = static_cast<size_t>(std::to_chars(line + n, line + sizeof line, *code).ptr - line);
    }
    SendMemAscii(jg, std::string_view(line, n));
}

// Appends the values to a text's line, each after one blank.
static void AppendValues(std::u16string& s, std::initializer_list<double> values) {
    for (double v : values) {
        s += u' ';
        AppendFloatText(s, v);
    }
}

static const char16_t* TextKey(int32_t no) {
    static const char16_t* const kKeys[] = {u"ch", u"cv", u"cs", u"cr", u"co", u"cp", u"ct", u"ck", u"cz", u"c2"};
    return (no >= 0 && no <= 9) ? kKeys[no] : kKeys[0];
}

void TJGdata::S_Line(double x1, double y1, double x2, double y2) {
    if (!AllFinite({x1, y1, x2, y2})) return;
    if (SamePoint(x1, y1, x2, y2)) return;
    SendNumbers(*this, "", {x1, y1, x2, y2});
}

void TJGdata::S_PLineStart() { SendMem(u"pl"); }

void TJGdata::S_PLineEnd() { SendMem(u"#"); }

void TJGdata::S_PLineSet(double px1, double py1, double px2, double py2) {
    ++t_PLineN;
    if (t_PLine.size() < static_cast<size_t>(t_PLineN)) t_PLine.resize(static_cast<size_t>(t_PLineN));
    t_PLine[static_cast<size_t>(t_PLineN) - 1] = TJwwPLine{px1, py1, px2, py2};
}

void TJGdata::S_PLineReset() {
    t_PLineN = 0;
    std::vector<TJwwPLine>().swap(t_PLine);
}

// A single segment goes out as a plain line: a polyline of one line is no group.
void TJGdata::S_PLine() {
    if (t_PLineN == 0) return;
    if (t_PLineN == 1) {
        const TJwwPLine& p = t_PLine[0];
        S_Line(p.x1, p.y1, p.x2, p.y2);
        return;
    }
    S_PLineStart();
    for (int32_t i = 0; i < t_PLineN; ++i) {
        const TJwwPLine& p = t_PLine[static_cast<size_t>(i)];
        S_Line(p.x1, p.y1, p.x2, p.y2);
    }
    S_PLineEnd();
}

void TJGdata::S_Ten(double x, double y) {
    if (!AllFinite({x, y})) return;
    SendNumbers(*this, "pt", {x, y});
}

// Marker codes the host does not know become -3; a size factor of zero would
// make the marker vanish, so it becomes 1.
void TJGdata::S_Mark(double x, double y, double bai, double ang, int32_t cod) {
    if (!AllFinite({x, y, bai, ang})) return;
    if (cod < -7 || cod > 11) cod = -3;
    if (std::fabs(bai) <= kEps) bai = 1;
    SendNumbers(*this, "pt", {x, y, bai, ang}, cod);
}

void TJGdata::S_Circle(double x, double y, double r) {
    if (!AllFinite({x, y, r})) return;
    if (r <= kEps) return;
    SendNumbers(*this, "ci", {x, y, r});
}

void TJGdata::S_Arc(double x, double y, double r, double sa, double ea, double h, double ka) {
    if (!AllFinite({x, y, r, sa, ea, h, ka})) return;
    if (r <= kEps || std::fabs(h) <= kEps) return;
    SendNumbers(*this, "ci", {x, y, r, sa, ea, h, ka});
}

// The text runs to the end of the line after the quotation mark, blanks and
// quotation marks included; there is no closing mark.
// A text travels on its command line: a line break inside it would end that line
// and hand the rest to the host as commands of its own, so breaks become blanks.
static void AppendTextValue(std::u16string& s, const std::u16string& text) {
    const size_t start = s.size();
    s += text;
    for (size_t i = start; i < s.size(); ++i)
        if (s[i] == u'\r' || s[i] == u'\n') s[i] = u' ';
}

void TJGdata::S_Text(int32_t no, double x1, double y1, double x2, double y2, const std::u16string& m) {
    if (!AllFinite({x1, y1, x2, y2})) return;
    if (ZeroVector(x2, y2)) return;
    if (StripSpaces(m).empty()) return;
    std::u16string s = TextKey(no);
    AppendValues(s, {x1, y1, x2, y2});
    s += u" \"";
    AppendTextValue(s, m);
    SendMem(s);
}

void TJGdata::S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2, double ty2,
                    const std::u16string& m) {
    if (!AllFinite({lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2})) return;
    if (SamePoint(lx1, ly1, lx2, ly2) || ZeroVector(tx2, ty2)) return;
    const std::u16string t = DimValueText(m, lx1, ly1, lx2, ly2);
    SendMem(u"msg");
    SendNumbers(*this, "", {lx1, ly1, lx2, ly2});
    std::u16string s = u"cs";
    AppendValues(s, {tx1, ty1, tx2, ty2});
    s += u" \"";
    AppendTextValue(s, t);
    SendMem(s);
}

void TJGdata::S_Solid2(double x1, double y1, double x2, double y2) {
    if (!AllFinite({x1, y1, x2, y2})) return;
    if (SamePoint(x1, y1, x2, y2)) return;
    SendNumbers(*this, "sl", {x1, y1, x2, y2});
}

void TJGdata::S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3) {
    if (!AllFinite({x1, y1, x2, y2, x3, y3})) return;
    if (SamePoint(x1, y1, x2, y2) || SamePoint(x2, y2, x3, y3) || SamePoint(x3, y3, x1, y1)) return;
    SendNumbers(*this, "sl", {x1, y1, x2, y2, x3, y3});
}

TSolidCorners ReduceSolid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    auto keep = [](std::initializer_list<double> xy) {
        TSolidCorners c;
        c.n = static_cast<int32_t>(xy.size() / 2);
        int32_t k = 0;
        for (auto v = xy.begin(); v != xy.end(); v += 2, ++k) {
            c.x[k] = v[0];
            c.y[k] = v[1];
        }
        return c;
    };
    if (SamePoint(x2, y2, x1, y1)) return keep({x1, y1, x3, y3, x4, y4});
    if (SamePoint(x3, y3, x1, y1)) return keep({});
    if (SamePoint(x4, y4, x1, y1)) return keep({x1, y1, x2, y2, x3, y3});
    if (SamePoint(x3, y3, x2, y2)) return keep({x1, y1, x2, y2, x4, y4});
    if (SamePoint(x4, y4, x2, y2)) return keep({});
    if (SamePoint(x4, y4, x3, y3)) return keep({x1, y1, x2, y2, x3, y3});
    return keep({x1, y1, x2, y2, x3, y3, x4, y4});
}

// A corner that repeats another drops out (ReduceSolid4).
void TJGdata::S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    if (!AllFinite({x1, y1, x2, y2, x3, y3, x4, y4})) return;
    const TSolidCorners c = ReduceSolid4(x1, y1, x2, y2, x3, y3, x4, y4);
    if (c.n == 3) return S_Solid3(c.x[0], c.y[0], c.x[1], c.y[1], c.x[2], c.y[2]);
    if (c.n == 0) return;
    SendNumbers(*this, "sl", {x1, y1, x2, y2, x3, y3, x4, y4});
}

// Circular and ring solids: centre, radius, flatness, tilt, the two angles, and
// the fill code (integer) or the inner radius.

void TJGdata::S_SolidC(double x, double y, double r, double h, double ka, double sa, double da, int32_t cod) {
    if (!AllFinite({x, y, r, h, ka, sa, da})) return;
    if (FlatOrEmpty(r, h)) return;
    if (!KnownSolidCCode(cod)) return;
    SendNumbers(*this, "sc", {x, y, r, h, ka, sa, da}, cod);
}

void TJGdata::S_SolidD(double x, double y, double r, double h, double ka, double sa, double da, int32_t cod) {
    if (!AllFinite({x, y, r, h, ka, sa, da})) return;
    if (FlatOrEmpty(r, h)) return;
    if (!KnownSolidDCode(cod)) return;
    SendNumbers(*this, "se", {x, y, r, h, ka, sa, da}, cod);
}

void TJGdata::S_SolidO(double x, double y, double r, double h, double ka, double sa, double da, double ri) {
    if (!AllFinite({x, y, r, h, ka, sa, da, ri})) return;
    if (BadRing(r, h, ri)) return;
    SendNumbers(*this, "so", {x, y, r, h, ka, sa, da, ri});
}

void TJGdata::S_SolidG(double x, double y, double r, double h, double ka, double sa, double da, double ri) {
    if (!AllFinite({x, y, r, h, ka, sa, da, ri})) return;
    if (BadRing(r, h, ri)) return;
    SendNumbers(*this, "sg", {x, y, r, h, ka, sa, da, ri});
}
