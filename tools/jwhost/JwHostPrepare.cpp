// jwhost prepare: writes JWC_TEMP.TXT as the host writes it before starting a command.
//   file=C:\JWW\sample.jww     the drawing
//   hzs 420 297                sheet size, paper mm
//   hs 100 100 ... (16)        scale of each layer group
//   hk 0                       axis angle
//   hcw/hch/hcd/hcc ... (10)   the ten text types: width, height, spacing, colour
//   lg0 ly0 lc2 lt1 lw0 cn3    the current layer group, layer, colour, line type, width, text type
//   cn"$ＭＳ ゴシック            the current font (the quotation mark keeps its blank)
//   hp1 0 0 ...                the indicated points, from 1 in number order
//   #                          with picks (--pick-circle, --pick-arc, --pick-line): the header's end,
//   hhp1ci / ci 0 0 500        then each picked entity after the line naming its point ("hp1ci"
//                              above: the point is the click)
//   #                          with a selection: the end of the header, then the selected
//    0 0 0 5000                entities (a line led by a blank), ci 0 0 500, pt 10 20, ...
// With --pane, --overall-row or --raise-narrow it also writes the command's own NAME.pre, as a
// user's earlier run would have left it (DimPreFile.h).
#include <cmath>
#include <algorithm>
#include <filesystem>
#include <set>

#include "DimPreFile.h"
#include "JwHost.h"
#include "MyFunc.h"

static const char16_t kHex[] = u"0123456789ABCDEF";

// Appends one value with the blank before it.
static void Put(std::u16string& line, const std::u16string& value) {
    line += u' ';
    line += value;
}

static std::u16string Floats(const char16_t* key, const double* v, int32_t n) {
    std::u16string line = key;
    for (int32_t i = 0; i < n; ++i) Put(line, FloatToText(v[i]));
    return line;
}

int32_t SentPointCount(const THostState& s) {
    if (s.PointN > 0) return s.PointN;
    return s.P.empty() ? 3 : std::max(3, s.P.rbegin()->first);
}

std::map<int32_t, std::array<double, 2>> SentPoints(const THostState& s) {
    const int32_t n = SentPointCount(s);
    std::map<int32_t, std::array<double, 2>> sent;
    for (const auto& [no, xy] : s.P)
        if (no >= 1 && no <= n) sent[no] = xy;
    return sent;
}

std::vector<std::u16string> HostLines(const THostState& s) {
    std::vector<std::u16string> lines;
    lines.push_back(u"file=" + s.ZumenFile);
    double sheet[2] = {s.SheetW, s.SheetH};
    lines.push_back(Floats(u"hzs", sheet, 2));
    lines.push_back(Floats(u"hs", s.Scales, 16));
    lines.push_back(Floats(u"hk", &s.Angle, 1));
    double w[10], h[10], d[10];
    std::u16string cc = u"hcc";
    for (int32_t k = 0; k < 10; ++k) {
        w[k] = s.Types[k].w;
        h[k] = s.Types[k].h;
        d[k] = s.Types[k].d;
        Put(cc, IntToText(s.Types[k].col));
    }
    lines.push_back(Floats(u"hcw", w, 10));
    lines.push_back(Floats(u"hch", h, 10));
    lines.push_back(Floats(u"hcd", d, 10));
    lines.push_back(cc);
    // Groups and layers travel as one hexadecimal digit.
    lines.push_back(std::u16string(u"lg") + kHex[s.LGrp & 15]);
    lines.push_back(std::u16string(u"ly") + kHex[s.Lay & 15]);
    lines.push_back(u"lc" + IntToText(s.Col));
    lines.push_back(u"lt" + IntToText(s.Ltp));
    if (s.SendWidth) lines.push_back(u"lw" + IntToText(s.Wid));
    if (s.TextType == 0) {
        double free[3] = {s.Free.w, s.Free.h, s.Free.d};
        std::u16string line = Floats(u"cn0", free, 3);
        Put(line, IntToText(s.Free.col));
        lines.push_back(line);
    } else {
        lines.push_back(u"cn" + IntToText(s.TextType));
    }
    lines.push_back(u"cn\"$" + s.Font);
    for (const auto& [no, xy] : SentPoints(s)) {
        const auto pick = s.Picks.find(no);
        const std::u16string key = u"hp" + IntToText(no) + (pick != s.Picks.end() ? pick->second.Form : u"");
        lines.push_back(Floats(key.c_str(), xy.data(), 2));
    }
    if (s.Picks.empty() && s.Selected.empty()) return lines;
    lines.push_back(u"#");
    lines.insert(lines.end(), s.Selected.begin(), s.Selected.end());
    for (const auto& [no, pick] : s.Picks) {
        lines.push_back(u"hhp" + IntToText(no) + pick.Form);
        const std::vector<double>& v = pick.Record;
        // A line's record is its four numbers after a blank, as the host writes it.
        lines.push_back(pick.Form == u"ln" ? Floats(u"", v.data(), 4)
                                           : Floats(u"ci", v.data(), static_cast<int32_t>(v.size())));
    }
    return lines;
}

std::string HostFileBytes(const THostState& s) {
    std::u16string text;
    for (const std::u16string& line : HostLines(s)) text += line + u"\r\n";
    return s.Utf8 ? EncodeUtf8Bom(text) : EncodeAnsi(text);
}

static bool Want(const std::vector<double>& v, size_t n, const std::string& opt, std::string& error) {
    if (v.size() == n) return true;
    error = opt + " wants " + std::to_string(n) + (n == 1 ? " number" : " numbers separated by commas");
    return false;
}

static bool WholeIn(double v, double lo, double hi) {
    return v >= lo && v <= hi && v == static_cast<double>(static_cast<int64_t>(v));
}

static bool Sheet(const std::u16string& name, double& w, double& h) {
    static const struct {
        const char16_t* name;
        double w, h;
    } sheets[] = {
        {u"A0", 1189, 841}, {u"A1", 841, 594}, {u"A2", 594, 420}, {u"A3", 420, 297}, {u"A4", 297, 210},
    };
    for (const auto& sh : sheets)
        if (name == sh.name) {
            w = sh.w;
            h = sh.h;
            return true;
        }
    return false;
}

// "--pN": the point's number N (1..99) in no; false when opt names no point.
static bool PointOption(const std::string& opt, int32_t& no, std::string& error) {
    if (opt.size() < 4 || opt.compare(0, 3, "--p") != 0) return false;
    const std::string digits = opt.substr(3);
    if (digits.find_first_not_of("0123456789") != std::string::npos) return false;
    no = digits.size() <= 2 && digits[0] != '0' ? std::stoi(digits) : 0;
    if (no < 1 || no > kMaxHostPoint) error = opt + ": the indicated points are numbered 1 to 99";
    return true;
}

static bool SetPoint(const std::string& opt, int32_t no, const std::vector<double>& v, THostState& s,
                     std::string& error) {
    if (!Want(v, 2, opt, error)) return false;
    if (!std::isfinite(v[0]) || !std::isfinite(v[1])) {
        error = opt + ": X and Y must be finite numbers";
        return false;
    }
    s.P[no] = {v[0], v[1]};
    return true;
}

// "--pick-circle N:X,Y,R", "--pick-arc N:X,Y,R,A,B[,FLATNESS[,TILT]]", "--pick-line
// N:X1,Y1,X2,Y2": the entity picked at point N (1..99), whose click is point N.
static bool SetPick(const std::string& opt, const std::u16string& val, THostState& s, std::set<int32_t>& picked,
                    std::string& error) {
    const size_t colon = val.find(u':');
    std::vector<double> no, v;
    if (colon == std::u16string::npos || !ParseNumbers(val.substr(0, colon), no) || no.size() != 1 ||
        !WholeIn(no[0], 1, kMaxHostPoint)) {
        error = opt + " wants N:NUMBERS, N the point picked at (1 to 99)";
        return false;
    }
    if (!ParseNumbers(val.substr(colon + 1), v)) {
        error = opt + ": not a number: " + Utf16ToUtf8(val.substr(colon + 1));
        return false;
    }
    THostPick pick;
    pick.Record = v;
    if (opt == "--pick-circle") {
        if (!Want(v, 3, opt + " N:X,Y,R", error)) return false;
        pick.Form = u"ci";
    } else if (opt == "--pick-arc") {
        if (v.size() < 5 || v.size() > 7) {
            error = opt + " wants N:X,Y,R,START,END[,FLATNESS[,TILT]]";
            return false;
        }
        if (v.size() < 6) pick.Record.push_back(1);
        if (pick.Record.size() < 7) pick.Record.push_back(0);
        pick.Form = u"ci";
    } else {
        if (!Want(v, 4, opt + " N:X1,Y1,X2,Y2", error)) return false;
        pick.Form = u"ln";
    }
    const int32_t n = static_cast<int32_t>(no[0]);
    if (!picked.insert(n).second) {
        error = opt + ": point " + std::to_string(n) + " is picked twice";
        return false;
    }
    s.Picks[n] = pick;
    return true;
}

// The host sends its points 1, 2, 3, ... without a gap, and only points 1 to 3 have
// a default: every point up to the count must be there, and none given beyond it.
static bool CheckPoints(const THostState& s, const std::set<int32_t>& given, std::string& error) {
    const int32_t n = SentPointCount(s);
    for (int32_t no : given)
        if (no > n) {
            error = "--p" + std::to_string(no) + " lies beyond --points " + std::to_string(n);
            return false;
        }
    for (const auto& [no, pick] : s.Picks)
        if (no > n) {
            error = "the entity picked at point " + std::to_string(no) + " lies beyond --points " + std::to_string(n);
            return false;
        }
    for (int32_t no = 1; no <= n; ++no)
        if (!s.P.count(no)) {
            error = "point " + std::to_string(no) + " has no default: give --p" + std::to_string(no) +
                    " X,Y (the host sends points 1 to " + std::to_string(n) + ")";
            return false;
        }
    return true;
}

// The options that take whole numbers in a range.
static bool SetWhole(const std::string& opt, const std::vector<double>& v, THostState& s, std::string& error) {
    struct {
        const char* name;
        int32_t* field;
        double lo, hi;
    } ints[] = {
        {"--text-type", &s.TextType, 0, 10},
        {"--lgroup", &s.LGrp, 0, 15},
        {"--layer", &s.Lay, 0, 15},
        {"--color", &s.Col, 0, 1000},
        {"--ltype", &s.Ltp, 0, 1000},
        {"--width", &s.Wid, 0, 30000},
        {"--points", &s.PointN, 1, kMaxHostPoint},
    };
    for (const auto& f : ints) {
        if (opt != f.name) continue;
        if (!Want(v, 1, opt, error)) return false;
        if (!WholeIn(v[0], f.lo, f.hi)) {
            error = opt + " wants a whole number from " + Num(f.lo) + " to " + Num(f.hi);
            return false;
        }
        *f.field = static_cast<int32_t>(v[0]);
        return true;
    }
    error = "unknown option " + opt;
    return false;
}

static bool SetScales(const std::string& opt, const std::vector<double>& v, THostState& s, std::string& error) {
    if (!Want(v, opt == "--scale" ? 1 : 16, opt, error)) return false;
    for (int32_t g = 0; g < 16; ++g) {
        double sc = v[v.size() == 1 ? 0 : static_cast<size_t>(g)];
        if (!(sc > 0)) {
            error = opt + ": a scale must be above 0";
            return false;
        }
        s.Scales[g] = sc;
    }
    return true;
}

// "--line X1,Y1,X2,Y2", "--circle X,Y,R", "--point X,Y": one selected entity as the host
// writes it. False when opt is none of them.
static bool SelectedEntity(const std::string& opt, const std::vector<double>& v, THostState& s, std::string& error) {
    static const struct {
        const char* name;
        size_t count;
        const char16_t* key;  // a line has no key: it starts with a blank
    } kinds[] = {{"--line", 4, u""}, {"--circle", 3, u"ci"}, {"--point", 2, u"pt"}};
    for (const auto& k : kinds) {
        if (opt != k.name) continue;
        if (!Want(v, k.count, opt, error)) return true;
        std::u16string line = k.key;
        for (double x : v) Put(line, FloatToText(x));
        s.Selected.push_back(line);
        return true;
    }
    return false;
}

// "--select FILE": entity lines as the host writes them (UTF-8 or the ANSI code page, by
// the file's mark), taken as they stand, blank lines left out.
static bool SelectFile(const std::u16string& file, THostState& s, std::string& error) {
    std::string bytes;
    if (!FilePresent(file) || !ReadWholeFile(file, bytes)) {
        error = "--select: cannot read " + Utf16ToUtf8(file);
        return false;
    }
    const std::u16string text = DecodeText(bytes);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of(u"\r\n", start);
        if (end == std::u16string::npos) end = text.size();
        const std::u16string line = text.substr(start, end - start);
        if (line.find_first_not_of(u" \t") != std::u16string::npos) s.Selected.push_back(line);
        start = end + 1;
    }
    return true;
}

std::string PreFileBytes(const TPreOptions& pre) {
    TDimState state;
    state.OverallRow.Checked = pre.OverallRow;
    state.OverallDistance.Text = pre.OverallDistance;
    state.RaiseNarrowTexts.Checked = pre.RaiseNarrowTexts;
    return EncodeUtf8Bom(PreText(pre.PaneOpen, state));
}

// One option with its value; given collects the points set.
static bool SetOption(const std::string& opt, const std::u16string& val, THostState& s, std::set<int32_t>& given,
                      std::set<int32_t>& picked, std::string& error) {
    if (opt == "--pick-circle" || opt == "--pick-arc" || opt == "--pick-line")
        return SetPick(opt, val, s, picked, error);
    if (opt == "--overall-row") {
        s.Pre.Write = s.Pre.OverallRow = true;
        s.Pre.OverallDistance = val;
        return true;
    }
    if (opt == "--exe") {
        s.Pre.Exe = val;
        return true;
    }
    if (opt == "--font") {
        s.Font = val;
        return true;
    }
    if (opt == "--drawing") {
        s.ZumenFile = val;
        return true;
    }
    if (opt == "--sheet" && Sheet(val, s.SheetW, s.SheetH)) return true;
    if (opt == "--select") return SelectFile(val, s, error);
    int32_t no = 0;
    if (PointOption(opt, no, error) && !error.empty()) return false;
    std::vector<double> v;
    if (!ParseNumbers(val, v)) {
        error = opt + ": not a number: " + Utf16ToUtf8(val);
        return false;
    }
    if (no > 0) {
        given.insert(no);
        return SetPoint(opt, no, v, s, error);
    }
    if (SelectedEntity(opt, v, s, error)) return error.empty();
    if (opt == "--angle") {
        if (!Want(v, 1, opt, error)) return false;
        s.Angle = v[0];
    } else if (opt == "--scale" || opt == "--scales") {
        return SetScales(opt, v, s, error);
    } else if (opt == "--sheet") {
        if (!Want(v, 2, opt + " (A0..A4 or W,H)", error)) return false;
        s.SheetW = v[0];
        s.SheetH = v[1];
    } else if (opt == "--free") {
        if (!Want(v, 4, opt + " (W,H,D,C)", error)) return false;
        s.Free = {v[0], v[1], v[2], static_cast<int32_t>(v[3])};
    } else {
        return SetWhole(opt, v, s, error);
    }
    return true;
}

bool ParsePrepareArgs(const std::vector<std::u16string>& args, THostState& s, std::string& error) {
    std::set<int32_t> given, picked;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string opt = Utf16ToUtf8(args[i]);
        if (opt == "--utf8") {
            s.Utf8 = true;
            continue;
        }
        if (opt == "--no-width") {
            s.SendWidth = false;
            continue;
        }
        if (opt == "--pane" || opt == "--raise-narrow") {
            s.Pre.Write = true;
            (opt == "--pane" ? s.Pre.PaneOpen : s.Pre.RaiseNarrowTexts) = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = opt.rfind("--", 0) == 0 ? opt + " wants a value" : "unknown argument " + opt;
            return false;
        }
        if (!SetOption(opt, args[++i], s, given, picked, error)) return false;
    }
    return CheckPoints(s, given, error);
}

int32_t CmdPrepare(const std::vector<std::u16string>& args) {
    if (args.empty()) {
        Complain("jwhost prepare: no folder given\n");
        return 2;
    }
    THostState s;
    std::string error;
    if (!ParsePrepareArgs(std::vector<std::u16string>(args.begin() + 1, args.end()), s, error)) {
        Complain("jwhost prepare: " + error + "\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(args[0]), ec);
    const std::u16string fn = JoinPath(args[0], u"JWC_TEMP.TXT");
    if (!ReplaceFileAtomically(fn, HostFileBytes(s))) {
        Complain("jwhost prepare: cannot write " + Utf16ToUtf8(fn) + "\n");
        return 1;
    }
    std::string points;
    for (const auto& [no, xy] : SentPoints(s)) {
        const auto pick = s.Picks.find(no);
        points += " (" + Num(xy[0]) + ", " + Num(xy[1]) + ")";
        if (pick != s.Picks.end())
            points += pick->second.Form == u"ln" ? " picking a line" : " picking a circle or arc";
    }
    Say("wrote " + Utf16ToUtf8(fn) + " (" + std::to_string(HostLines(s).size()) + " lines, " +
        (s.Utf8 ? "UTF-8 with byte-order mark" : "ANSI code page") + "): points" + points +
        ", scale 1:" + Num(s.Scales[s.LGrp]) + ", angle " + Num(s.Angle) +
        (s.Selected.empty() ? "" : ", " + std::to_string(s.Selected.size()) + " selected entity lines") + "\n");
    if (!s.Pre.Write) return 0;
    const std::u16string pre = JoinPath(args[0], s.Pre.Exe + u".pre");
    if (!ReplaceFileAtomically(pre, PreFileBytes(s.Pre))) {
        Complain("jwhost prepare: cannot write " + Utf16ToUtf8(pre) + "\n");
        return 1;
    }
    Say("wrote " + Utf16ToUtf8(pre) + ": pane " + (s.Pre.PaneOpen ? "open" : "closed") + ", overall row " +
        (s.Pre.OverallRow ? "at " + Utf16ToUtf8(s.Pre.OverallDistance) + " mm" : "off") + ", raised narrow texts " +
        (s.Pre.RaiseNarrowTexts ? "on" : "off") + "\n");
    return 0;
}
