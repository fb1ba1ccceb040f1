// The settings file beside the executable (hdim.dat): one value per line.
//   1-2    window left, top                                         integers
//   3-7    StartMark, EndMark, TextType, Precision, Rounding        selected index
//   8-16   MarkScale, Prefix, Suffix, TextGap, ExtGap, ExtOver,
//          ArrowLength, ArrowAngle, ReverseOverrun                  the text as typed, control
//                                                                   characters as blanks
//   17-18  ZeroShow, Unit                                           selected index
//   19-22  GroupThousands, AddUnit, FullWidth, AsDimEntity          "1" or "0"
//   23-31  layer group, its scale, axis angle, indicated points 1-3: written, never read
// Lines 3 to 22 follow the control table (DimControls.h). Written in UTF-8 with the
// mark, every line ended by CR LF. Read back only as far as 31 lines of the longest
// line kept can reach, so that a huge file opens as fast as a normal one: a line longer
// than that (no line the dialog writes), or one the bound cuts, keeps its setting as it
// was. A control character read into a text field is the blank it is written as.
// Beside it hdim.pre keeps what has no line here (DimPreFile.h), so that the settings
// file keeps its lines unchanged for every reader of it.
#include "DimSettingsFile.h"

#include <algorithm>
#include <vector>

#include "DimControls.h"
#include "Dimension.h"
#include "MyFunc.h"

namespace {

constexpr size_t kSettingsLines = 31;
// The longest line kept, in UTF-16 units: far beyond the longest text a field lets the
// user type, as a file edited by hand may hold more.
size_t LongestSettingsLine() {
    int longest = 0;
    for (const TControlDef& d : DimControls()) longest = std::max(longest, d.MaxLength);
    return 8 * static_cast<size_t>(longest);
}

// The most bytes the file's lines can take if none is longer: 3 bytes a unit (UTF-8), 4 a
// line break (UTF-16), and the mark.
size_t SettingsFileBytes() { return 3 + kSettingsLines * (3 * LongestSettingsLine() + 4); }

}  // namespace

// Splits at CR LF, a lone CR and a lone LF; a break at the very end adds no empty line.
std::vector<std::u16string> SplitSettingsLines(const std::u16string& text) {
    std::vector<std::u16string> lines;
    std::u16string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.push_back(line);
            line.clear();
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else {
            line.push_back(c);
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

namespace {

// The rows of the table that keep a line, in line order.
std::vector<const TControlDef*> KeptControls() {
    std::vector<const TControlDef*> kept(kLastControlLine + 1, nullptr);
    for (const TControlDef& d : DimControls())
        if (d.SettingsLine >= kFirstControlLine && d.SettingsLine <= kLastControlLine) kept[d.SettingsLine] = &d;
    return kept;
}

// One line into its setting.
struct TReadLine {
    const std::u16string& Line;
    TDimState& State;
    void operator()(std::monostate) const {}
    // A negative index picks the first item; one beyond the items leaves no selection,
    // so that the OK check asks the user for it.
    void operator()(TComboBox TDimState::*field) const {
        TComboBox& box = State.*field;
        const int32_t index = std::max(TextToInt(Line), 0);
        box.ItemIndex = index < static_cast<int32_t>(box.Items.size()) ? index : -1;
    }
    // Whole, even beyond the typing limit; a NUL or other control character as the blank it
    // would be written as (the window would cut the text at a NUL and OK save it so).
    void operator()(TEdit TDimState::*field) const { (State.*field).Text = BlankControls(Line); }
    void operator()(TCheckBox TDimState::*field) const { (State.*field).Checked = TextToInt(Line) != 0; }
    // A radio group always keeps a button: out-of-range indices go to the nearest one.
    void operator()(TRadioGroup TDimState::*field) const {
        TRadioGroup& group = State.*field;
        const int32_t last = static_cast<int32_t>(group.Items.size()) - 1;
        int32_t index = std::min(TextToInt(Line), last);
        if (index < 0) index = last < 0 ? -1 : 0;
        group.ItemIndex = index;
    }
};

// One setting as its line.
struct TWriteLine {
    const TDimState& State;
    std::u16string operator()(std::monostate) const { return u""; }
    std::u16string operator()(TComboBox TDimState::*field) const { return IntToText((State.*field).ItemIndex); }
    // A line break or other control character pasted into a field would split its line
    // and move every later setting: written as a blank.
    std::u16string operator()(TEdit TDimState::*field) const { return BlankControls((State.*field).Text); }
    std::u16string operator()(TCheckBox TDimState::*field) const { return BoolToFlag((State.*field).Checked); }
    std::u16string operator()(TRadioGroup TDimState::*field) const { return IntToText((State.*field).ItemIndex); }
};

// Lines 23 to 31: what the host handed over, for whoever reads the file.
void AppendHostLines(std::vector<std::u16string>& lines, const TJGdata& jg) {
    auto ip = [&jg](size_t k) { return k < jg.IPoints.size() ? jg.IPoints[k] : TJwwIndPoint{}; };
    lines.push_back(IntToText(jg.CurLGrp));
    lines.push_back(FloatToText(CurrentScale(jg)));
    lines.push_back(FloatToText(jg.Jikukaku));
    for (size_t k = 1; k <= 3; ++k) {
        lines.push_back(FloatToText(ip(k).x));
        lines.push_back(FloatToText(ip(k).y));
    }
}

// The lines at the file's start, as far as the bound reaches: a line the bound cuts is
// left out (a number cut short would be another number).
std::vector<std::u16string> HeadLines(const std::u16string& file) {
    const size_t bound = SettingsFileBytes();
    std::string bytes;
    if (!FilePresent(file) || !ReadFileHead(file, bound + 1, bytes)) return {};
    const bool cut = bytes.size() > bound;
    if (cut) bytes.resize(bound);
    std::u16string text = DecodeText(bytes);
    if (cut) text.resize(text.find_last_of(u"\r\n") + 1);  // npos + 1: nothing
    return SplitSettingsLines(text);
}

}  // namespace

bool ReadSettingsFile(const std::u16string& file, TDimState& s) {
    s.Left = s.Top = kDefaultWindowPlace;
    const std::vector<std::u16string> lines = HeadLines(file);
    // A short file applies the lines it has; the rest keep what they had, as does a line
    // too long to be one the dialog wrote.
    const size_t longest = LongestSettingsLine();
    auto has = [&](int n) { return static_cast<size_t>(n) <= lines.size() && lines[n - 1].size() <= longest; };
    if (has(1)) s.Left = TextToInt(lines[0]);
    if (has(2)) s.Top = TextToInt(lines[1]);
    const std::vector<const TControlDef*> kept = KeptControls();
    bool whole = has(1) && has(2);
    for (int n = kFirstControlLine; n <= kLastControlLine; ++n) {
        whole = whole && has(n);
        if (kept[n] && has(n)) std::visit(TReadLine{lines[n - 1], s}, kept[n]->Field);
    }
    return whole;
}

// Written beside the old file and swapped in at once: a full disk or a locked folder
// leaves the user's previous settings as they were.
bool WriteSettingsFile(const std::u16string& file, const TDimState& s, const TJGdata* host) {
    std::vector<std::u16string> lines = {IntToText(s.Left), IntToText(s.Top)};
    const std::vector<const TControlDef*> kept = KeptControls();
    for (int n = kFirstControlLine; n <= kLastControlLine; ++n)
        lines.push_back(kept[n] ? std::visit(TWriteLine{s}, kept[n]->Field) : u"");
    if (host)
        AppendHostLines(lines, *host);
    else
        AppendHostLines(lines, TJGdata{});
    std::u16string text;
    for (const std::u16string& line : lines) {
        text += line;
        text += u"\r\n";
    }
    return ReplaceFileAtomically(file, EncodeUtf8Bom(text));
}
