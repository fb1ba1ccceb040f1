// The settings file beside the executable (hdim.dat): one value per line.
//   1-2    window left, top            integers
//   3-7    ComboBox1..ComboBox5        selected index
//   8-16   Edit1..Edit9                the text as typed
//   17-18  RadioGroup1, RadioGroup2    selected index
//   19-22  CheckBox1..CheckBox4        "1" or "0"
//   23-31  layer group, its scale, axis angle, indicated points 1-3: written, never read
// Written in UTF-8 with the mark, every line ended by CR LF.
#include <string>
#include <vector>

#include "Dimension.h"
#include "MyFunc.h"
#include "Unit1.h"

namespace {

// Splits at CR LF, a lone CR and a lone LF; a break at the very end adds no empty line.
std::vector<std::u16string> SplitLines(const std::u16string& text) {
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

// A negative index picks the first item; one beyond the items leaves no selection, so the
// OK check asks the user for it.
void SelectItem(TComboBox& box, int32_t index) {
    if (index < 0) index = 0;
    box.ItemIndex = index < static_cast<int32_t>(box.Items.size()) ? index : -1;
}

// A radio group always keeps a button: out-of-range indices go to the nearest one.
void SelectButton(TRadioGroup& group, int32_t index) {
    const int32_t last = static_cast<int32_t>(group.Items.size()) - 1;
    if (index > last) index = last;
    if (index < 0) index = last < 0 ? -1 : 0;
    group.ItemIndex = index;
}

}  // namespace

void TForm1::OpenDatFile() {
    Fmx = 50;
    Fmy = 50;
    if (!FilePresent(DatFile)) return;
    std::string bytes;
    if (!ReadWholeFile(DatFile, bytes)) return;
    const std::vector<std::u16string> lines = SplitLines(DecodeText(bytes));

    TComboBox* const boxes[] = {&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4, &ComboBox5};
    TEdit* const edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9};
    TRadioGroup* const groups[] = {&RadioGroup1, &RadioGroup2};
    TCheckBox* const checks[] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4};

    // A short file applies the lines it has; the rest keep their design defaults.
    const size_t count = lines.size();
    size_t n = 0;
    if (n >= count) return;
    Fmx = TextToInt(lines[n++]);
    if (n >= count) return;
    Fmy = TextToInt(lines[n++]);
    for (TComboBox* box : boxes) {
        if (n >= count) return;
        SelectItem(*box, TextToInt(lines[n++]));
    }
    for (TEdit* edit : edits) {
        if (n >= count) return;
        edit->Text = lines[n++];  // kept whole, even beyond what the user may type
    }
    for (TRadioGroup* group : groups) {
        if (n >= count) return;
        SelectButton(*group, TextToInt(lines[n++]));
    }
    for (TCheckBox* check : checks) {
        if (n >= count) return;
        check->Checked = false;
        check->Checked = TextToInt(lines[n++]) != 0;
    }
}

// Written beside the old file and swapped in at once: a full disk or a locked folder
// leaves the user's previous settings as they were.
void TForm1::SaveDatFile() {
    TJGdata defaults;
    const TJGdata& jg = JG ? *JG : defaults;
    auto ip = [&jg](size_t k) { return k < jg.IPoints.size() ? jg.IPoints[k] : TJwwIndPoint{}; };

    const std::u16string lines[] = {
        IntToText(Fmx),
        IntToText(Fmy),
        IntToText(ComboBox1.ItemIndex),
        IntToText(ComboBox2.ItemIndex),
        IntToText(ComboBox3.ItemIndex),
        IntToText(ComboBox4.ItemIndex),
        IntToText(ComboBox5.ItemIndex),
        Edit1.Text,
        Edit2.Text,
        Edit3.Text,
        Edit4.Text,
        Edit5.Text,
        Edit6.Text,
        Edit7.Text,
        Edit8.Text,
        Edit9.Text,
        IntToText(RadioGroup1.ItemIndex),
        IntToText(RadioGroup2.ItemIndex),
        BoolToFlag(CheckBox1.Checked),
        BoolToFlag(CheckBox2.Checked),
        BoolToFlag(CheckBox3.Checked),
        BoolToFlag(CheckBox4.Checked),
        IntToText(jg.CurLGrp),
        FloatToText(CurrentScale(jg)),
        FloatToText(jg.Jikukaku),
        FloatToText(ip(1).x),
        FloatToText(ip(1).y),
        FloatToText(ip(2).x),
        FloatToText(ip(2).y),
        FloatToText(ip(3).x),
        FloatToText(ip(3).y),
    };
    std::u16string text;
    for (const std::u16string& line : lines) {
        text += line;
        text += u"\r\n";
    }
    ReplaceFileAtomically(DatFile, EncodeUtf8Bom(text));
}
