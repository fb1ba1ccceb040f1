// NAME.pre: the pane's state and the linear commands' own options, read from what users'
// files hold (old one-line files, short files, LF, a mark, texts that are no number) and
// written back only when what they keep has changed.
#include "DimPreFile.h"

#include "FormTestKit.h"

namespace {

// What a run finds in its dialog after reading the file.
struct TPreState {
    bool pane = false, overall = false;
    std::u16string distance = u"8";
    bool raise = false;
    bool operator==(const TPreState&) const = default;
};

TPreState Read(const std::u16string& file) {
    TDimState s;
    TPreState got;
    got.pane = ApplyPreText(ReadPreText(file), s);
    got.overall = s.OverallRow.Checked;
    got.distance = s.OverallDistance.Text;
    got.raise = s.RaiseNarrowTexts.Checked;
    return got;
}

std::ostream& operator<<(std::ostream& os, const TPreState& p) {
    return os << p.pane << p.overall << " \"" << Utf16ToUtf8(p.distance) << "\" " << p.raise;
}

TEST(PreFile, ReadAsUsersFilesHoldIt) {
    const struct {
        const char* name;
        const char* bytes;  // nullptr: no file
        TPreState want;
    } rows[] = {
        {"no file: closed, off, 8", nullptr, {}},
        {"empty file", "", {}},
        {"a file of the runs before the options",
         "\xEF\xBB\xBF"
         "1\r\n",
         {true}},
        {"all four lines",
         "\xEF\xBB\xBF"
         "0\r\n1\r\n12.5\r\n1\r\n",
         {false, true, u"12.5", true}},
        {"without the mark", "1\r\n1\r\n10\r\n0\r\n", {true, true, u"10", false}},
        {"LF alone", "1\n0\n6\n1\n", {true, false, u"6", true}},
        {"no break after the last line", "0\r\n1\r\n5\r\n1", {false, true, u"5", true}},
        {"the distance's line missing", "1\r\n1\r\n", {true, true}},
        {"the last line missing", "0\r\n1\r\n9\r\n", {false, true, u"9", false}},
        {"a distance that is no number", "0\r\n1\r\n8mm\r\n1\r\n", {false, true, u"8", true}},
        {"NAN", "0\r\n1\r\nNAN\r\n0\r\n", {false, true}},
        {"beyond the double range", "0\r\n1\r\n1e999\r\n0\r\n", {false, true}},
        {"an empty distance", "0\r\n1\r\n\r\n1\r\n", {false, true, u"8", true}},
        {"blanks alone", "0\r\n1\r\n\xE3\x80\x80 \r\n1\r\n", {false, true, u"8", true}},
        {"full-width digits, as typed",
         "\xEF\xBB\xBF"
         "0\r\n1\r\n\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x8E\xEF\xBC\x95\r\n0\r\n",
         {false, true, u"１２．５", false}},
        {"full-width digits without the mark", "0\r\n1\r\n\xEF\xBC\x97\r\n0\r\n", {false, true, u"７", false}},
        {"1e308 is a number", "0\r\n1\r\n1e308\r\n0\r\n", {false, true, u"1e308", false}},
        // Numbers OK refuses reach the field as they stand, for OK to name (below).
        {"a distance of 0", "0\r\n1\r\n0\r\n0\r\n", {false, true, u"0", false}},
        {"a negative distance", "0\r\n0\r\n-5\r\n1\r\n", {false, false, u"-5", true}},
        {"a flag that is no number", "x\r\nyes\r\n8\r\n-\r\n", {}},
        {"more lines than four", "1\r\n1\r\n7\r\n1\r\nmore\r\n", {true, true, u"7", true}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TTempFolder dir;
        if (r.bytes) WriteBytes(dir.File("hdim.pre"), r.bytes);
        EXPECT_EQ(Read(dir.File("hdim.pre").u16string()), r.want);
    }
}

// CR LF after every line, behind the mark; line 1 alone while the options are as a first
// run has them, the file a run before the options wrote.
TEST(PreFile, WrittenAsRead) {
    const struct {
        const char* name;
        std::function<void(TDimState&)> set;
        bool pane;
        std::string want;
    } rows[] = {
        {"untouched, pane open", nullptr, true, "1\r\n"},
        {"untouched, pane closed", nullptr, false, "0\r\n"},
        {"the overall row on", [](TDimState& s) { s.OverallRow.Checked = true; }, false, "0\r\n1\r\n8\r\n0\r\n"},
        {"a distance typed", [](TDimState& s) { s.OverallDistance.Text = u"１０"; }, true, "1\r\n0\r\n１０\r\n0\r\n"},
        {"a tab and a line break pasted into the distance", [](TDimState& s) { s.OverallDistance.Text = u"\t12\r\n"; },
         false, "0\r\n0\r\n 12 \r\n0\r\n"},
        {"raised texts on", [](TDimState& s) { s.RaiseNarrowTexts.Checked = true; }, false, "0\r\n0\r\n8\r\n1\r\n"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TTempFolder dir;
        TDimState s;
        if (r.set) r.set(s);
        const std::u16string file = dir.File("hdim.pre").u16string();
        ASSERT_TRUE(WritePreFile(file, r.pane, s));
        EXPECT_EQ(ReadBytes(dir.File("hdim.pre")), kUtf8Mark + r.want);
        const TPreState back = Read(file);
        EXPECT_EQ(back.pane, r.pane);
        EXPECT_EQ(back.overall, s.OverallRow.Checked);
        EXPECT_EQ(back.distance, BlankControls(s.OverallDistance.Text));
        EXPECT_EQ(back.raise, s.RaiseNarrowTexts.Checked);
    }
}

// A run keeps the options as OK took them and leaves them as they were on Cancel; a run
// that changes nothing the file keeps writes no file.
TEST(PreFile, KeptByOkLeftByCancel) {
    const std::string host = "cn1\nhk 0\nhp1 0 0\nhp2 100 0\nhp3 50 50\n";
    const struct {
        const char* name;
        const char* before;  // nullptr: no file
        bool setOptions;     // the overall row on at 12, raised texts on
        bool ok;
        bool paneOpen;
        const char* after;  // nullptr: no file
    } rows[] = {
        {"untouched, OK: no file", nullptr, false, true, false, nullptr},
        {"options set, OK", nullptr, true, true, false, "0\r\n1\r\n12\r\n1\r\n"},
        {"options set, Cancel: no file", nullptr, true, false, false, nullptr},
        {"pane opened, Cancel: the pane only", nullptr, true, false, true, "1\r\n"},
        {"old file, options set, OK", "1\r\n", true, true, true, "1\r\n1\r\n12\r\n1\r\n"},
        {"options set, Cancel: the file's stay", "0\n1\n6\n0\n", true, false, true, "1\r\n1\r\n6\r\n0\r\n"},
        {"options cleared, OK: one line again", "0\r\n1\r\n6\r\n1\r\n", false, true, false, "0\r\n"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TDimRun run(host);
        if (r.before) {
            WriteBytes(run.Dir.File("hdim.pre"), r.before);
            run.Form.Show(run.Dir.Exe());
            run.Form.TextType.ItemIndex = 1;
        }
        if (r.setOptions) {
            run.Form.OverallRow.Checked = true;
            run.Form.OverallDistance.Text = u"12";
            run.Form.RaiseNarrowTexts.Checked = true;
        } else if (r.before) {
            run.Form.OverallRow.Checked = false;
            run.Form.OverallDistance.Text = u"8";
            run.Form.RaiseNarrowTexts.Checked = false;
        }
        run.Form.PaneOpen = r.paneOpen;
        if (r.ok)
            run.Confirm();
        else {
            run.Form.CancelClick();
            run.Form.Close();
        }
        if (!r.after) {
            EXPECT_FALSE(Exists(run.Dir.File("hdim.pre")));
        } else {
            EXPECT_EQ(ReadBytes(run.Dir.File("hdim.pre")), kUtf8Mark + r.after);
        }
    }
}

// A distance of 0 or less left in the file (by hand, or by a run before such distances were
// refused) is refused by OK with the field's caption and the focus on it, whether the row
// is on or not, and nothing is written; mended, OK draws and keeps the mended distance.
TEST(PreFile, ADistanceOkRefusesIsRefusedAtTheField) {
    const std::u16string refusal = u"全体寸法の距離　を入力して下さい";
    for (const char* file : {"0\r\n1\r\n0\r\n0\r\n", "0\r\n1\r\n-5\r\n1\r\n",
                             "0\r\n0\r\n\xEF\xBC\x8D\xEF\xBC\x98\r\n1\r\n", "1\n1\n0.0\n0\n"}) {
        SCOPED_TRACE(file);
        TDimRun run("cn1\nhk 0\nhp1 0 0\nhp2 100 0\nhp3 50 50\nhp4 200 0\n");
        WriteBytes(run.Dir.File("hdim.pre"), file);
        run.Form.Show(run.Dir.Exe());
        run.Form.TextType.ItemIndex = 1;
        const std::string host = ReadBytes(run.Dir.File("JWC_TEMP.TXT"));
        run.Window.Log.clear();
        run.Form.OkClick();
        EXPECT_FALSE(run.Form.Confirmed);
        const std::vector<std::u16string> want = {u"message " + refusal, FocusEntry(TControlId::OverallDistance)};
        EXPECT_EQ(run.Window.Log, want);
        EXPECT_EQ(PreviewOf(run.Form).Message, refusal);
        EXPECT_EQ(ReadBytes(run.Dir.File("JWC_TEMP.TXT")), host);

        run.Form.OverallDistance.Text = u"5";
        run.Confirm();
        EXPECT_NE(ReadBytes(run.Dir.File("JWC_TEMP.TXT")), host);
        EXPECT_EQ(Read(run.Dir.File("hdim.pre").u16string()).distance, u"5");
    }
}

// A file the user left untouched is not rewritten, whatever its form.
TEST(PreFile, UnchangedFileLeftAsItIs) {
    for (const char* bytes : {"1\n", "0\n1\n6\n0\n", "1\r\n1\r\n１０\r\n1\r\n", "rubbish"}) {
        SCOPED_TRACE(bytes);
        TDimRun run("cn1\nhk 0\nhp1 0 0\nhp2 100 0\nhp3 50 50\n");
        WriteBytes(run.Dir.File("hdim.pre"), bytes);
        run.Form.Show(run.Dir.Exe());
        run.Form.TextType.ItemIndex = 1;
        run.Confirm();
        EXPECT_EQ(ReadBytes(run.Dir.File("hdim.pre")), bytes);
    }
}

}  // namespace
