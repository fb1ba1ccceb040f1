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
#include <algorithm>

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

// ---- Layer and attribute lines: one reader per key ----
// The first value of each kind is the host's current setting; every value moves the
// running attributes on.

// The first call of a kind sets the current value too.
void TakeValue(bool& first, int32_t& current, int32_t& running, int32_t v) {
    if (first) {
        current = v;
        first = false;
    }
    running = v;
}

// "lgn<name>": the name of the running layer group.
void ReadLayerGroupName(TJGdata& jg, const TTokenLine& tl) {
    if (jg.w_LGrp >= 0 && jg.w_LGrp < 16) jg.LGrpName[static_cast<size_t>(jg.w_LGrp)] = LayerName(tl);
}

// "lyn<name>": the name of the running layer in the running group.
void ReadLayerName(TJGdata& jg, const TTokenLine& tl) {
    const int32_t idx = jg.w_LGrp * 16 + jg.w_Lay;
    if (idx >= 0 && idx < 256) jg.LayName[static_cast<size_t>(idx)] = LayerName(tl);
}

// "lg<hex> [state]"
void ReadLayerGroup(TJGdata& jg, const TTokenLine& tl) {
    const int32_t g = ThirdCharDigit(tl.t(0), 16);
    TakeValue(jg.w_FlgLGrp, jg.CurLGrp, jg.w_LGrp, g);
    if (tl.n >= 2) jg.LGrpStat[static_cast<size_t>(g)] = TokInt(tl.t(1));
}

// "ly<hex> [state]": a layer of the running group.
void ReadLayer(TJGdata& jg, const TTokenLine& tl) {
    const int32_t l = ThirdCharDigit(tl.t(0), 16);
    TakeValue(jg.w_FlgLay, jg.CurLay, jg.w_Lay, l);
    const int32_t idx = jg.w_LGrp * 16 + l;
    if (tl.n >= 2 && idx >= 0 && idx < 256) jg.LayStat[static_cast<size_t>(idx)] = TokInt(tl.t(1));
}

// "lc<n>"; colour 10 carries the packed RGB value that solids are filled with: "lc10 rgb".
void ReadColour(TJGdata& jg, const TTokenLine& tl) {
    const int32_t c = TokInt(From(tl.t(0), 2));
    TakeValue(jg.w_FlgCol, jg.CurCol, jg.w_Col, c);
    if (c == 10 && tl.n >= 2) jg.w_SlCol = TokInt(tl.t(1));
}

// "lt<n>"
void ReadLineType(TJGdata& jg, const TTokenLine& tl) {
    TakeValue(jg.w_FlgLtp, jg.CurLtp, jg.w_Ltp, TokInt(From(tl.t(0), 2)));
}

// "lw<n>": the host sends widths only for a drawing that has them.
void ReadWidth(TJGdata& jg, const TTokenLine& tl) {
    TakeValue(jg.w_FlgWid, jg.CurWid, jg.w_Wid, TokInt(From(tl.t(0), 2)));
    jg.WidF = true;
}

// "cn$<font>": a font name with blanks arrives whole only behind a quotation mark.
void ReadFont(TJGdata& jg, const TTokenLine& tl) {
    std::u16string f(From(tl.t(0), 3));
    if (jg.CurFont.empty()) jg.CurFont = f;
    jg.w_Font = std::move(f);
}

// "cn<type>"; type 0 is a free size: "cn0 width height spacing colour".
void ReadTextType(TJGdata& jg, const TTokenLine& tl) {
    const int32_t m = TokInt(From(tl.t(0), 2));
    const bool freeSize = m == 0 && tl.n >= 5;
    if (jg.w_FlgMjs && freeSize) {
        jg.CurMjsW = TokFloat(tl.t(1));
        jg.CurMjsH = TokFloat(tl.t(2));
        jg.CurMjsD = TokFloat(tl.t(3));
        jg.CurMjsC = TokInt(tl.t(4));
    }
    TakeValue(jg.w_FlgMjs, jg.CurMjs, jg.w_Mjs, m);
    if (freeSize) {
        jg.w_MjsW = TokFloat(tl.t(1));
        jg.w_MjsH = TokFloat(tl.t(2));
        jg.w_MjsD = TokFloat(tl.t(3));
        jg.w_MjsC = TokInt(tl.t(4));
    }
}

// "cc<0..8>": the text base point.
void ReadBasePoint(TJGdata& jg, const TTokenLine& tl) { jg.w_Mbs = ThirdCharDigit(tl.t(0), 9); }

// "pn<n>": the colour of points and markers.
void ReadPointColour(TJGdata& jg, const TTokenLine& tl) { jg.w_PtCol = TokInt(From(tl.t(0), 2)); }

// "z1".."z5": an attribute bit of the next entity; each bit once, so "z1" twice is still 1.
void ReadAttributeBit(TJGdata& jg, const TTokenLine& tl) { jg.w_Attr |= 1 << (tl.t(0)[1] - u'1'); }

// "pl": the following lines form a polyline group.
void ReadPolylineStart(TJGdata& jg, const TTokenLine&) {
    ++jg.w_CrvNo;
    jg.w_CrvFl = true;
    jg.w_DimFl = false;
}

// "msg": the next line and "cs" line make a dimension.
void ReadDimensionStart(TJGdata& jg, const TTokenLine&) { jg.w_DimFl = true; }

// "#": the end of a polyline group or a dimension.
void ReadGroupEnd(TJGdata& jg, const TTokenLine&) { jg.w_DimFl = false; }

struct TAttrKey {
    std::u16string_view key;
    bool prefix;       // the key begins t0 (a value follows in it), else t0 is the key
    bool closesGroup;  // the line ends an open polyline group
    void (*read)(TJGdata& jg, const TTokenLine& tl);
};

// Tried in this order: a longer key before the shorter one it begins with.
constexpr TAttrKey kAttrKeys[] = {
    {u"lgn", true, false, ReadLayerGroupName},
    {u"lyn", true, false, ReadLayerName},
    {u"lg", true, true, ReadLayerGroup},
    {u"ly", true, true, ReadLayer},
    {u"lc", true, true, ReadColour},
    {u"lt", true, true, ReadLineType},
    {u"lw", true, true, ReadWidth},
    {u"cn$", true, true, ReadFont},
    {u"cn", true, true, ReadTextType},
    {u"cc", true, true, ReadBasePoint},
    {u"z1", false, false, ReadAttributeBit},
    {u"z2", false, false, ReadAttributeBit},
    {u"z3", false, false, ReadAttributeBit},
    {u"z4", false, false, ReadAttributeBit},
    {u"z5", false, false, ReadAttributeBit},
    {u"pn", true, true, ReadPointColour},
    {u"pl", false, false, ReadPolylineStart},
    {u"msg", false, true, ReadDimensionStart},
    {u"#", false, true, ReadGroupEnd},
};

// The layer and attribute lines; false when t0 is none of their keys.
bool ReadLayerOrAttrLine(TJGdata& jg, const TTokenLine& tl) {
    const std::u16string_view t0 = tl.t(0);
    for (const TAttrKey& k : kAttrKeys) {
        if (k.key[0] != t0[0] || !(k.prefix ? StartsWith(t0, k.key) : t0 == k.key)) continue;
        k.read(jg, tl);
        if (k.closesGroup) jg.w_CrvFl = false;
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

void TJGdata::ParseTempLine(const std::u16string& line) {
    TTokenLine tl;
    TokenizeLine(line.data(), line.size(), tl);
    ParseTokens(*this, tl);
}

// Cuts decoded text into lines and reads them: CR LF, a lone CR and a lone LF each end
// a line; a break at the very end adds no empty line. A line longer than longest units
// is skipped. False when a NUL ended the text (and the line it stands in).
// p[size] must be readable and NUL, as it is behind the text of a std::u16string.
// The token store is the call's own, reused from line to line.
static bool ReadLines(TJGdata& jg, const char16_t* p, size_t size, size_t longest) {
    TTokenLine tl;
    size_t b = 0;
    while (b < size) {
        size_t e = b;
        // One comparison per character: a line ends only at a character below CR.
        while (p[e] > u'\r' || (p[e] != u'\n' && p[e] != u'\r' && p[e] != u'\0')) ++e;
        if (e - b <= longest) {
            TokenizeLine(p + b, e - b, tl);
            ParseTokens(jg, tl);
        }
        if (e >= size) break;
        if (p[e] == u'\0') return false;
        e += (p[e] == u'\r' && e + 1 < size && p[e + 1] == u'\n') ? 2 : 1;
        b = e;
    }
    return true;
}

void ReadTempLines(TJGdata& jg, const std::u16string& text, size_t longestLine) {
    ReadLines(jg, text.data(), text.size(), longestLine);
}

// Each line is read in place, as ParseTempLine would read a copy of it.
void TJGdata::ReadTempText(const std::u16string& text) { ReadTempLines(*this, text, kLongestLine); }

namespace {

constexpr unsigned kLf = 0x0A, kCr = 0x0D;

// Takes the file's bytes part by part as they are read: the first part settles the
// encoding, and every piece of whole lines, once it reaches pieceBytes, is decoded with
// that encoding (never sniffed again, so a line that begins like a mark stays a line)
// into one kept buffer and read, as ReadTempLines reads the whole text. The search for
// a line break looks at each byte once, so the time follows the file's size whatever
// its lines' lengths; and a line's bytes are held only until they are certainly too many
// for a line that is read (3 bytes make at least one unit in every encoding): the rest of
// it is then skipped unread, so the bytes held stay bounded too.
class TPieceReader {
   public:
    // fileBytes: the size of the whole file, for setting aside room; 0 when unknown.
    TPieceReader(TJGdata& jg, size_t pieceBytes, size_t fileBytes, size_t longestLine)
        : jg_(jg), pieceBytes_(pieceBytes), fileBytes_(fileBytes), longest_(longestLine) {}

    // False once a NUL has ended the text: the rest of the file is not wanted.
    bool Feed(const char* data, size_t size) {
        size_t mark = 0;
        if (!started_) {
            started_ = true;
            enc_ = TextEncodingOf(data, size, &mark);
            unit_ = enc_ == TTextEncoding::Utf16LE || enc_ == TTextEncoding::Utf16BE ? 2 : 1;
            // The answer goes back in UTF-8 only to a host that wrote UTF-8 with the mark.
            jg_.MojiCode = enc_ == TTextEncoding::Utf8Bom;
        }
        bytes_.append(data + mark, size - mark);
        if (skipping_ && !SkipRestOfLine()) return false;
        while (!skipping_) {
            Settle();
            if (bytes_.size() - settled_ <= 3 * longest_ + 3) break;
            if (!DropLongLine()) return false;
        }
        if (bytes_.size() < pieceBytes_ || settled_ == 0) return true;
        return Decode(settled_);
    }
    void Finish() {
        if (!ended_ && !skipping_ && !bytes_.empty()) Decode(bytes_.size());
    }
    bool Started() const { return started_; }

   private:
    // The code unit at byte k: a byte, or two in the file's order.
    unsigned UnitAt(size_t k) const {
        const auto* b = reinterpret_cast<const unsigned char*>(bytes_.data());
        if (unit_ == 1) return b[k];
        return enc_ == TTextEncoding::Utf16LE ? b[k] | b[k + 1] << 8 : b[k] << 8 | b[k + 1];
    }

    // Moves settled_ just past the last line break that the bytes still to come cannot
    // change (a CR at the very end may yet be followed by its LF), searching back only
    // through the bytes not searched before. Neither break byte occurs inside a character
    // of the ANSI code page or of UTF-8, so no character is cut.
    void Settle() {
        const size_t end = bytes_.size() / unit_ * unit_;
        const size_t from = scanned_;
        // A CR at the end is searched again once its next unit has come.
        scanned_ = end >= from + unit_ && UnitAt(end - unit_) == kCr ? end - unit_ : end;
        for (size_t k = end; k >= from + unit_;) {
            k -= unit_;
            const unsigned u = UnitAt(k);
            if (u == kLf || (u == kCr && k + unit_ < end)) {
                settled_ = k + unit_;
                return;
            }
        }
    }

    // The line from settled_ on holds more bytes than a line that is read can take. The
    // lines before it are read first. A NUL in the first of those bytes ends the line and
    // the text there, and the line is read up to it as any line; else the line is
    // skipped, and the rest of its bytes with it.
    bool DropLongLine() {
        if (settled_ > 0 && !Decode(settled_)) return false;
        const size_t head = (3 * longest_ + 3 + unit_ - 1) / unit_ * unit_;
        DecodeTextInto(bytes_.data(), head, enc_, text_);
        const size_t nul = text_.find(u'\0');
        if (nul != std::u16string::npos) {
            text_.resize(nul + 1);
            ReadLines(jg_, text_.data(), text_.size(), longest_);
            ended_ = true;
            return false;
        }
        bytes_.erase(0, head);
        done_ += head;
        scanned_ = settled_ = 0;
        skipping_ = true;
        return SkipRestOfLine();
    }

    // Drops the bytes of a skipped line up to its line break and the break with it; what
    // follows is read as usual. False when a NUL in the line ends the text.
    bool SkipRestOfLine() {
        size_t k = 0;
        for (; k + unit_ <= bytes_.size(); k += unit_) {
            const unsigned u = UnitAt(k);
            if (u > kCr || (u != kLf && u != kCr && u != 0)) continue;
            if (u == 0) {
                ended_ = true;
                return false;
            }
            if (u == kCr) {
                if (k + 2 * unit_ > bytes_.size()) break;  // its LF may come with the next part
                if (UnitAt(k + unit_) == kLf) k += unit_;
            }
            k += unit_;
            skipping_ = false;
            break;
        }
        bytes_.erase(0, k);
        done_ += k;
        return true;
    }

    bool Decode(size_t end) {
        DecodeTextInto(bytes_.data(), end, enc_, text_);
        bytes_.erase(0, end);
        scanned_ = scanned_ > end ? scanned_ - end : 0;
        settled_ = settled_ > end ? settled_ - end : 0;
        MakeEntityRoom(jg_, done_, end, fileBytes_);
        done_ += end;
        ended_ = !ReadLines(jg_, text_.data(), text_.size(), longest_);  // a NUL ends the text
        return !ended_;
    }

    TJGdata& jg_;
    const size_t pieceBytes_, fileBytes_, longest_;
    size_t done_ = 0;     // bytes of the pieces read or skipped before
    size_t scanned_ = 0;  // bytes_ searched for a line break up to here
    size_t settled_ = 0;  // just after the last settled line break: where the unfinished line begins
    bool started_ = false, ended_ = false, skipping_ = false;
    TTextEncoding enc_ = TTextEncoding::Ansi;
    size_t unit_ = 1;      // bytes a code unit
    std::string bytes_;    // read and not yet decoded: less than a piece and a part, or a long line's bytes and a part
    std::u16string text_;  // one buffer for the text of every piece
};

}  // namespace

void ReadTempBytes(TJGdata& jg, const std::string& bytes, size_t pieceBytes, size_t longestLine) {
    TPieceReader reader(jg, pieceBytes, bytes.size(), longestLine);
    // The first part is long enough to hold any byte-order mark, as a file's first part is.
    size_t pos = 0;
    for (size_t part = std::max<size_t>(pieceBytes, 4); pos < bytes.size(); part = pieceBytes) {
        const size_t n = std::min(part, bytes.size() - pos);
        if (!reader.Feed(bytes.data() + pos, n)) return;
        pos += n;
    }
    reader.Finish();
}

// True when a file was read and decoded. Nothing is reported: a missing or unreadable
// file leaves the defaults and the command goes on without the host's data; a file
// whose reading fails halfway keeps what was read before, as a file cut short would.
bool TJGdata::OpenTempFile(const std::u16string& fn) {
    MojiCode = false;
    if (!FilePresent(fn)) return false;
    const int64_t fileBytes = FileByteCount(fn);
    TPieceReader reader(*this, kReadPieceBytes, fileBytes > 0 ? static_cast<size_t>(fileBytes) : 0, kLongestLine);
    const bool read =
        ReadFileParts(fn, kReadPieceBytes, [&](const char* data, size_t size) { return reader.Feed(data, size); });
    reader.Finish();
    return read || reader.Started();
}
