// Reads the host's JWC_TEMP.TXT into TJGdata.
// One statement per line; the first token is the key:
//   hk 30            axis angle
//   hs 1 1 ... 1     scale of each of the 16 layer groups
//   lg3 2            layer group 3 (state 2); ly, lc, lt, lw, cn, cc likewise
//   hp1 10 20        indicated point 1
//   hhp2             the next entity was picked at indicated point 2
//   0 0 100 0        a line: no key (entity lines are in JwwGaibuReadEnt.cpp)
// A line that no rule accepts is skipped. Attribute lines stay in force for every
// later entity, so the meaning of a line depends on the lines before it.
#include "JwwGaibu.h"
#include "JwwGaibuInternal.h"
#include "MyFunc.h"

// ---- Header, layer and attribute lines ----

namespace {

bool StartsWith(std::u16string_view t, std::u16string_view key) {
    return t.size() >= key.size() && t.substr(0, key.size()) == key;
}

// t0 from its index-th character on (TextFrom).
std::u16string_view From(std::u16string_view t, size_t index) {
    return index >= t.size() ? std::u16string_view() : t.substr(index);
}

// A digit at t0[2] in the given base, 0 when it is missing or not such a digit: the
// layer group and layer take 0..15, the base point 0..8.
int32_t ThirdCharDigit(std::u16string_view t, int32_t base) {
    if (t.size() < 3) return 0;
    const char16_t c = t[2];
    int32_t v = -1;
    if (c >= u'0' && c <= u'9')
        v = c - u'0';
    else if (c >= u'a' && c <= u'f')
        v = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        v = c - u'A' + 10;
    return v >= 0 && v < base ? v : 0;
}

// A layer-group or layer name: the rest of the key, then every further token after a blank.
std::u16string LayerName(const TTokenLine& tl) {
    std::u16string name(From(tl.t(0), 3));
    for (int32_t k = 1; k < tl.n; ++k) {
        name += u' ';
        name += tl.t(k);
    }
    return name;
}

// Position of the first occurrence of sub in t, or -1.
int32_t Pos(std::u16string_view t, std::u16string_view sub) {
    const size_t p = t.find(sub);
    return p == std::u16string_view::npos ? -1 : static_cast<int32_t>(p);
}

// The layer and attribute lines: the first value of each kind is the host's current
// setting, every value moves the running attributes on.
bool ReadLayerOrAttrLine(TJGdata& jg, const TTokenLine& tl) {
    const std::u16string_view t0 = tl.t(0);
    if (t0[0] == u'l') {
        if (StartsWith(t0, u"lgn")) {
            if (jg.w_LGrp >= 0 && jg.w_LGrp < 16) jg.LGrpName[static_cast<size_t>(jg.w_LGrp)] = LayerName(tl);
            return true;
        }
        if (StartsWith(t0, u"lyn")) {
            const int32_t idx = jg.w_LGrp * 16 + jg.w_Lay;
            if (idx >= 0 && idx < 256) jg.LayName[static_cast<size_t>(idx)] = LayerName(tl);
            return true;
        }
        if (StartsWith(t0, u"lg")) {
            const int32_t g = ThirdCharDigit(t0, 16);
            if (jg.w_FlgLGrp) {
                jg.CurLGrp = g;
                jg.w_FlgLGrp = false;
            }
            jg.w_LGrp = g;
            if (tl.n >= 2) jg.LGrpStat[static_cast<size_t>(g)] = TokInt(tl.t(1));
            jg.w_CrvFl = false;
            return true;
        }
        if (StartsWith(t0, u"ly")) {
            const int32_t l = ThirdCharDigit(t0, 16);
            if (jg.w_FlgLay) {
                jg.CurLay = l;
                jg.w_FlgLay = false;
            }
            jg.w_Lay = l;
            const int32_t idx = jg.w_LGrp * 16 + l;
            if (tl.n >= 2 && idx >= 0 && idx < 256) jg.LayStat[static_cast<size_t>(idx)] = TokInt(tl.t(1));
            jg.w_CrvFl = false;
            return true;
        }
        if (StartsWith(t0, u"lc")) {
            const int32_t c = TokInt(From(t0, 2));
            if (jg.w_FlgCol) {
                jg.CurCol = c;
                jg.w_FlgCol = false;
            }
            jg.w_Col = c;
            // Colour 10 carries the packed RGB value that solids are filled with.
            if (c == 10 && tl.n >= 2) jg.w_SlCol = TokInt(tl.t(1));
            jg.w_CrvFl = false;
            return true;
        }
        if (StartsWith(t0, u"lt")) {
            const int32_t v = TokInt(From(t0, 2));
            if (jg.w_FlgLtp) {
                jg.CurLtp = v;
                jg.w_FlgLtp = false;
            }
            jg.w_Ltp = v;
            jg.w_CrvFl = false;
            return true;
        }
        if (StartsWith(t0, u"lw")) {
            const int32_t v = TokInt(From(t0, 2));
            if (jg.w_FlgWid) {
                jg.CurWid = v;
                jg.w_FlgWid = false;
            }
            jg.w_Wid = v;
            jg.WidF = true;
            jg.w_CrvFl = false;
            return true;
        }
        return false;
    }
    if (t0[0] == u'c') {
        if (StartsWith(t0, u"cn$")) {
            // A font name with blanks arrives whole only behind a quotation mark.
            std::u16string f(From(t0, 3));
            if (jg.CurFont.empty()) jg.CurFont = f;
            jg.w_Font = std::move(f);
            jg.w_CrvFl = false;
            return true;
        }
        if (StartsWith(t0, u"cn")) {
            const int32_t m = TokInt(From(t0, 2));
            // Type 0 is a free size: width, height, spacing and colour follow.
            const bool freeSize = m == 0 && tl.n >= 5;
            if (jg.w_FlgMjs) {
                jg.CurMjs = m;
                if (freeSize) {
                    jg.CurMjsW = TokFloat(tl.t(1));
                    jg.CurMjsH = TokFloat(tl.t(2));
                    jg.CurMjsD = TokFloat(tl.t(3));
                    jg.CurMjsC = TokInt(tl.t(4));
                }
                jg.w_FlgMjs = false;
            }
            jg.w_Mjs = m;
            if (freeSize) {
                jg.w_MjsW = TokFloat(tl.t(1));
                jg.w_MjsH = TokFloat(tl.t(2));
                jg.w_MjsD = TokFloat(tl.t(3));
                jg.w_MjsC = TokInt(tl.t(4));
            }
            jg.w_CrvFl = false;
            return true;
        }
        if (StartsWith(t0, u"cc")) {
            jg.w_Mbs = ThirdCharDigit(t0, 9);
            jg.w_CrvFl = false;
            return true;
        }
        return false;
    }
    if (t0.size() == 2 && t0[0] == u'z' && t0[1] >= u'1' && t0[1] <= u'5') {
        // Each bit once: "z1" twice is still 1.
        jg.w_Attr |= 1 << (t0[1] - u'1');
        return true;
    }
    if (t0[0] == u'p') {
        if (StartsWith(t0, u"pn")) {
            jg.w_PtCol = TokInt(From(t0, 2));
            jg.w_CrvFl = false;
            return true;
        }
        if (t0 == u"pl") {
            ++jg.w_CrvNo;
            jg.w_CrvFl = true;
            jg.w_DimFl = false;
            return true;
        }
        return false;
    }
    if (t0 == u"msg") {
        jg.w_DimFl = true;
        jg.w_CrvFl = false;
        return true;
    }
    if (t0 == u"#") {
        jg.w_CrvFl = false;
        jg.w_DimFl = false;
        return true;
    }
    return false;
}

// "hp<k>[-|ln|ci|ch] x y": indicated point k (1..99) and the suffix the host put after it.
void ReadIndicatedPoint(TJGdata& jg, const TTokenLine& tl) {
    const std::u16string_view t0 = tl.t(0);
    std::u16string_view num = From(t0, 2);
    int32_t sta = 0;
    static const std::u16string_view kMarks[] = {u"-", u"ln", u"ci", u"ch"};
    for (int32_t m = 0; m < 4; ++m) {
        const int32_t p = Pos(t0, kMarks[m]);
        if (p >= 0) {
            // A later marker overrides an earlier one.
            num = p - 2 > 0 ? t0.substr(2, static_cast<size_t>(p - 2)) : std::u16string_view();
            sta = m + 1;
        }
    }
    const int32_t k = TokInt(num);
    if (k < 1 || k > 99) return;
    TJwwIndPoint& ip = jg.IPoints[static_cast<size_t>(k)];
    ip.flg = true;
    ip.x = TokFloat(tl.t(1));
    ip.y = TokFloat(tl.t(2));
    ip.sta = sta;
    ++jg.IPointN;
}

// "hhp<k>[ln|ci|ch]": the next entity was picked at indicated point k.
void ReadEntityPointNo(TJGdata& jg, const TTokenLine& tl) {
    const std::u16string_view t0 = tl.t(0);
    int32_t len = static_cast<int32_t>(t0.size());
    for (std::u16string_view mark :
         {std::u16string_view(u"ln"), std::u16string_view(u"ci"), std::u16string_view(u"ch")}) {
        const int32_t p = Pos(t0, mark);
        if (p >= 3) len = p - 3;
    }
    jg.w_IPNo = TokInt(From(t0, 3).substr(0, static_cast<size_t>(len)));
}

// Reads k = 1..10 of a text-type line into the field chosen by set.
template <typename Set>
void ReadTextTypes(TJGdata& jg, const TTokenLine& tl, Set set) {
    for (int32_t k = 1; k <= 10; ++k) set(jg.Mojisyu[k], tl.t(k));
}

// The host's header lines: rules on exact keys, each with its least number of tokens.
// False when the key is not one of them or the line is too short for it.
bool ReadHeaderLine(TJGdata& jg, const TTokenLine& tl) {
    const std::u16string_view t0 = tl.t(0);
    const int32_t n = tl.n;
    if (t0 == u"hk" && n >= 2) {
        jg.Jikukaku = TokFloat(tl.t(1));
        return true;
    }
    if (t0 == u"hs" && n >= 17) {
        for (int32_t g = 0; g < 16; ++g) jg.LGrpScale[g] = TokFloat(tl.t(g + 1));
        return true;
    }
    if (t0 == u"hzs" && n >= 3) {
        jg.ZumenXsize = TokFloat(tl.t(1));
        jg.ZumenYsize = TokFloat(tl.t(2));
        return true;
    }
    if (n >= 11) {
        if (t0 == u"hcw") {
            ReadTextTypes(jg, tl, [](TJwwMojisyu& m, std::u16string_view v) { m.w = TokFloat(v); });
            return true;
        }
        if (t0 == u"hch") {
            ReadTextTypes(jg, tl, [](TJwwMojisyu& m, std::u16string_view v) { m.h = TokFloat(v); });
            return true;
        }
        if (t0 == u"hcd") {
            ReadTextTypes(jg, tl, [](TJwwMojisyu& m, std::u16string_view v) { m.d = TokFloat(v); });
            return true;
        }
        if (t0 == u"hcc") {
            ReadTextTypes(jg, tl, [](TJwwMojisyu& m, std::u16string_view v) { m.col = TokInt(v); });
            return true;
        }
    }
    if (t0 == u"hn" && n >= 5) {
        jg.AreaX1 = TokFloat(tl.t(1));
        jg.AreaY1 = TokFloat(tl.t(2));
        jg.AreaX2 = TokFloat(tl.t(3));
        jg.AreaY2 = TokFloat(tl.t(4));
        return true;
    }
    if (t0 == u"hrgb" && n >= 9) {
        // The table has 356 slots; further values are dropped.
        for (int32_t k = 1; k < n && k <= 356; ++k) jg.RGB[k - 1] = TokInt(tl.t(k));
        return true;
    }
    return false;
}

}  // namespace

// One line, already cut into tokens: the rules are tried in a fixed order and the first
// that fits takes the line.
static void ParseTokens(TJGdata& jg, const TTokenLine& tl) {
    const std::u16string_view t0 = tl.t(0);
    if (t0.empty()) return;  // an empty line or a line of blanks

    // The drawing's file name; the key may stand anywhere in the first token, which then
    // holds an equals sign and so the literal part.
    if (tl.lit == 0 && t0.size() >= 5 && t0.find(u"file=") != std::u16string_view::npos) {
        jg.ZumenFile = std::u16string(From(t0, 5));
        return;
    }
    switch (t0[0]) {
        case u'h':
            if (ReadHeaderLine(jg, tl)) return;
            // "hhp" does not begin with "hp"; "hp" needs both coordinates.
            if (StartsWith(t0, u"hp") && tl.n >= 3) {
                ReadIndicatedPoint(jg, tl);
                return;
            }
            if (StartsWith(t0, u"hhp")) {
                ReadEntityPointNo(jg, tl);
                return;
            }
            break;
        case u'b':
            if (t0 == u"bz") {
                jg.Zusun = true;
                return;
            }
            break;
        case u'l':
        case u'c':
        case u'z':
        case u'p':
        case u'm':
        case u'#':
            if (ReadLayerOrAttrLine(jg, tl)) return;
            break;
        default: break;
    }
    ReadEntityLine(jg, tl);
}

// The token store of the line being read, reused from line to line.
static TTokenLine& LineTokens() {
    static thread_local TTokenLine tl;
    return tl;
}

void TJGdata::ParseTempLine(const std::u16string& line) {
    TTokenLine& tl = LineTokens();
    TokenizeLine(line.data(), line.size(), tl);
    ParseTokens(*this, tl);
}

// Cuts decoded text into lines and reads them: CR LF, a lone CR and a lone LF each end
// a line; a break at the very end adds no empty line. False when a NUL ended the text.
// p[size] must be readable and NUL, as it is behind the text of a std::u16string.
static bool ReadLines(TJGdata& jg, const char16_t* p, size_t size) {
    TTokenLine& tl = LineTokens();
    size_t b = 0;
    while (b < size) {
        size_t e = b;
        // One comparison per character: a line ends only at a character below CR.
        while (p[e] > u'\r' || (p[e] != u'\n' && p[e] != u'\r' && p[e] != u'\0')) ++e;
        TokenizeLine(p + b, e - b, tl);
        ParseTokens(jg, tl);
        if (e >= size) break;
        if (p[e] == u'\0') return false;
        e += (p[e] == u'\r' && e + 1 < size && p[e + 1] == u'\n') ? 2 : 1;
        b = e;
    }
    return true;
}

// Each line is read in place, as ParseTempLine would read a copy of it.
void TJGdata::ReadTempText(const std::u16string& text) { ReadLines(*this, text.data(), text.size()); }

// A large file is read and decoded a piece at a time, each piece a run of whole
// lines: neither the file's bytes nor its decoded text have to sit in memory whole
// beside the entities, and each piece is still in the cache when its lines are read.
constexpr size_t kPieceBytes = size_t{1} << 20;

// Just after the last line break in bytes that the bytes still to come cannot change
// (a CR at the very end may yet be followed by its LF), or 0. Neither break byte occurs
// inside a character of the ANSI code page or of UTF-8, so no character is cut.
static size_t SettledEnd(const std::string& bytes, TTextEncoding enc) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    if (enc == TTextEncoding::Utf16LE || enc == TTextEncoding::Utf16BE) {
        const bool le = enc == TTextEncoding::Utf16LE;
        const size_t units = bytes.size() / 2;
        for (size_t k = units; k-- > 0;) {
            const int u = le ? b[2 * k] | b[2 * k + 1] << 8 : b[2 * k] << 8 | b[2 * k + 1];
            if (u == 0x0A || (u == 0x0D && k + 1 < units)) return 2 * k + 2;
        }
        return 0;
    }
    for (size_t i = bytes.size(); i-- > 0;)
        if (b[i] == 0x0A || (b[i] == 0x0D && i + 1 < bytes.size())) return i + 1;
    return 0;
}

// True when a file was read and decoded. Nothing is reported: a missing or unreadable
// file leaves the defaults and the command goes on without the host's data; a file
// whose reading fails halfway keeps what was read before, as a file cut short would.
bool TJGdata::OpenTempFile(const std::u16string& fn) {
    MojiCode = false;
    if (!FilePresent(fn)) return false;
    bool first = true, ended = false;
    TTextEncoding enc = TTextEncoding::Ansi;
    std::string bytes;    // read and not yet decoded: less than a piece and a part
    std::u16string text;  // one buffer for the text of every piece
    auto decode = [&](size_t end) {
        DecodeTextInto(bytes.data(), end, enc, text);
        bytes.erase(0, end);
        ended = !ReadLines(*this, text.data(), text.size());  // a NUL ends the text
        return !ended;
    };
    const bool read = ReadFileParts(fn, kPieceBytes, [&](const char* data, size_t size) {
        size_t mark = 0;
        if (first) {
            first = false;
            enc = TextEncodingOf(data, size, &mark);
            // The answer goes back in UTF-8 only to a host that wrote UTF-8 with the mark.
            MojiCode = enc == TTextEncoding::Utf8Bom;
        }
        bytes.append(data + mark, size - mark);
        if (bytes.size() < kPieceBytes) return true;
        const size_t end = SettledEnd(bytes, enc);
        return end == 0 || decode(end);
    });
    if (!ended && !bytes.empty()) decode(bytes.size());
    return read || !first;
}
