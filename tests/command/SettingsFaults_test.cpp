// The settings file when the disk refuses it: no crash, no message, no temporary
// file left beside it, and the user's previous settings still there to be read on
// the next start. Also the whole close of a confirmed run on such a disk.
#include <gtest/gtest.h>

#include "FaultInjection.h"
#include "DimDialog.h"
#include "DimSettingsFile.h"
#include "MyFunc.h"

namespace {

namespace fs = std::filesystem;
using fault::TFaultDir;

const std::string kHostInput =
    "hk 0\r\nhs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\nlg0\r\nly0\r\nlc2\r\ncn1\r\n"
    "hp1 0 0\r\nhp2 100 0\r\nhp3 50 20\r\n";

// An earlier run's file: window at 123, 45, text type item 1, prefix "前".
std::string PreviousSettings() {
    const char* lines[] = {"123", "45", "0", "0", "1", "3", "2", "1", "前", "",  "0.5", "2",   "2", "3",  "15", "2",
                           "0",   "0",  "0", "0", "0", "0", "0", "1", "0",  "0", "0",   "100", "0", "50", "20"};
    std::string bytes = "\xEF\xBB\xBF";
    for (const char* line : lines) bytes += std::string(line) + "\r\n";
    return bytes;
}

// Counts what the dialog would show; the user must see nothing about files.
class TRecorder : public TDimWindow {
   public:
    int Boxes = 0;
    void ShowMessage(const std::u16string&) override { ++Boxes; }
    void ShowQuestion(const std::u16string&) override { ++Boxes; }
    void FocusControl(TControlId) override {}
    void RepaintStatus() override {}
    void RequestClose() override {}
    void GetPosition(int32_t& left, int32_t& top) override {
        left = 300;
        top = 200;
    }
};

#define FAULT_DIR(name, limit) \
    TFaultDir name(limit);     \
    if (!name.ok()) GTEST_SKIP() << name.why()

#define MAKE_FAULT(dir, call) \
    if (!(dir).call) GTEST_SKIP() << (dir).why()

class SettingsFaults : public testing::Test {
   protected:
    static fs::path Dat(const TFaultDir& dir) { return dir.path() / "hdim.dat"; }
    static fs::path Temp(const TFaultDir& dir) { return dir.path() / "JWC_TEMP.TXT"; }

    // A start in dir after an earlier run: its settings file and the host's file are there.
    void Start(const TFaultDir& dir) {
        ASSERT_TRUE(fault::WriteBytes(Dat(dir), PreviousSettings()));
        ASSERT_TRUE(fault::WriteBytes(Temp(dir), kHostInput));
        form.Show(fault::U16(dir.path() / "hdim.exe"));
        ASSERT_EQ(form.Left, 123) << "the earlier settings were not read";
        ASSERT_EQ(form.Prefix.Text, u"前");
    }

    // The user types a new prefix; the window has been moved.
    void ChangeSettings() {
        form.Prefix.Text = std::u16string(u"新");  // a temporary: the literal trips GCC 12's -Wrestrict
        form.Left = 300;
        form.Top = 200;
    }

    // Only the files the run itself owns may be in the folder.
    static void ExpectNoStrayFiles(const TFaultDir& dir) {
        for (const std::string& name : fault::Names(dir.path()))
            EXPECT_TRUE(name == "hdim.dat" || name == "JWC_TEMP.TXT" || name == "filler") << "left behind: " << name;
    }

    void ExpectPreviousSettingsKept(TFaultDir& dir) {
        dir.Unlock();
        EXPECT_EQ(fault::ReadBytes(Dat(dir)), PreviousSettings());
        ExpectNoStrayFiles(dir);
        EXPECT_EQ(window.Boxes, 0);
    }

    // Where the system lets a read-only file be replaced after all (Wine does), the new
    // settings must then be there whole.
    void ExpectPreviousOrNewSettings(const TFaultDir& dir) {
        if (fault::ReadBytes(Dat(dir)) != PreviousSettings()) {
            EXPECT_EQ(PrefixReadBack(dir), u"新") << "settings half-written";
        }
        ExpectNoStrayFiles(dir);
        EXPECT_EQ(window.Boxes, 0);
    }

    // What the next start would read from dir.
    static std::u16string PrefixReadBack(const TFaultDir& dir) {
        TRecorder quiet;
        TDimDialog next(&quiet);
        next.Show(fault::U16(dir.path() / "hdim.exe"));
        return next.Prefix.Text;
    }

    TRecorder window;
    TDimDialog form{&window};
};

TEST_F(SettingsFaults, HealthyFolderStoresTheNewSettings) {
    FAULT_DIR(dir, 0);
    Start(dir);
    ChangeSettings();
    WriteSettingsFile(form.SettingsFile, form, form.JG.get());
    EXPECT_EQ(PrefixReadBack(dir), u"新");
    ExpectNoStrayFiles(dir);
}

TEST_F(SettingsFaults, FullDiskKeepsThePreviousSettings) {
    FAULT_DIR(dir, 64 * 1024);
    Start(dir);
    MAKE_FAULT(dir, FillUp());
    ChangeSettings();
    WriteSettingsFile(form.SettingsFile, form, form.JG.get());
    ExpectPreviousSettingsKept(dir);
    EXPECT_EQ(PrefixReadBack(dir), u"前");
}

TEST_F(SettingsFaults, ReadOnlySettingsFileIsKept) {
    FAULT_DIR(dir, 0);
    Start(dir);
    MAKE_FAULT(dir, MakeFileReadOnly(Dat(dir)));
    ChangeSettings();
    WriteSettingsFile(form.SettingsFile, form, form.JG.get());
#ifdef _WIN32
    ExpectPreviousOrNewSettings(dir);
#else
    ExpectPreviousSettingsKept(dir);  // immutable: not even root may replace it
#endif
}

TEST_F(SettingsFaults, ReadOnlyFolderKeepsThePreviousSettings) {
    FAULT_DIR(dir, 0);
    Start(dir);
    MAKE_FAULT(dir, MakeReadOnly());
    ChangeSettings();
    WriteSettingsFile(form.SettingsFile, form, form.JG.get());
    ExpectPreviousSettingsKept(dir);
}

TEST_F(SettingsFaults, LockedSettingsFileIsKept) {
    FAULT_DIR(dir, 0);
    Start(dir);
    MAKE_FAULT(dir, LockFile(Dat(dir)));
    ChangeSettings();
    WriteSettingsFile(form.SettingsFile, form, form.JG.get());
    ExpectPreviousSettingsKept(dir);
}

// A folder named hdim.dat: read as no settings, and neither replaced nor emptied.
TEST_F(SettingsFaults, FolderInPlaceOfTheSettingsFileIsLeftAlone) {
    FAULT_DIR(dir, 0);
    ASSERT_TRUE(fs::create_directory(Dat(dir)));
    ASSERT_TRUE(fault::WriteBytes(Dat(dir) / "keep.txt", "keep"));
    form.Show(fault::U16(dir.path() / "hdim.exe"));
    EXPECT_EQ(form.Left, 50);
    EXPECT_EQ(form.Prefix.Text, u"");
    ChangeSettings();
    WriteSettingsFile(form.SettingsFile, form, form.JG.get());
    EXPECT_TRUE(fs::is_directory(Dat(dir)));
    EXPECT_EQ(fault::Names(Dat(dir)), std::set<std::string>{"keep.txt"});
    ExpectNoStrayFiles(dir);
    EXPECT_EQ(window.Boxes, 0);
}

TEST_F(SettingsFaults, MissingFolderIsNotCreated) {
    FAULT_DIR(dir, 0);
    const fs::path missing = dir.path() / u8"無い フォルダ";
    form.Show(fault::U16(missing / "hdim.exe"));
    EXPECT_EQ(form.Left, 50);
    ChangeSettings();
    WriteSettingsFile(form.SettingsFile, form, form.JG.get());
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_TRUE(fault::Names(dir.path()).empty());
    EXPECT_EQ(window.Boxes, 0);
}

// OK on a full disk: the answer cannot be written, so the host's file goes (the host
// must not run its own input); the settings are the old ones or the new ones, whole.
TEST_F(SettingsFaults, ConfirmedRunOnFullDiskLosesNothing) {
    FAULT_DIR(dir, 64 * 1024);
    Start(dir);
    MAKE_FAULT(dir, FillUp());
    ChangeSettings();
    form.OkClick();
    ASSERT_TRUE(form.Confirmed) << "the OK checks refused the earlier settings";
    form.Close();

    EXPECT_EQ(window.Boxes, 0);
    EXPECT_FALSE(fs::exists(Temp(dir))) << "the host would read its own input back";
    ExpectPreviousOrNewSettings(dir);
}

// OK in a read-only folder: nothing can change, so everything stays as it was.
TEST_F(SettingsFaults, ConfirmedRunInReadOnlyFolderChangesNothing) {
    FAULT_DIR(dir, 0);
    Start(dir);
    MAKE_FAULT(dir, MakeReadOnly());
    ChangeSettings();
    form.OkClick();
    ASSERT_TRUE(form.Confirmed) << "the OK checks refused the earlier settings";
    form.Close();

    EXPECT_EQ(fault::ReadBytes(Temp(dir)), kHostInput);
    ExpectPreviousSettingsKept(dir);
}

}  // namespace
