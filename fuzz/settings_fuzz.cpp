// Fuzzes the settings-file reader: arbitrary bytes as hdim.dat beside a fake
// executable, read by Show as at every start. The controls must stay in
// range, and what was read must survive a save and a second read unchanged
// (a control character in a field as the blank it is written as).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "DimDialog.h"
#include "QuietWindow.h"
#include "DimSettingsFile.h"
#include "MyFunc.h"

namespace {

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "settings reader broke an invariant: %s\n", what);
    std::abort();
}

std::string gDir;  // a private folder standing in for the executable's

bool WriteBytes(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

bool HasLoneSurrogate(const std::u16string& s) {
    for (size_t i = 0; i < s.size(); ++i) {
        const char16_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF)
            ++i;
        else if (c >= 0xD800 && c <= 0xDFFF)
            return true;
    }
    return false;
}

void CheckCombo(const TComboBox& box) {
    Check(!box.Items.empty(), "a list lost its items");
    Check(box.ItemIndex >= -1 && box.ItemIndex < static_cast<int32_t>(box.Items.size()),
          "list selection beyond its items");
}

void CheckRadio(const TRadioGroup& group) {
    Check(group.ItemIndex >= 0 && group.ItemIndex < static_cast<int32_t>(group.Items.size()),
          "radio group without a valid button");
}

void CheckEdit(const TEdit& edit) {
    for (char16_t c : edit.Text) Check(c != u'\r' && c != u'\n', "an edit holds a line break");
}

// A list with no selection is stored as -1 and comes back as its first item.
int32_t Reloaded(int32_t index) { return index < 0 ? 0 : index; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string templ = std::string(base) + "/hdim-fuzz-XXXXXX";
    if (!mkdtemp(templ.data())) std::abort();
    gDir = templ + "/";
    std::atexit([] { std::filesystem::remove_all(gDir); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string exe = gDir + "hdim.exe";
    const std::string dat = gDir + "hdim.dat";
    if (!WriteBytes(dat, data, size)) std::abort();

    TQuietWindow window;
    TDimDialog first(&window);
    first.Show(Utf8ToUtf16(exe));
    Check(first.SettingsFile == Utf8ToUtf16(dat), "settings file is not beside the executable");
    for (const TComboBox* box : {&first.StartMark, &first.EndMark, &first.TextType, &first.Precision, &first.Rounding})
        CheckCombo(*box);
    CheckRadio(first.ZeroShow);
    CheckRadio(first.Unit);
    const TEdit* edits1[] = {&first.MarkScale,   &first.Prefix,     &first.Suffix,
                             &first.TextGap,     &first.ExtGap,     &first.ExtOver,
                             &first.ArrowLength, &first.ArrowAngle, &first.ReverseOverrun};
    for (const TEdit* e : edits1) CheckEdit(*e);

    // What the user had must come back on the next start.
    WriteSettingsFile(first.SettingsFile, first, first.JG.get());
    TDimDialog second(&window);
    second.Show(Utf8ToUtf16(exe));
    Check(second.Left == first.Left && second.Top == first.Top, "window position lost");
    const TComboBox* boxes1[] = {&first.StartMark, &first.EndMark, &first.TextType, &first.Precision, &first.Rounding};
    const TComboBox* boxes2[] = {&second.StartMark, &second.EndMark, &second.TextType, &second.Precision,
                                 &second.Rounding};
    for (int i = 0; i < 5; ++i) Check(boxes2[i]->ItemIndex == Reloaded(boxes1[i]->ItemIndex), "list selection lost");
    const TEdit* edits2[] = {&second.MarkScale,   &second.Prefix,     &second.Suffix,
                             &second.TextGap,     &second.ExtGap,     &second.ExtOver,
                             &second.ArrowLength, &second.ArrowAngle, &second.ReverseOverrun};
    for (int i = 0; i < 9; ++i)
        if (!HasLoneSurrogate(edits1[i]->Text))  // a control character comes back as the blank it was written as
            Check(edits2[i]->Text == BlankControls(edits1[i]->Text), "edit text lost");
    Check(second.ZeroShow.ItemIndex == first.ZeroShow.ItemIndex && second.Unit.ItemIndex == first.Unit.ItemIndex,
          "radio selection lost");
    Check(second.GroupThousands.Checked == first.GroupThousands.Checked &&
              second.AddUnit.Checked == first.AddUnit.Checked && second.FullWidth.Checked == first.FullWidth.Checked &&
              second.AsDimEntity.Checked == first.AsDimEntity.Checked,
          "check box lost");
    return 0;
}
