// The settings file hdim.dat: what is written, what is read back, and what a broken or
// short file leaves.
#include <functional>

#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#endif

#include "DimPreFile.h"
#include "FormTestKit.h"

namespace {

class SettingsTest : public ::testing::Test {
   protected:
    void SetUp() override { form.SettingsFile = dir.File("hdim.dat").u16string(); }
    // Reads a settings file into a dialog whose text-type list is filled, as after showing.
    void Open(const std::string& bytes) {
        WriteBytes(dir.File("hdim.dat"), bytes);
        form.TextType.Items.assign(11, u"No1: W3 H3 D0");
        ReadSettingsFile(form.SettingsFile, form);
    }
    std::vector<std::string> SavedLines() {
        const std::string bytes = ReadBytes(dir.File("hdim.dat"));
        EXPECT_EQ(bytes.substr(0, 3), kUtf8Mark);
        return CrLfLines(bytes.substr(std::min<size_t>(3, bytes.size())));
    }
    TTempFolder dir;
    TFakeWindow window;
    TDimDialog form{&window};
};

// Every control at its design default, as after a missing or empty file.
// Settings 3 to 22 of a dialog in the settings file's order, as their lines would read.
std::vector<std::u16string> SettingsOf(const TDimState& f) {
    return {IntToText(f.StartMark.ItemIndex),
            IntToText(f.EndMark.ItemIndex),
            IntToText(f.TextType.ItemIndex),
            IntToText(f.Precision.ItemIndex),
            IntToText(f.Rounding.ItemIndex),
            f.MarkScale.Text,
            f.Prefix.Text,
            f.Suffix.Text,
            f.TextGap.Text,
            f.ExtGap.Text,
            f.ExtOver.Text,
            f.ArrowLength.Text,
            f.ArrowAngle.Text,
            f.ReverseOverrun.Text,
            IntToText(f.ZeroShow.ItemIndex),
            IntToText(f.Unit.ItemIndex),
            BoolToFlag(f.GroupThousands.Checked),
            BoolToFlag(f.AddUnit.Checked),
            BoolToFlag(f.FullWidth.Checked),
            BoolToFlag(f.AsDimEntity.Checked)};
}

// The dialog as designed, in that order (no text type chosen until the user picks one).
const std::vector<std::u16string> kDesignSettings = {u"0", u"0", u"-1", u"3", u"2", u"1", u"",  u"",  u"0.5", u"2",
                                                     u"2", u"3", u"15", u"2", u"0", u"0", u"0", u"0", u"0",   u"0"};

void ExpectDefaults(const TDimDialog& f, const char* where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(SettingsOf(f), kDesignSettings);
}

TEST_F(SettingsTest, WrittenAfterOkWithTheRunsHostValues) {
    // Layer group 2 at 1:2.5, axis angle 30; point 2 never sent, so it is written as 0 0.
    WriteBytes(dir.File("JWC_TEMP.TXT"), "hs 1 1 2.5 1 1 1 1 1 1 1 1 1 1 1 1 1\nlg2\nhk 30\nhp1 10 20\nhp3 -5.5 7\n");
    form.Show(dir.Exe());
    form.TextType.ItemIndex = 4;
    form.OkClick();
    form.Close();
    const std::vector<std::string> want = {"120", "80",  "0",  "0",  "4",  "3", "2", "1",    "",  "",  "0.5",
                                           "2",   "2",   "3",  "15", "2",  "0", "0", "0",    "0", "0", "0",
                                           "2",   "2.5", "30", "10", "20", "0", "0", "-5.5", "7"};
    ExpectLines(SavedLines(), want);
}

TEST_F(SettingsTest, RoundTrip) {
    form.Show(dir.Exe());
    form.Left = -40;
    form.Top = 1900;
    form.StartMark.ItemIndex = 11;
    form.EndMark.ItemIndex = 8;
    form.TextType.ItemIndex = 10;
    form.Precision.ItemIndex = 0;
    form.Rounding.ItemIndex = 1;
    form.MarkScale.Text = u"1.5";
    form.Prefix.Text = u"φ ";
    form.Suffix.Text = u"（参考）";
    form.TextGap.Text = u"-0.25";
    form.ExtGap.Text = u"";
    form.ExtOver.Text = u"abc";
    form.ArrowLength.Text = u"1000";
    form.ArrowAngle.Text = u"0123456789012345678901234567890123456789";  // longer than one may type
    form.ReverseOverrun.Text = u" 3";
    form.ZeroShow.ItemIndex = 1;
    form.Unit.ItemIndex = 1;
    form.GroupThousands.Checked = true;
    form.FullWidth.Checked = true;
    WriteSettingsFile(form.SettingsFile, form, form.JG.get());

    TDimDialog back(nullptr);
    back.Show(dir.Exe());
    EXPECT_EQ(back.Left, -40);
    EXPECT_EQ(back.Top, 1900);
    EXPECT_EQ(back.StartMark.ItemIndex, 11);
    EXPECT_EQ(back.EndMark.ItemIndex, 8);
    EXPECT_EQ(back.TextType.ItemIndex, 10);
    EXPECT_EQ(back.Precision.ItemIndex, 0);
    EXPECT_EQ(back.Rounding.ItemIndex, 1);
    EXPECT_EQ(back.MarkScale.Text, u"1.5");
    EXPECT_EQ(back.Prefix.Text, u"φ ");
    EXPECT_EQ(back.Suffix.Text, u"（参考）");
    EXPECT_EQ(back.TextGap.Text, u"-0.25");
    EXPECT_EQ(back.ExtGap.Text, u"");
    EXPECT_EQ(back.ExtOver.Text, u"abc");
    EXPECT_EQ(back.ArrowLength.Text, u"1000");
    EXPECT_EQ(back.ArrowAngle.Text, u"0123456789012345678901234567890123456789");
    EXPECT_EQ(back.ReverseOverrun.Text, u" 3");
    EXPECT_EQ(back.ZeroShow.ItemIndex, 1);
    EXPECT_EQ(back.Unit.ItemIndex, 1);
    EXPECT_TRUE(back.GroupThousands.Checked);
    EXPECT_FALSE(back.AddUnit.Checked);
    EXPECT_TRUE(back.FullWidth.Checked);
    EXPECT_FALSE(back.AsDimEntity.Checked);
}

TEST_F(SettingsTest, NoFileLeavesDefaultsAndPosition) {
    form.Left = 7;
    form.Top = 8;
    ReadSettingsFile(form.SettingsFile, form);
    EXPECT_EQ(form.Left, 50);
    EXPECT_EQ(form.Top, 50);
    ExpectDefaults(form, "no file");
}

TEST_F(SettingsTest, ShortFilesApplyWhatTheyHave) {
    struct {
        std::string bytes;
        int32_t fmx, fmy;
    } rows[] = {
        {"", 50, 50},
        {kUtf8Mark, 50, 50},
        {"100", 100, 50},
        {"100\r\n200", 100, 200},
        {"100\r\n200\r\n", 100, 200},
        {"abc\r\n-7\r\n", 0, -7},
    };
    for (const auto& r : rows) {
        TDimDialog f(nullptr);
        f.SettingsFile = form.SettingsFile;
        WriteBytes(dir.File("hdim.dat"), r.bytes);
        ReadSettingsFile(f.SettingsFile, f);
        EXPECT_EQ(f.Left, r.fmx) << "row " << &r - rows;
        EXPECT_EQ(f.Top, r.fmy) << "row " << &r - rows;
        ExpectDefaults(f, "short file");
    }
}

TEST_F(SettingsTest, PartOfTheListsApplied) {
    Open("1\r\n2\r\n5\r\n6\r\n");
    EXPECT_EQ(form.StartMark.ItemIndex, 5);
    EXPECT_EQ(form.EndMark.ItemIndex, 6);
    EXPECT_EQ(form.TextType.ItemIndex, -1);  // its design default: no selection
    EXPECT_EQ(form.Precision.ItemIndex, 3);
}

// Lines 1-22 of a file with every kind of odd value; each row replaces one line.
TEST_F(SettingsTest, ValuesOutOfRange) {
    const std::vector<std::string> base = {"50", "50", "0", "0",  "1", "3", "2", "1", "",  "",  "0.5",
                                           "2",  "2",  "3", "15", "2", "0", "0", "0", "0", "0", "0"};
    struct {
        size_t line;  // 1-based
        std::string value;
        std::function<int32_t(const TDimDialog&)> read;
        int32_t want;
    } rows[] = {
        {3, "-3", [](const TDimDialog& f) { return f.StartMark.ItemIndex; }, 0},
        {3, "11", [](const TDimDialog& f) { return f.StartMark.ItemIndex; }, 11},
        {3, "12", [](const TDimDialog& f) { return f.StartMark.ItemIndex; }, -1},
        {5, "12", [](const TDimDialog& f) { return f.TextType.ItemIndex; }, -1},
        {5, "10", [](const TDimDialog& f) { return f.TextType.ItemIndex; }, 10},
        {5, "-3", [](const TDimDialog& f) { return f.TextType.ItemIndex; }, 0},
        {5, "x", [](const TDimDialog& f) { return f.TextType.ItemIndex; }, 0},
        {6, "9", [](const TDimDialog& f) { return f.Precision.ItemIndex; }, -1},
        {6, "8", [](const TDimDialog& f) { return f.Precision.ItemIndex; }, 8},
        {7, "3", [](const TDimDialog& f) { return f.Rounding.ItemIndex; }, -1},
        {17, "5", [](const TDimDialog& f) { return f.ZeroShow.ItemIndex; }, 1},
        {17, "-1", [](const TDimDialog& f) { return f.ZeroShow.ItemIndex; }, 0},
        {18, "1", [](const TDimDialog& f) { return f.Unit.ItemIndex; }, 1},
        {18, "$7FFFFFFF", [](const TDimDialog& f) { return f.Unit.ItemIndex; }, 1},
        {19, "2", [](const TDimDialog& f) { return int32_t{f.GroupThousands.Checked}; }, 1},
        {19, "-1", [](const TDimDialog& f) { return int32_t{f.GroupThousands.Checked}; }, 1},
        {19, "yes", [](const TDimDialog& f) { return int32_t{f.GroupThousands.Checked}; }, 0},
        {19, "1.0", [](const TDimDialog& f) { return int32_t{f.GroupThousands.Checked}; }, 0},
        {22, "1", [](const TDimDialog& f) { return int32_t{f.AsDimEntity.Checked}; }, 1},
    };
    for (const auto& r : rows) {
        std::vector<std::string> lines = base;
        lines[r.line - 1] = r.value;
        std::string bytes;
        for (const std::string& l : lines) bytes += l + "\r\n";
        TDimDialog f(nullptr);
        f.SettingsFile = form.SettingsFile;
        f.TextType.Items.assign(11, u"x");
        f.GroupThousands.Checked = f.AsDimEntity.Checked = true;  // cleared before the value is applied
        WriteBytes(dir.File("hdim.dat"), bytes);
        ReadSettingsFile(f.SettingsFile, f);
        EXPECT_EQ(r.read(f), r.want) << "row " << &r - rows;
    }
}

TEST_F(SettingsTest, LineBreaksAndEmptyLines) {
    struct {
        std::string bytes;
    } rows[] = {
        {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n1\r\n7\r\n\r\n\r\nG\r\n"},
        {"1\n2\n3\n4\n5\n6\n1\n7\n\n\nG\n"},
        {"1\r2\r3\r4\r5\r6\r1\r7\r\r\rG"},
        {"1\r\n2\n3\r4\r\n5\n6\r1\n7\r\n\n\rG\r\n"},
    };
    for (const auto& r : rows) {
        TDimDialog f(nullptr);
        f.SettingsFile = form.SettingsFile;
        f.TextType.Items.assign(11, u"x");
        WriteBytes(dir.File("hdim.dat"), r.bytes);
        ReadSettingsFile(f.SettingsFile, f);
        EXPECT_EQ(f.Left, 1) << "row " << &r - rows;
        EXPECT_EQ(f.Top, 2) << "row " << &r - rows;
        EXPECT_EQ(f.Rounding.ItemIndex, 1) << "row " << &r - rows;
        EXPECT_EQ(f.MarkScale.Text, u"7") << "row " << &r - rows;
        EXPECT_EQ(f.Prefix.Text, u"") << "row " << &r - rows;
        EXPECT_EQ(f.Suffix.Text, u"") << "row " << &r - rows;
        EXPECT_EQ(f.TextGap.Text, u"G") << "row " << &r - rows;
        EXPECT_EQ(f.ExtGap.Text, u"2") << "row " << &r - rows;  // beyond the file: default
    }
}

TEST_F(SettingsTest, Encodings) {
    const std::string lines = "1\r\n2\r\n0\r\n0\r\n1\r\n3\r\n2\r\n1\r\n";
    struct {
        std::string bytes;
    } rows[] = {
        // No mark: the ANSI code page, 932 ("全長" and "（参考）").
        {lines + "\x91\x53\x92\xB7\r\n\x81\x69\x8E\x51\x8D\x6C\x81\x6A\r\n"},
        {kUtf8Mark + lines + "全長\r\n（参考）\r\n"},
    };
    for (const auto& r : rows) {
        TDimDialog f(nullptr);
        f.SettingsFile = form.SettingsFile;
        WriteBytes(dir.File("hdim.dat"), r.bytes);
        ReadSettingsFile(f.SettingsFile, f);
        EXPECT_EQ(f.Prefix.Text, u"全長") << "row " << &r - rows;
        EXPECT_EQ(f.Suffix.Text, u"（参考）") << "row " << &r - rows;
        EXPECT_EQ(f.Left, 1) << "row " << &r - rows;
    }
    // UTF-16 little-endian with its mark.
    const std::u16string text = u"3\r\n4\r\n0\r\n0\r\n1\r\n3\r\n2\r\n1\r\nφ\r\n";
    std::string utf16 = "\xFF\xFE";
    for (char16_t c : text) {
        utf16.push_back(static_cast<char>(c & 0xFF));
        utf16.push_back(static_cast<char>(c >> 8));
    }
    TDimDialog f(nullptr);
    f.SettingsFile = form.SettingsFile;
    WriteBytes(dir.File("hdim.dat"), utf16);
    ReadSettingsFile(f.SettingsFile, f);
    EXPECT_EQ(f.Left, 3);
    EXPECT_EQ(f.Prefix.Text, u"φ");
}

TEST_F(SettingsTest, WrittenInUtf8WithCrLfWhateverWasRead) {
    Open("1\n2\n0\n0\n1\n3\n2\n1\n\x91\x53\x92\xB7\n");
    WriteSettingsFile(form.SettingsFile, form, form.JG.get());
    const std::string bytes = ReadBytes(dir.File("hdim.dat"));
    ASSERT_GE(bytes.size(), 5u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    const std::vector<std::string> lines = SavedLines();
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines[8], "全長");
    // Lines 23 to 31 without a host file: layer group 0, scale 1, angle 0, points at 0.
    const std::vector<std::string> tail(lines.begin() + 22, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"0", "1", "0", "0", "0", "0", "0", "0", "0"}));
}

// A line break or other control character pasted into the prefix or suffix is written as
// a blank: the file keeps its 31 lines, and every later setting its own line.
TEST_F(SettingsTest, ControlCharactersWrittenAsBlanks) {
    struct {
        std::u16string prefix, suffix;
        std::string prefixLine, suffixLine;
    } rows[] = {
        {u"a\rb", u"c", "a b", "c"},         // a lone CR (pasted under Wine)
        {u"a\r\nb", u"\r\n", "a b", " "},    // a CR LF pair is one blank
        {u"a\nb", u"\n\r", "a b", "  "},     // LF CR is two breaks
        {u"\tx", u"y\t", " x", "y "},        // tab
        {u"\001", u"\033", " ", " "},        // Ctrl+A, Esc
        {u"\177z", u"z\u0085", " z", "z "},  // DEL, the C1 next line
        {u"全長\r", u"\r（参考）", "全長 ", " （参考）"},
    };
    const std::vector<std::string> later = {"7", "8", "9", "4", "20", "5", "1", "1", "1", "0", "1", "1",  // 11-22
                                            "0", "1", "0", "0", "0",  "0", "0", "0", "0"};                // 23-31
    for (const auto& r : rows) {
        SCOPED_TRACE("row " + std::to_string(&r - rows));
        TDimDialog f(nullptr);
        f.SettingsFile = form.SettingsFile;
        f.TextType.Items.assign(11, u"x");
        f.Prefix.Text = r.prefix;
        f.Suffix.Text = r.suffix;
        f.TextGap.Text = u"7";
        f.ExtGap.Text = u"8";
        f.ExtOver.Text = u"9";
        f.ArrowLength.Text = u"4";
        f.ArrowAngle.Text = u"20";
        f.ReverseOverrun.Text = u"5";
        f.ZeroShow.ItemIndex = f.Unit.ItemIndex = 1;
        f.GroupThousands.Checked = f.FullWidth.Checked = f.AsDimEntity.Checked = true;
        ASSERT_TRUE(WriteSettingsFile(f.SettingsFile, f, nullptr));

        const std::vector<std::string> lines = SavedLines();
        ASSERT_EQ(lines.size(), 31u);
        EXPECT_EQ(lines[8], r.prefixLine);
        EXPECT_EQ(lines[9], r.suffixLine);
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 10, lines.end()), later);

        TDimDialog back(nullptr);
        back.SettingsFile = f.SettingsFile;
        back.TextType.Items.assign(11, u"x");
        ReadSettingsFile(back.SettingsFile, back);
        EXPECT_EQ(back.Prefix.Text, Utf8ToUtf16(r.prefixLine));
        EXPECT_EQ(back.Suffix.Text, Utf8ToUtf16(r.suffixLine));
        EXPECT_EQ(back.TextGap.Text, u"7");
        EXPECT_EQ(back.ReverseOverrun.Text, u"5");
        EXPECT_EQ(back.Unit.ItemIndex, 1);
        EXPECT_TRUE(back.AsDimEntity.Checked);
    }
}

// The bytes of a literal, NULs included.
template <size_t N>
std::string Bytes(const char (&s)[N]) {
    return std::string(s, N - 1);
}

// Lines 1 to 16 as the dialog writes them, with line 9 (the prefix) to 11 (the text
// distance) given, in UTF-8 with the mark.
std::string WithFieldLines(const std::string& prefix, const std::string& suffix, const std::string& textGap) {
    return kUtf8Mark + "1\r\n2\r\n0\r\n0\r\n1\r\n3\r\n2\r\n1\r\n" + prefix + "\r\n" + suffix + "\r\n" + textGap +
           "\r\n2\r\n2\r\n3\r\n15\r\n2\r\n";
}

// A NUL, like every other control character, reaches the field as the blank it would be
// written as: the window would otherwise show the text cut at the NUL and OK save it so.
TEST_F(SettingsTest, ControlCharactersReadAsBlanks) {
    std::string utf16 = "\xFF\xFE";
    for (char16_t c : u"1\r\n2\r\n0\r\n0\r\n1\r\n3\r\n2\r\n1\r\n前\0中\r\n\t\r\n0\0.5\r\n")
        utf16 += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    utf16.resize(utf16.size() - 2);  // the literal's own NUL
    struct {
        const char* what;
        std::string bytes;
        std::u16string prefix, suffix, textGap;
    } rows[] = {
        {"NUL", WithFieldLines(Bytes("前\0中"), "", Bytes("0\0.5")), u"前 中", u"", u"0 .5"},
        {"NULs only", WithFieldLines(Bytes("\0\0"), Bytes("\0"), "0.5"), u"  ", u" ", u"0.5"},
        {"tab, Ctrl+A, DEL, C1",
         WithFieldLines("\ta\x01",
                        "\x7F"
                        "b\xC2\x85",
                        "0.5"),
         u" a ", u" b ", u"0.5"},
        {"code page 932", Bytes("1\r\n2\r\n0\r\n0\r\n1\r\n3\r\n2\r\n1\r\n\x91\x4F\0\x92\x86\r\n\x1B\r\n0\0.5\r\n"),
         u"前 中", u" ", u"0 .5"},
        {"UTF-16", utf16, u"前 中", u" ", u"0 .5"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        TFakeWindow box;
        TDimDialog f(&box);
        f.SettingsFile = form.SettingsFile;
        f.TextType.Items.assign(11, u"x");
        f.TextType.ItemIndex = 1;
        WriteBytes(dir.File("hdim.dat"), r.bytes);
        ReadSettingsFile(f.SettingsFile, f);
        EXPECT_EQ(f.Left, 1);
        EXPECT_EQ(f.Prefix.Text, r.prefix);
        EXPECT_EQ(f.Suffix.Text, r.suffix);
        EXPECT_EQ(f.TextGap.Text, r.textGap);
        EXPECT_EQ(f.ExtGap.Text, u"2");  // the line after them is still its own
        // A number with a blank inside is no number: OK names the field.
        f.OkClick();
        if (r.textGap == u"0 .5") {
            const std::vector<std::u16string> want = {u"message 寸法値と水平線との距離に数値を入力して下さい",
                                                      FocusEntry(TControlId::TextGap)};
            EXPECT_EQ(box.Log, want);
        } else {
            EXPECT_EQ(box.Log, std::vector<std::u16string>{u"close"});
        }
    }
}

// A line far longer than any the dialog writes keeps its setting as it was, and so does a
// line the reader's bound cuts; the others apply. A line is kept up to eight times the
// longest typing limit (32): 256 units.
TEST_F(SettingsTest, OverlongLinesKeepTheirSettings) {
    const std::string u256(256, 'u'), u257(257, 'u');
    std::string zen256;  // 256 units of three bytes each
    for (int k = 0; k < 256; ++k) zen256 += "全";
    std::string every;  // every line of lines 8 to 31 as long as a line is kept, in UTF-8
    for (int n = 8; n <= 31; ++n) every += zen256 + "\r\n";
    struct {
        const char* what;
        std::string bytes;
        std::u16string prefix, suffix;
        int32_t left;
        std::u16string textGap;
    } rows[] = {
        {"256 units", WithFieldLines(u256, "s", "1"), Utf8ToUtf16(u256), u"s", 1, u"1"},
        {"257 units", WithFieldLines(u257, "s", "1"), u"", u"s", 1, u"1"},
        {"256 units of three bytes", WithFieldLines(zen256, zen256, "1"), Utf8ToUtf16(zen256), Utf8ToUtf16(zen256), 1,
         u"1"},
        {"a line of 100,000 units: the rest beyond the bound", WithFieldLines(std::string(100000, 'x'), "s", "1"), u"",
         u"", 1, u"0.5"},
        {"the first line of 100,000 units", std::string(100000, '7') + "\r\n2\r\n", u"", u"", 50, u"0.5"},
        {"every line at the longest", kUtf8Mark + "1\r\n2\r\n0\r\n0\r\n1\r\n3\r\n2\r\n" + every, Utf8ToUtf16(zen256),
         Utf8ToUtf16(zen256), 1, Utf8ToUtf16(zen256)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        TDimDialog f(nullptr);
        f.SettingsFile = form.SettingsFile;
        WriteBytes(dir.File("hdim.dat"), r.bytes);
        ReadSettingsFile(f.SettingsFile, f);
        EXPECT_EQ(f.Left, r.left);
        EXPECT_EQ(f.Prefix.Text, r.prefix);
        EXPECT_EQ(f.Suffix.Text, r.suffix);
        EXPECT_EQ(f.TextGap.Text, r.textGap);
    }
}

// A huge settings file, ordinary lines and then a hole of a terabyte (a sparse file; 64
// GiB where the file system, or Wine, takes no larger), opens as a normal one: only as
// much is read as the file's lines can hold, so neither the time nor the memory follows
// the file's size. The pane's file likewise. Skipped where no such file can be made.
TEST_F(SettingsTest, AHugeFileIsReadOnlyAsFarAsItsLinesReach) {
    const fs::path dat = dir.File("hdim.dat"), pre = dir.File("hdim.pre");
    WriteBytes(dat, kUtf8Mark + "123\r\n45\r\n7\r\n");
    WriteBytes(pre, kUtf8Mark + "1\r\n");
    for (const fs::path& p : {dat, pre}) {
        std::error_code ec;
        for (unsigned shift : {40u, 36u}) {
            ec.clear();
            fs::resize_file(p, uintmax_t{1} << shift, ec);
            if (!ec) break;
        }
        if (ec) GTEST_SKIP() << "no sparse file of 64 GiB here: " << ec.message();
    }
    form.TextType.Items.assign(11, u"x");
    ReadSettingsFile(form.SettingsFile, form);
    EXPECT_EQ(form.Left, 123);
    EXPECT_EQ(form.Top, 45);
    EXPECT_EQ(form.StartMark.ItemIndex, 7);
    EXPECT_EQ(form.EndMark.ItemIndex, 0);  // its line runs into the hole: as designed
    EXPECT_EQ(form.MarkScale.Text, u"1");
    TDimState options;
    EXPECT_TRUE(ApplyPreText(ReadPreText(pre.u16string()), options));
}

#ifndef _WIN32
// A write that fails half-way must not cost the user the settings of the last run.
TEST_F(SettingsTest, FailedWriteKeepsThePreviousFile) {
    const std::string previous = kUtf8Mark + "300\r\n400\r\n";
    WriteBytes(dir.File("hdim.dat"), previous);
    form.Prefix.Text = std::u16string(200, u'x');

    // Files may grow to 16 bytes at most: the write fails with EFBIG, even for root.
    struct rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    WriteSettingsFile(form.SettingsFile, form, form.JG.get());
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(ReadBytes(dir.File("hdim.dat")), previous);
    size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path)) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1u);  // no temporary file left behind
}
#endif

TEST_F(SettingsTest, FolderThatDoesNotExist) {
    form.SettingsFile = dir.File("missing").append("hdim.dat").u16string();
    WriteSettingsFile(form.SettingsFile, form, form.JG.get());
    EXPECT_FALSE(Exists(dir.File("missing")));
    ReadSettingsFile(form.SettingsFile, form);
    EXPECT_EQ(form.Left, 50);
}

}  // namespace

namespace {

// Whether the file held a line for every setting, as a file the dialog wrote does: what a
// quick run (/q) takes as the user's own settings.
TEST(SettingsFileWhole, ALineForEverySettingOrNot) {
    std::string lines, lf;
    for (int n = 1; n <= 22; ++n) {
        lines += "0\r\n";
        lf += "1\n";
    }
    struct {
        const char* what;
        std::string bytes;  // empty: no file
        bool whole;
    } rows[] = {
        {"no file", "", false},
        {"22 lines, no host lines", lines, true},
        {"21 lines", lines.substr(3), false},
        {"22 lines ended by LF, with a mark", "\xEF\xBB\xBF" + lf, true},
        {"line 9 longer than any the dialog writes",
         lines.substr(0, 3 * 8) + std::string(5000, '1') + "\r\n" + lines.substr(3 * 9), false},
        {"a page of text", "<html>\r\n<body>\r\n</body>\r\n</html>\r\n", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        TTempFolder dir;
        if (!r.bytes.empty()) WriteBytes(dir.File("hdim.dat"), r.bytes);
        TDimState s;
        EXPECT_EQ(ReadSettingsFile(dir.File("hdim.dat").u16string(), s), r.whole);
    }
    TTempFolder dir;
    TDimDialog written(nullptr);
    ASSERT_TRUE(WriteSettingsFile(dir.File("hdim.dat").u16string(), written, nullptr));
    TDimState s;
    EXPECT_TRUE(ReadSettingsFile(dir.File("hdim.dat").u16string(), s)) << "as the dialog writes it";
}

}  // namespace
