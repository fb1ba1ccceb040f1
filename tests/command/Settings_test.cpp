// The settings file hdim.dat: what is written, what is read back, and what a broken or
// short file leaves.
#include <functional>

#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#endif

#include "FormTestKit.h"

namespace {

class SettingsTest : public ::testing::Test {
   protected:
    // Points the form at hdim.dat in this test's temporary folder, so OpenDatFile and SaveDatFile
    // never touch another file. Tests that build their own TForm1 copy this path from
    // form.DatFile.
    void SetUp() override { form.DatFile = dir.File("hdim.dat").u16string(); }
    // Reads a settings file into a dialog whose text-type list is filled, as after showing.
    void Open(const std::string& bytes) {
        WriteBytes(dir.File("hdim.dat"), bytes);
        form.ComboBox3.Items.assign(11, u"No1: W3 H3 D0");
        form.OpenDatFile();
    }
    // Checks that the written file starts with the UTF-8 mark, then splits the rest at CR LF. The
    // min keeps substr from throwing when the file is shorter than the mark, so a failed mark
    // check still yields a short list.
    std::vector<std::string> SavedLines() {
        const std::string bytes = ReadBytes(dir.File("hdim.dat"));
        EXPECT_EQ(bytes.substr(0, 3), kUtf8Mark);
        return CrLfLines(bytes.substr(std::min<size_t>(3, bytes.size())));
    }
    TTempFolder dir;
    TFakeWindow window;
    TForm1 form{&window};
};

// Every control at its design default, as after a missing or empty file.
void ExpectDefaults(const TForm1& f, const char* where) {
    // Labels each failure below with the caller's case, since several tests use this helper.
    SCOPED_TRACE(where);
    // A fresh form with no window holds the design defaults, so these checks stay right if a
    // default changes. Fmx, Fmy, CheckBox2 and CheckBox3 are not compared here.
    TForm1 d(nullptr);
    EXPECT_EQ(f.ComboBox1.ItemIndex, d.ComboBox1.ItemIndex);
    EXPECT_EQ(f.ComboBox2.ItemIndex, d.ComboBox2.ItemIndex);
    EXPECT_EQ(f.ComboBox3.ItemIndex, d.ComboBox3.ItemIndex);
    EXPECT_EQ(f.ComboBox4.ItemIndex, d.ComboBox4.ItemIndex);
    EXPECT_EQ(f.ComboBox5.ItemIndex, d.ComboBox5.ItemIndex);
    EXPECT_EQ(f.Edit1.Text, d.Edit1.Text);
    EXPECT_EQ(f.Edit2.Text, d.Edit2.Text);
    EXPECT_EQ(f.Edit3.Text, d.Edit3.Text);
    EXPECT_EQ(f.Edit4.Text, d.Edit4.Text);
    EXPECT_EQ(f.Edit5.Text, d.Edit5.Text);
    EXPECT_EQ(f.Edit6.Text, d.Edit6.Text);
    EXPECT_EQ(f.Edit7.Text, d.Edit7.Text);
    EXPECT_EQ(f.Edit8.Text, d.Edit8.Text);
    EXPECT_EQ(f.Edit9.Text, d.Edit9.Text);
    EXPECT_EQ(f.RadioGroup1.ItemIndex, d.RadioGroup1.ItemIndex);
    EXPECT_EQ(f.RadioGroup2.ItemIndex, d.RadioGroup2.ItemIndex);
    EXPECT_EQ(f.CheckBox1.Checked, d.CheckBox1.Checked);
    EXPECT_EQ(f.CheckBox4.Checked, d.CheckBox4.Checked);
}

// The second and third numbers of the hs line and the lg2 line give the stored scale: lg2 selects
// the hs entry at index 2, which is 2.5.
TEST_F(SettingsTest, WrittenAfterOkWithTheRunsHostValues) {
    // Layer group 2 at 1:2.5, axis angle 30; point 2 never sent, so it is written as 0 0.
    WriteBytes(dir.File("JWC_TEMP.TXT"), "hs 1 1 2.5 1 1 1 1 1 1 1 1 1 1 1 1 1\nlg2\nhk 30\nhp1 10 20\nhp3 -5.5 7\n");
    // FormShow reads JWC_TEMP.TXT beside the executable path in the temporary folder. With no
    // hdim.dat there, every control keeps its design default.
    form.FormShow(dir.Exe());
    form.ComboBox3.ItemIndex = 4;
    form.Button1Click();
    // The settings are written here on close, after an accepted OK. CancelWritesNothing shows that
    // closing after Cancel writes nothing.
    form.FormClose();
    const std::vector<std::string> want = {"120", "80",  "0",  "0",  "4",  "3", "2", "1",    "",  "",  "0.5",
                                           "2",   "2",   "3",  "15", "2",  "0", "0", "0",    "0", "0", "0",
                                           "2",   "2.5", "30", "10", "20", "0", "0", "-5.5", "7"};
    ExpectLines(SavedLines(), want);
}

// Uses values at the edges. Index 11 is the last of the 12 end marks and 10 the last of the 11
// text types. Edit2 has a trailing space and Edit9 a leading one, so text must be stored
// unstripped. Edit5 is empty, so an empty line must count as a value and not as the end of the
// file.
TEST_F(SettingsTest, RoundTrip) {
    form.FormShow(dir.Exe());
    form.Fmx = -40;
    form.Fmy = 1900;
    form.ComboBox1.ItemIndex = 11;
    form.ComboBox2.ItemIndex = 8;
    form.ComboBox3.ItemIndex = 10;
    form.ComboBox4.ItemIndex = 0;
    form.ComboBox5.ItemIndex = 1;
    form.Edit1.Text = u"1.5";
    form.Edit2.Text = u"φ ";
    form.Edit3.Text = u"（参考）";
    form.Edit4.Text = u"-0.25";
    form.Edit5.Text = u"";
    form.Edit6.Text = u"abc";
    form.Edit7.Text = u"1000";
    form.Edit8.Text = u"0123456789012345678901234567890123456789";  // longer than one may type
    form.Edit9.Text = u" 3";
    form.RadioGroup1.ItemIndex = 1;
    form.RadioGroup2.ItemIndex = 1;
    form.CheckBox1.Checked = true;
    form.CheckBox3.Checked = true;
    form.SaveDatFile();

    // This form has no window. FormShow finds hdim.dat beside the same executable path and builds
    // the 11-entry text-type list even without a host file, so index 10 can be applied.
    TForm1 back(nullptr);
    back.FormShow(dir.Exe());
    EXPECT_EQ(back.Fmx, -40);
    EXPECT_EQ(back.Fmy, 1900);
    EXPECT_EQ(back.ComboBox1.ItemIndex, 11);
    EXPECT_EQ(back.ComboBox2.ItemIndex, 8);
    EXPECT_EQ(back.ComboBox3.ItemIndex, 10);
    EXPECT_EQ(back.ComboBox4.ItemIndex, 0);
    EXPECT_EQ(back.ComboBox5.ItemIndex, 1);
    EXPECT_EQ(back.Edit1.Text, u"1.5");
    EXPECT_EQ(back.Edit2.Text, u"φ ");
    EXPECT_EQ(back.Edit3.Text, u"（参考）");
    EXPECT_EQ(back.Edit4.Text, u"-0.25");
    EXPECT_EQ(back.Edit5.Text, u"");
    EXPECT_EQ(back.Edit6.Text, u"abc");
    EXPECT_EQ(back.Edit7.Text, u"1000");
    EXPECT_EQ(back.Edit8.Text, u"0123456789012345678901234567890123456789");
    EXPECT_EQ(back.Edit9.Text, u" 3");
    EXPECT_EQ(back.RadioGroup1.ItemIndex, 1);
    EXPECT_EQ(back.RadioGroup2.ItemIndex, 1);
    EXPECT_TRUE(back.CheckBox1.Checked);
    // CheckBox2 and CheckBox4 were left unchecked, which shows each box keeps its own stored
    // state.
    EXPECT_FALSE(back.CheckBox2.Checked);
    EXPECT_TRUE(back.CheckBox3.Checked);
    EXPECT_FALSE(back.CheckBox4.Checked);
}

TEST_F(SettingsTest, NoFileLeavesDefaultsAndPosition) {
    // Starts from 7 and 8, so reading 50 and 50 proves a missing file resets the position rather
    // than leaving it as it was.
    form.Fmx = 7;
    form.Fmy = 8;
    form.OpenDatFile();
    EXPECT_EQ(form.Fmx, 50);
    EXPECT_EQ(form.Fmy, 50);
    ExpectDefaults(form, "no file");
}

// Each row shows that the reader uses whatever leading lines exist. An empty file, or one holding
// only the mark, gives 50 50. One line sets only Fmx. A line that is not a number reads as 0, as
// "abc" gives Fmx 0. A final CR LF adds no empty third line that would change a control.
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
        // Uses a new form for each row, so a value applied by an earlier row cannot carry over.
        TForm1 f(nullptr);
        f.DatFile = form.DatFile;
        WriteBytes(dir.File("hdim.dat"), r.bytes);
        f.OpenDatFile();
        // &r - rows is the row's index, printed so a failure names its row.
        EXPECT_EQ(f.Fmx, r.fmx) << "row " << &r - rows;
        EXPECT_EQ(f.Fmy, r.fmy) << "row " << &r - rows;
        ExpectDefaults(f, "short file");
    }
}

TEST_F(SettingsTest, PartOfTheListsApplied) {
    Open("1\r\n2\r\n5\r\n6\r\n");
    EXPECT_EQ(form.ComboBox1.ItemIndex, 5);
    EXPECT_EQ(form.ComboBox2.ItemIndex, 6);
    EXPECT_EQ(form.ComboBox3.ItemIndex, -1);  // its design default: no selection
    EXPECT_EQ(form.ComboBox4.ItemIndex, 3);
}

// Lines 1-22 of a file with every kind of odd value; each row replaces one line.
TEST_F(SettingsTest, ValuesOutOfRange) {
    const std::vector<std::string> base = {"50", "50", "0", "0",  "1", "3", "2", "1", "",  "",  "0.5",
                                           "2",  "2",  "3", "15", "2", "0", "0", "0", "0", "0", "0"};
    // The rows show two different rules. A list index above the last item reads as -1: 12 for the
    // 12 marks, 9 for the 9 precisions, 3 for the 3 roundings. A negative or non-numeric value
    // reads as 0. A radio group keeps its index within 0 and 1. A check box is checked for any
    // nonzero integer, while "yes" and "1.0" leave it unchecked.
    struct {
        size_t line;  // 1-based
        std::string value;
        // Returns the tested control's state as an integer, so list indexes and check boxes share
        // one table.
        std::function<int32_t(const TForm1&)> read;
        int32_t want;
    } rows[] = {
        {3, "-3", [](const TForm1& f) { return f.ComboBox1.ItemIndex; }, 0},
        {3, "11", [](const TForm1& f) { return f.ComboBox1.ItemIndex; }, 11},
        {3, "12", [](const TForm1& f) { return f.ComboBox1.ItemIndex; }, -1},
        {5, "12", [](const TForm1& f) { return f.ComboBox3.ItemIndex; }, -1},
        {5, "10", [](const TForm1& f) { return f.ComboBox3.ItemIndex; }, 10},
        {5, "-3", [](const TForm1& f) { return f.ComboBox3.ItemIndex; }, 0},
        {5, "x", [](const TForm1& f) { return f.ComboBox3.ItemIndex; }, 0},
        {6, "9", [](const TForm1& f) { return f.ComboBox4.ItemIndex; }, -1},
        {6, "8", [](const TForm1& f) { return f.ComboBox4.ItemIndex; }, 8},
        {7, "3", [](const TForm1& f) { return f.ComboBox5.ItemIndex; }, -1},
        {17, "5", [](const TForm1& f) { return f.RadioGroup1.ItemIndex; }, 1},
        {17, "-1", [](const TForm1& f) { return f.RadioGroup1.ItemIndex; }, 0},
        {18, "1", [](const TForm1& f) { return f.RadioGroup2.ItemIndex; }, 1},
        {18, "$7FFFFFFF", [](const TForm1& f) { return f.RadioGroup2.ItemIndex; }, 1},
        {19, "2", [](const TForm1& f) { return int32_t{f.CheckBox1.Checked}; }, 1},
        {19, "-1", [](const TForm1& f) { return int32_t{f.CheckBox1.Checked}; }, 1},
        {19, "yes", [](const TForm1& f) { return int32_t{f.CheckBox1.Checked}; }, 0},
        {19, "1.0", [](const TForm1& f) { return int32_t{f.CheckBox1.Checked}; }, 0},
        {22, "1", [](const TForm1& f) { return int32_t{f.CheckBox4.Checked}; }, 1},
    };
    for (const auto& r : rows) {
        std::vector<std::string> lines = base;
        // r.line is 1-based, so the line it replaces sits at index r.line - 1.
        lines[r.line - 1] = r.value;
        std::string bytes;
        for (const std::string& l : lines) bytes += l + "\r\n";
        TForm1 f(nullptr);
        f.DatFile = form.DatFile;
        f.ComboBox3.Items.assign(11, u"x");
        // The "yes" and "1.0" rows expect 0, and a box that started unchecked would give 0 even if
        // the line were skipped.
        f.CheckBox1.Checked = f.CheckBox4.Checked = true;  // cleared before the value is applied
        WriteBytes(dir.File("hdim.dat"), bytes);
        f.OpenDatFile();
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
        TForm1 f(nullptr);
        f.DatFile = form.DatFile;
        f.ComboBox3.Items.assign(11, u"x");
        WriteBytes(dir.File("hdim.dat"), r.bytes);
        f.OpenDatFile();
        EXPECT_EQ(f.Fmx, 1) << "row " << &r - rows;
        EXPECT_EQ(f.Fmy, 2) << "row " << &r - rows;
        EXPECT_EQ(f.ComboBox5.ItemIndex, 1) << "row " << &r - rows;
        EXPECT_EQ(f.Edit1.Text, u"7") << "row " << &r - rows;
        EXPECT_EQ(f.Edit2.Text, u"") << "row " << &r - rows;
        EXPECT_EQ(f.Edit3.Text, u"") << "row " << &r - rows;
        EXPECT_EQ(f.Edit4.Text, u"G") << "row " << &r - rows;
        EXPECT_EQ(f.Edit5.Text, u"2") << "row " << &r - rows;  // beyond the file: default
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
        TForm1 f(nullptr);
        f.DatFile = form.DatFile;
        WriteBytes(dir.File("hdim.dat"), r.bytes);
        f.OpenDatFile();
        EXPECT_EQ(f.Edit2.Text, u"全長") << "row " << &r - rows;
        EXPECT_EQ(f.Edit3.Text, u"（参考）") << "row " << &r - rows;
        EXPECT_EQ(f.Fmx, 1) << "row " << &r - rows;
    }
    // UTF-16 little-endian with its mark.
    const std::u16string text = u"3\r\n4\r\n0\r\n0\r\n1\r\n3\r\n2\r\n1\r\nφ\r\n";
    // Builds UTF-16 little-endian bytes by hand: the FF FE mark, then each code unit low byte
    // first. Every character used fits in one unit.
    std::string utf16 = "\xFF\xFE";
    for (char16_t c : text) {
        utf16.push_back(static_cast<char>(c & 0xFF));
        utf16.push_back(static_cast<char>(c >> 8));
    }
    TForm1 f(nullptr);
    f.DatFile = form.DatFile;
    WriteBytes(dir.File("hdim.dat"), utf16);
    f.OpenDatFile();
    EXPECT_EQ(f.Fmx, 3);
    EXPECT_EQ(f.Edit2.Text, u"φ");
}

TEST_F(SettingsTest, WrittenInUtf8WithCrLfWhateverWasRead) {
    Open("1\n2\n0\n0\n1\n3\n2\n1\n\x91\x53\x92\xB7\n");
    form.SaveDatFile();
    const std::string bytes = ReadBytes(dir.File("hdim.dat"));
    // The 3-byte mark plus a final CR LF must be present before the last two bytes are taken.
    ASSERT_GE(bytes.size(), 5u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    const std::vector<std::string> lines = SavedLines();
    // There are 31 lines: 22 dialog values and 9 host values, written even though no host file
    // exists.
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines[8], "全長");
    // Lines 23 to 31 without a host file: layer group 0, scale 1, angle 0, points at 0.
    const std::vector<std::string> tail(lines.begin() + 22, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"0", "1", "0", "0", "0", "0", "0", "0", "0"}));
}

#ifndef _WIN32
// A write that fails half-way must not cost the user the settings of the last run.
TEST_F(SettingsTest, FailedWriteKeepsThePreviousFile) {
    // Holds only the two position lines. After the failed write, the file must still match these
    // bytes exactly.
    const std::string previous = kUtf8Mark + "300\r\n400\r\n";
    WriteBytes(dir.File("hdim.dat"), previous);
    // 200 characters make the new content far larger than the 16-byte limit set below.
    form.Edit2.Text = std::u16string(200, u'x');

    // Files may grow to 16 bytes at most: the write fails with EFBIG, even for root.
    struct rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Ignoring SIGXFSZ keeps the process alive when the limit is passed, so the write call fails
    // instead of the signal ending the test.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    form.SaveDatFile();
    // Restores the limit and the handler before the checks below, so a failing check does not
    // leave later tests limited.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(ReadBytes(dir.File("hdim.dat")), previous);
    // Counts every entry in the folder: only hdim.dat may remain.
    size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path)) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1u);  // no temporary file left behind
}
#endif

TEST_F(SettingsTest, FolderThatDoesNotExist) {
    // Saving into a folder that does not exist must not create it. Reading from there falls back
    // to the default position 50.
    form.DatFile = dir.File("missing").append("hdim.dat").u16string();
    form.SaveDatFile();
    EXPECT_FALSE(Exists(dir.File("missing")));
    form.OpenDatFile();
    EXPECT_EQ(form.Fmx, 50);
}

}  // namespace
