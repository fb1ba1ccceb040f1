// NAME.pre, one value a line, UTF-8 (a mark allowed), CR LF written, LF read too:
//   1    the preview pane: "1" open, "0" closed
//   2    OverallRow: "1" on
//   3    OverallDistance as typed; empty or no number: the design default (8)
//   4    RaiseNarrowTexts: "1" on
// Lines 2 to 4 follow the control table (DimControls.h, PreLine). While every option is at
// its default only line 1 is written, the file a run before these options wrote.
#include "DimPreFile.h"

#include <algorithm>
#include <vector>

#include "DimControls.h"
#include "DimSettingsFile.h"
#include "MyFunc.h"

namespace {

// The file holds a few short lines: a huge one is read no further than this, a line the
// bound cuts left out (a number cut short would be another number).
constexpr size_t kPreFileBytes = 4096;

// One line into its option; nullptr where the file has no such line.
struct TReadPreLine {
    const std::u16string* Line;
    const TControlDef& Def;
    TDimState& State;
    void operator()(TCheckBox TDimState::*field) const { (State.*field).Checked = Line && TextToInt(*Line) != 0; }
    // The field shows what it stands for: the default rather than a text OK would refuse.
    void operator()(TEdit TDimState::*field) const {
        double value = 0;
        const bool number = Line && !StripSpaces(*Line).empty() && FieldToFloat(*Line, value);
        (State.*field).Text = number ? *Line : Def.Text;
    }
    template <class TField>
    void operator()(TField) const {}
};

// One option as its line.
struct TPreLineOf {
    const TDimState& State;
    std::u16string operator()(TCheckBox TDimState::*field) const { return BoolToFlag((State.*field).Checked); }
    std::u16string operator()(TEdit TDimState::*field) const { return BlankControls((State.*field).Text); }
    template <class TField>
    std::u16string operator()(TField) const {
        return u"";
    }
};

// The rows of the table that keep a line of NAME.pre, in line order.
std::vector<const TControlDef*> PreControls() {
    std::vector<const TControlDef*> kept;
    for (const TControlDef& d : DimControls())
        if (d.PreLine > 1) kept.push_back(&d);
    std::sort(kept.begin(), kept.end(), [](auto* a, auto* b) { return a->PreLine < b->PreLine; });
    return kept;
}

}  // namespace

// UTF-8 with or without its mark; a UTF-16 mark is honoured too.
std::u16string ReadPreText(const std::u16string& file) {
    std::string bytes;
    if (!FilePresent(file) || !ReadFileHead(file, kPreFileBytes + 1, bytes)) return u"";
    const bool cut = bytes.size() > kPreFileBytes;
    if (cut) bytes.resize(kPreFileBytes);
    size_t mark = 0;
    TTextEncoding encoding = TextEncodingOf(bytes.data(), bytes.size(), &mark);
    if (encoding == TTextEncoding::Ansi) encoding = TTextEncoding::Utf8Bom;
    std::u16string text;
    DecodeTextInto(bytes.data() + mark, bytes.size() - mark, encoding, text);
    if (cut) text.resize(text.find_last_of(u"\r\n") + 1);  // npos + 1: nothing
    return text;
}

bool ApplyPreText(const std::u16string& text, TDimState& s) {
    const std::vector<std::u16string> lines = SplitSettingsLines(text);
    auto line = [&lines](int n) { return static_cast<size_t>(n) <= lines.size() ? &lines[n - 1] : nullptr; };
    for (const TControlDef* d : PreControls()) std::visit(TReadPreLine{line(d->PreLine), *d, s}, d->Field);
    return line(1) && TextToInt(*line(1)) != 0;
}

std::u16string PreText(bool paneOpen, const TDimState& s) {
    const TDimState defaults;
    std::u16string options;
    bool changed = false;
    for (const TControlDef* d : PreControls()) {
        const std::u16string line = std::visit(TPreLineOf{s}, d->Field);
        changed = changed || line != std::visit(TPreLineOf{defaults}, d->Field);
        options += line + u"\r\n";
    }
    return BoolToFlag(paneOpen) + u"\r\n" + (changed ? options : u"");
}

bool WritePreFile(const std::u16string& file, bool paneOpen, const TDimState& s) {
    return ReplaceFileAtomically(file, EncodeUtf8Bom(PreText(paneOpen, s)));
}
