// Round trip: a host file read, every entity echoed unchanged, and the echo read
// back give the same entities. Block references are never echoed; S_EntAll sends
// polyline lines as single lines, S_EntAllp sends each group together after the
// other entities, numbered anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "JwwGaibu.h"
#include "MyFunc.h"
#include "ReaderFixture.h"
#include "TempFolder.h"
#include "WriterFixture.h"

namespace {

struct TEnt {
    std::string body;  // kind and every field but the polyline group
    int32_t crv = 0;   // polyline group of a line
};

std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// The attributes that travel with a kind, by letter: G layer group, L layer,
// C colour, T line type, W width, A attribute bits. A text carries no line type or
// width, a point no line type, a solid no line type and most solids no width. The
// indicated point is the host's pick, not a command, so it never travels back.
std::string Attr(const TJwwEntAttr& a, const char* fields = "GLCTWA") {
    std::string s = " att";
    for (const char* f = fields; *f; ++f) {
        const int32_t v = *f == 'G'   ? a.LGrp
                          : *f == 'L' ? a.Lay
                          : *f == 'C' ? a.Col
                          : *f == 'T' ? a.Ltp
                          : *f == 'W' ? a.Wid
                                      : a.Attr;
        s += std::string(" ") + *f + std::to_string(v);
    }
    return s;
}

std::string Text(const TJwwEntText& t) {
    return Attr(t.att, "GLCA") + " text " + std::to_string(t.no) + " " + std::to_string(t.cc) + " " +
           std::to_string(t.cn) + " " + Num(t.mw) + " " + Num(t.mh) + " " + Num(t.md) + " " + Num(t.x1) + " " +
           Num(t.y1) + " " + Num(t.x2) + " " + Num(t.y2) + " [" + Utf16ToUtf8(t.fo) + "] [" + Utf16ToUtf8(t.st) + "]";
}

// A solid's RGB value means something to the host only with colour 10; otherwise it
// is whatever the last colour-10 line left behind, and the echo does not send it.
std::string SolidColour(const TJwwEntAttr& a, int32_t color) {
    return a.Col == 10 ? " rgb " + std::to_string(color) : "";
}

TEnt Describe(const TJGdata& jg, const TJwwEntNo& e) {
    const size_t i = static_cast<size_t>(e.no);
    std::string s = "kind " + std::to_string(e.yn);
    switch (e.yn) {
        case kEntLine: {
            const TJwwEntLine& l = jg.EntLine[i];
            return {s + Attr(l.att) + " " + Num(l.x1) + " " + Num(l.y1) + " " + Num(l.x2) + " " + Num(l.y2), l.CrvNo};
        }
        case kEntCircle: {
            const TJwwEntCircle& c = jg.EntCirc[i];
            return {s + Attr(c.att) + " " + Num(c.cx) + " " + Num(c.cy) + " " + Num(c.cr)};
        }
        case kEntArc: {
            const TJwwEntArc& c = jg.EntArc[i];
            return {s + Attr(c.att) + " " + Num(c.cx) + " " + Num(c.cy) + " " + Num(c.cr) + " " + Num(c.sa) + " " +
                    Num(c.ea) + " " + Num(c.he) + " " + Num(c.ka)};
        }
        case kEntText: return {s + Text(jg.EntText[i])};
        case kEntPnt: {
            const TJwwEntPnt& p = jg.EntPnt[i];
            return {s + Attr(p.att, "GLCWA") + " " + Num(p.px) + " " + Num(p.py)};
        }
        case kEntMark: {
            const TJwwEntMark& m = jg.EntMark[i];
            return {s + Attr(m.att, "GLCWA") + " " + Num(m.px) + " " + Num(m.py) + " " + Num(m.bai) + " " + Num(m.ang) +
                    " " + std::to_string(m.cod)};
        }
        case kEntDim: {
            const TJwwEntDim& d = jg.EntDim[i];
            return {s + Attr(d.att, "GLA") + " line" + Attr(d.lin.att, "CTW") + " " + std::to_string(d.lin.CrvNo) +
                    " " + Num(d.lin.x1) + " " + Num(d.lin.y1) + " " + Num(d.lin.x2) + " " + Num(d.lin.y2) +
                    Text(d.txt)};
        }
        case kEntBlk: {
            const TJwwEntBlk& b = jg.EntBlk[i];
            return {s + Attr(b.att) + " " + Num(b.px) + " " + Num(b.py) + " " + Utf16ToUtf8(b.nam)};
        }
        case kEntSld2: {
            const TJwwEntSld2& d = jg.EntSld2[i];
            return {s + Attr(d.att, "GLCWA") + SolidColour(d.att, d.Color) + " " + Num(d.x1) + " " + Num(d.y1) + " " +
                    Num(d.x2) + " " + Num(d.y2)};
        }
        case kEntSld3: {
            const TJwwEntSld3& d = jg.EntSld3[i];
            return {s + Attr(d.att, "GLCA") + SolidColour(d.att, d.Color) + " " + Num(d.x1) + " " + Num(d.y1) + " " +
                    Num(d.x2) + " " + Num(d.y2) + " " + Num(d.x3) + " " + Num(d.y3)};
        }
        case kEntSld4: {
            const TJwwEntSld4& d = jg.EntSld4[i];
            return {s + Attr(d.att, "GLCA") + SolidColour(d.att, d.Color) + " " + Num(d.x1) + " " + Num(d.y1) + " " +
                    Num(d.x2) + " " + Num(d.y2) + " " + Num(d.x3) + " " + Num(d.y3) + " " + Num(d.x4) + " " +
                    Num(d.y4)};
        }
        case kEntSldC:
        case kEntSldE: {
            const TJwwEntSldC& d = (e.yn == kEntSldC ? jg.EntSldC : jg.EntSldE)[i];
            const char* fields = e.yn == kEntSldC ? "GLCA" : "GLCWA";
            return {s + Attr(d.att, fields) + SolidColour(d.att, d.Color) + " " + Num(d.cx) + " " + Num(d.cy) + " " +
                    Num(d.cr) + " " + Num(d.he) + " " + Num(d.ka) + " " + Num(d.sa) + " " + Num(d.da) + " " +
                    std::to_string(d.fl)};
        }
        case kEntSldO:
        case kEntSldG: {
            const TJwwEntSldD& d = (e.yn == kEntSldO ? jg.EntSldO : jg.EntSldG)[i];
            return {s + Attr(d.att, "GLCA") + SolidColour(d.att, d.Color) + " " + Num(d.cx) + " " + Num(d.cy) + " " +
                    Num(d.cr) + " " + Num(d.he) + " " + Num(d.ka) + " " + Num(d.sa) + " " + Num(d.da) + " " +
                    Num(d.ri)};
        }
        default: return {s};
    }
}

std::vector<TEnt> Store(const TJGdata& jg) {
    std::vector<TEnt> out;
    for (int32_t p = 0; p < jg.EntN; ++p) out.push_back(Describe(jg, jg.EntNo[static_cast<size_t>(p)]));
    return out;
}

// What the echo of `read` must read back as.
std::vector<TEnt> Expected(const TJGdata& read, bool polylines) {
    std::vector<TEnt> singles, grouped;
    for (int32_t p = 0; p < read.EntN; ++p) {
        const TJwwEntNo& e = read.EntNo[static_cast<size_t>(p)];
        if (e.yn == kEntBlk) continue;
        TEnt d = Describe(read, e);
        if (polylines && d.crv > 0)
            grouped.push_back(d);
        else
            singles.push_back({d.body, 0});
    }
    std::stable_sort(grouped.begin(), grouped.end(), [](const TEnt& a, const TEnt& b) { return a.crv < b.crv; });
    int32_t number = 0, last = 0;
    for (TEnt& d : grouped) {
        if (d.crv != last) ++number, last = d.crv;
        d.crv = number;
        singles.push_back(d);
    }
    return singles;
}

void ExpectSameStore(const std::vector<TEnt>& got, const std::vector<TEnt>& want) {
    const size_t n = std::min(got.size(), want.size());
    for (size_t k = 0; k < n; ++k) {
        if (got[k].body != want[k].body || got[k].crv != want[k].crv) {
            ADD_FAILURE() << "entity " << k << "\n  got:  " << got[k].body << " group " << got[k].crv
                          << "\n  want: " << want[k].body << " group " << want[k].crv;
            return;
        }
    }
    EXPECT_EQ(got.size(), want.size());
}

// Echoes every entity of `read` and reads the answer into `back`, which knows the
// host's text types as the host does.
void EchoInto(TJGdata& read, TJGdata& back, bool polylines) {
    read.S_Init();
    if (polylines)
        read.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    else
        read.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    std::copy(std::begin(read.Mojisyu), std::end(read.Mojisyu), std::begin(back.Mojisyu));
    back.ReadTempText(TempText(BufferLines(read)));
}

TEST(EchoRoundTrip, FixtureWithEveryKind) {
    const std::u16string fixture = Utf8ToUtf16(std::string(TEST_DATA_DIR) + "temp_every_kind.txt");
    const TTempFolder folder;
    const std::u16string answer = folder.File("JWC_TEMP.TXT").u16string();
    for (bool polylines : {false, true}) {
        SCOPED_TRACE(polylines ? "S_EntAllp" : "S_EntAll");
        TJGdata read;
        ASSERT_TRUE(read.OpenTempFile(fixture));
        std::vector<int32_t> kinds;
        for (int32_t p = 0; p < read.EntN; ++p) kinds.push_back(read.EntNo[static_cast<size_t>(p)].yn);
        for (int32_t k = kEntLine; k <= kEntSldG; ++k)
            ASSERT_NE(std::find(kinds.begin(), kinds.end(), k), kinds.end()) << "fixture lacks kind " << k;

        // Through the file, as the host would get it and write it back.
        read.S_Init();
        polylines ? read.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1) : read.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
        ASSERT_TRUE(read.SaveTempFile(answer));
        TJGdata back;
        std::copy(std::begin(read.Mojisyu), std::end(read.Mojisyu), std::begin(back.Mojisyu));
        ASSERT_TRUE(back.OpenTempFile(answer));
        EXPECT_TRUE(back.MojiCode);
        EXPECT_TRUE(back.Zusun);
        EXPECT_EQ(back.EntBlkN, 0);
        ExpectSameStore(Store(back), Expected(read, polylines));
        RemoveFile(answer);
    }
}

// ---- Generated host files ----

class THostWriter {
   public:
    explicit THostWriter(unsigned seed) : rng_(seed) {}
    TLines Make(int statements);

   private:
    int32_t Pick(int32_t lo, int32_t hi) {  // lo..hi, the same on every platform
        return lo + static_cast<int32_t>(rng_() % static_cast<uint32_t>(hi - lo + 1));
    }
    std::u16string Coord() { return FloatToText(Pick(-4000, 4000) / 4.0); }
    std::u16string Val(double v) { return FloatToText(v); }
    // Four distinct corners of a box, as text pairs.
    std::vector<std::u16string> Box();
    void AttributeLine();
    void Bits();
    void Entity();
    void Line() {
        const std::vector<std::u16string> b = Box();
        out_.push_back(b[0] + u" " + b[1]);
    }
    std::mt19937 rng_;
    TLines out_;
};

std::vector<std::u16string> THostWriter::Box() {
    const int32_t x = Pick(-2000, 2000), y = Pick(-2000, 2000);
    const int32_t w = Pick(1, 400) * (Pick(0, 1) ? 1 : -1), h = Pick(1, 400);
    auto pt = [](double px, double py) { return FloatToText(px / 8) + u" " + FloatToText(py / 8); };
    return {pt(x, y), pt(x + w, y), pt(x + w, y + h), pt(x, y + h)};
}

void THostWriter::AttributeLine() {
    static const char16_t* const kHex = u"0123456789ABCDEF";
    static const char16_t* const kFonts[] = {u"ＭＳ ゴシック", u"MS Mincho", u"Arial", u"ＭＳ 明朝"};
    switch (Pick(0, 9)) {
        case 0: out_.push_back(std::u16string(u"lg") + kHex[Pick(0, 15)]); break;
        case 1: out_.push_back(std::u16string(u"ly") + kHex[Pick(0, 15)]); break;
        case 2: out_.push_back(u"lc" + IntToText(Pick(0, 3) ? Pick(1, 9) : Pick(101, 116))); break;
        case 3: out_.push_back(u"lc10 " + IntToText(Pick(0, 0xFFFFFF))); break;
        case 4: out_.push_back(u"lt" + IntToText(Pick(1, 9))); break;
        case 5: out_.push_back(u"lw" + IntToText(Pick(0, 30000))); break;
        case 6:
            if (Pick(0, 1))
                out_.push_back(u"cn" + IntToText(Pick(1, 10)));
            else
                out_.push_back(u"cn0 " + Val(Pick(1, 40) / 4.0) + u" " + Val(Pick(1, 40) / 4.0) + u" " +
                               Val(Pick(0, 8) / 8.0) + u" " + IntToText(Pick(1, 9)));
            break;
        case 7: out_.push_back(u"cc" + IntToText(Pick(0, 8))); break;
        case 8: out_.push_back(std::u16string(u"cn\"$") + kFonts[Pick(0, 3)]); break;
        default: out_.push_back(u"pn" + IntToText(Pick(1, 9))); break;
    }
}

// Any bits but "z4" with "z5", which the host cannot hold together.
void THostWriter::Bits() {
    if (Pick(0, 2)) return;
    const int32_t top = Pick(0, 2);  // none, z4 or z5
    for (int32_t b = 1; b <= 3; ++b)
        if (Pick(0, 1)) out_.push_back(u"z" + IntToText(b));
    if (top) out_.push_back(top == 1 ? u"z4" : u"z5");
    if (!Pick(0, 4)) out_.push_back(u"hhp" + IntToText(Pick(1, 9)));
}

void THostWriter::Entity() {
    static const char16_t* const kTextKeys[] = {u"ch", u"cv", u"cs", u"cr", u"co", u"cp", u"ct", u"ck", u"cz", u"c2"};
    static const char16_t* const kTexts[] = {u"abc",     u" lead", u"日本語テキスト", u"a=b \"q\"", u"１２３",
                                             u"x y  z ", u"寸法"};
    static const char16_t* const kDirs[] = {u"1 0", u"0 1", u"0.5 0.5", u"-1 2", u"0 -0.25"};
    const int32_t kind = Pick(0, 14);
    if (kind < 14) Bits();  // a polyline gives each of its lines bits of their own
    const std::vector<std::u16string> b = Box();
    const std::u16string r = Val(Pick(1, 800) / 4.0);
    switch (kind) {
        case 0: Line(); break;
        case 1: out_.push_back(u"ci " + Coord() + u" " + Coord() + u" " + r); break;
        case 2:
            out_.push_back(u"ci " + b[0] + u" " + r + u" " + IntToText(Pick(-360, 360)) + u" " +
                           IntToText(Pick(-360, 360)) + u" " + Val((Pick(0, 1) ? 1 : -1) * Pick(1, 16) / 4.0) + u" " +
                           IntToText(Pick(0, 359)));
            break;
        case 3:
            out_.push_back(std::u16string(kTextKeys[Pick(0, 9)]) + u" " + b[0] + u" " + kDirs[Pick(0, 4)] + u" \"" +
                           kTexts[Pick(0, 6)]);
            break;
        case 4: out_.push_back(u"pt " + b[0]); break;
        case 5:
            out_.push_back(u"pt " + b[0] + u" " + Val(Pick(1, 16) / 4.0) + u" " + IntToText(Pick(0, 359)) + u" " +
                           IntToText(Pick(-7, 11)));
            break;
        case 6:
            out_.push_back(u"msg");
            out_.push_back(b[0] + u" " + b[2]);
            out_.push_back(u"cs " + b[1] + u" " + kDirs[Pick(0, 4)] + u" \"" + kTexts[Pick(0, 6)]);
            break;
        case 7: out_.push_back(u"BL " + b[0] + u" block" + IntToText(Pick(1, 5))); break;
        case 8: out_.push_back(u"sl " + b[0] + u" " + b[2]); break;
        case 9: out_.push_back(u"sl " + b[0] + u" " + b[1] + u" " + b[2]); break;
        case 10: out_.push_back(u"sl " + b[0] + u" " + b[1] + u" " + b[2] + u" " + b[3]); break;
        case 11:
        case 12: {
            static const int32_t kFill[] = {-1, 0, 5, 100};
            const int32_t fill = kind == 11 ? kFill[Pick(0, 3)] : (Pick(0, 1) ? 0 : 100);
            out_.push_back((kind == 11 ? u"sc " : u"se ") + b[0] + u" " + r + u" " + Val(Pick(1, 8) / 4.0) + u" " +
                           IntToText(Pick(0, 90)) + u" " + IntToText(Pick(0, 180)) + u" " + IntToText(Pick(1, 360)) +
                           u" " + IntToText(fill));
            break;
        }
        case 13:
            out_.push_back((Pick(0, 1) ? u"so " : u"sg ") + b[0] + u" 8 1 0 0 360 " + Val(Pick(1, 31) / 4.0));
            break;
        default: {
            // A polyline group; bits and indicated points do not close it.
            out_.push_back(u"pl");
            for (int32_t k = Pick(1, 5); k > 0; --k) {
                Bits();
                Line();
            }
            if (Pick(0, 3)) out_.push_back(u"#");
        }
    }
}

TLines THostWriter::Make(int statements) {
    for (const char16_t* key : {u"hcw", u"hch", u"hcd", u"hcc"}) {
        std::u16string l = key;
        for (int k = 1; k <= 10; ++k)
            l += u" " + (key[2] == u'c' ? IntToText(Pick(1, 9)) : Val(Pick(key[2] == u'd' ? 0 : 1, 20) / 4.0));
        out_.push_back(l);
    }
    if (Pick(0, 1)) out_.push_back(u"bz");
    for (int s = 0; s < statements; ++s) {
        if (Pick(0, 2) == 0)
            AttributeLine();
        else
            Entity();
    }
    return out_;
}

// Each seed one file, echoed by S_EntAll or by S_EntAllp in turn.
TEST(EchoRoundTrip, GeneratedFiles) {
    for (unsigned seed = 1; seed <= 16; ++seed) {
        const bool polylines = seed % 2 == 0;
        SCOPED_TRACE("seed " + std::to_string(seed) + (polylines ? " S_EntAllp" : " S_EntAll"));
        TJGdata read, back;
        read.ReadTempText(TempText(THostWriter(seed).Make(300)));
        ASSERT_GT(read.EntN, 150);
        EchoInto(read, back, polylines);
        EXPECT_EQ(back.Zusun, read.Zusun);
        ExpectSameStore(Store(back), Expected(read, polylines));
    }
}

}  // namespace
