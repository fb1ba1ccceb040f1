// The answer to the host when the disk refuses it. Whatever happens: no crash, no
// temporary file left beside JWC_TEMP.TXT, and the host finds either the whole
// answer or no file at all, never half an answer and never its own input where
// that could be removed, read-only or not (the host would carry out its drawing
// state as commands).
#include <gtest/gtest.h>

#include "FaultInjection.h"
#include "JwwGaibu.h"
#include "MyFunc.h"

namespace {

namespace fs = std::filesystem;
using fault::TFaultDir;

const std::string kHostInput =
    "hk 0\r\nhs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\nlg0\r\nly0\r\nlc2\r\nhp1 0 0\r\nhp2 100 0\r\nhp3 50 20\r\n";

// What the folder may hold afterwards.
enum class TLeft {
    Answer,             // the whole answer
    Nothing,            // no exchange file
    HostFile,           // the host's file, untouched: it can be neither replaced nor removed
    HostFileOrNothing,  // either of the two (how far the system lets the file go)
    AnswerOrNothing,    // Windows refuses to replace a read-only file, so it goes; Wine replaces it
};

class SaveFaults : public testing::Test {
   protected:
    // An answer of `lines` line commands; 10000 of them are about 150 KB.
    void Prepare(int lines, bool utf8) {
        jg.MojiCode = utf8;
        jg.S_Init();
        jg.S_Col(2, 0);
        for (int i = 0; i < lines; ++i) jg.S_Line(i, 0, i, 100 + i);
    }

    std::string AnswerBytes() const {
        std::u16string text;
        for (int32_t i = 0; i < jg.t_MemN; ++i) text += jg.MemLine(i) + u"\r\n";
        return jg.MojiCode ? EncodeUtf8Bom(text) : EncodeAnsi(text);
    }

    static fs::path HostFile(const TFaultDir& dir) { return dir.path() / "JWC_TEMP.TXT"; }

    static void WriteHostFile(const TFaultDir& dir) { ASSERT_TRUE(fault::WriteBytes(HostFile(dir), kHostInput)); }

    void SaveAndExpect(TFaultDir& dir, TLeft left) {
        const fs::path fn = HostFile(dir);
        std::set<std::string> before = fault::Names(dir.path());
        const std::string answer = AnswerBytes();
        const int32_t lines = jg.t_MemN;

        const bool saved = jg.SaveTempFile(fault::U16(fn));
        dir.Unlock();

        const bool present = fs::is_regular_file(fn);
        const std::string bytes = present ? fault::ReadBytes(fn) : std::string();
        EXPECT_EQ(saved, present && bytes == answer) << "the result does not tell what happened";
        EXPECT_EQ(jg.t_MemN, lines) << "saving changed the command buffer";
        std::set<std::string> after = fault::Names(dir.path());
        before.erase("JWC_TEMP.TXT");
        after.erase("JWC_TEMP.TXT");
        EXPECT_EQ(after, before) << "a temporary file was left beside the exchange file";

        switch (left) {
            case TLeft::Answer: EXPECT_TRUE(present && bytes == answer) << "the answer is not whole"; break;
            case TLeft::Nothing: EXPECT_FALSE(present) << "the host would find a file: " << bytes.substr(0, 40); break;
            case TLeft::HostFile: EXPECT_TRUE(present && bytes == kHostInput) << "the host's file changed"; break;
            case TLeft::HostFileOrNothing:
                EXPECT_TRUE(!present || bytes == kHostInput) << "the host's file changed";
                break;
            case TLeft::AnswerOrNothing:
                EXPECT_TRUE(!present || bytes == answer) << "the host would find its own input or half an answer";
                break;
        }
    }

    TJGdata jg;
};

#define FAULT_DIR(name, limit) \
    TFaultDir name(limit);     \
    if (!name.ok()) GTEST_SKIP() << name.why()

#define MAKE_FAULT(dir, call) \
    if (!(dir).call) GTEST_SKIP() << (dir).why()

TEST_F(SaveFaults, HealthyFolderGetsTheWholeAnswer) {
    FAULT_DIR(dir, 0);
    WriteHostFile(dir);
    Prepare(3, false);
    SaveAndExpect(dir, TLeft::Answer);
}

// The same answer that fills the small disk below fits a larger one: the size is the fault.
TEST_F(SaveFaults, RoomyDiskGetsTheWholeAnswer) {
    FAULT_DIR(dir, 1024 * 1024);
    WriteHostFile(dir);
    Prepare(10000, false);
    SaveAndExpect(dir, TLeft::Answer);
}

TEST_F(SaveFaults, DiskFullingUpMidAnswerLeavesNoFile) {
    for (bool utf8 : {false, true}) {
        SCOPED_TRACE(utf8 ? "UTF-8" : "ANSI");
        FAULT_DIR(dir, 64 * 1024);
        WriteHostFile(dir);
        jg.StopJwwGaibu();
        Prepare(10000, utf8);
        SaveAndExpect(dir, TLeft::Nothing);
    }
}

TEST_F(SaveFaults, FullDiskLeavesNoFile) {
    FAULT_DIR(dir, 64 * 1024);
    WriteHostFile(dir);
    MAKE_FAULT(dir, FillUp());
    Prepare(3, false);
    SaveAndExpect(dir, TLeft::Nothing);
}

TEST_F(SaveFaults, EmptyAnswerOnFullDiskLeavesNoFile) {
    FAULT_DIR(dir, 64 * 1024);
    WriteHostFile(dir);
    MAKE_FAULT(dir, FillUp());
    SaveAndExpect(dir, TLeft::Nothing);  // "hq" needs room too
}

TEST_F(SaveFaults, ReadOnlyHostFileIsNotHalfWritten) {
    FAULT_DIR(dir, 0);
    WriteHostFile(dir);
    MAKE_FAULT(dir, MakeFileReadOnly(HostFile(dir)));
    Prepare(3, false);
#ifdef _WIN32
    SaveAndExpect(dir, TLeft::AnswerOrNothing);
#else
    SaveAndExpect(dir, TLeft::HostFile);  // immutable: not even root may remove it
#endif
}

TEST_F(SaveFaults, ReadOnlyFolderKeepsHostFile) {
    FAULT_DIR(dir, 0);
    WriteHostFile(dir);
    MAKE_FAULT(dir, MakeReadOnly());
    Prepare(3, false);
    SaveAndExpect(dir, TLeft::HostFile);
}

TEST_F(SaveFaults, LockedHostFileIsNotHalfWritten) {
    FAULT_DIR(dir, 0);
    WriteHostFile(dir);
    MAKE_FAULT(dir, LockFile(HostFile(dir)));
    Prepare(3, false);
    SaveAndExpect(dir, TLeft::HostFileOrNothing);
}

// The answer cannot be written (the temporary file's name beside the host's file
// would pass the file system's 255 characters) and the host's file is read-only: it
// goes all the same. Windows and Wine refuse to delete a read-only file, so this
// shows that its attribute is cleared first.
TEST_F(SaveFaults, ReadOnlyHostFileGoesWhenTheAnswerCannotBeWritten) {
    FAULT_DIR(dir, 0);
    const fs::path fn = dir.path() / (std::string(250, 'J') + ".TXT");
    ASSERT_TRUE(fault::WriteBytes(fn, kHostInput));
    fs::permissions(fn, fs::perms::owner_read);  // Windows: the read-only attribute
    Prepare(3, false);

    EXPECT_FALSE(jg.SaveTempFile(fault::U16(fn)));

    EXPECT_FALSE(fs::exists(fn)) << "the host would carry out its own input";
    EXPECT_TRUE(fault::Names(dir.path()).empty()) << "a file was left behind";
}

// A folder where the exchange file should be: it and its content stay as they are.
TEST_F(SaveFaults, FolderInPlaceOfTheFileIsLeftAlone) {
    FAULT_DIR(dir, 0);
    const fs::path folder = HostFile(dir);
    ASSERT_TRUE(fs::create_directory(folder));
    ASSERT_TRUE(fault::WriteBytes(folder / "keep.txt", "keep"));
    Prepare(3, false);
    const std::set<std::string> before = fault::Names(dir.path());

    EXPECT_FALSE(jg.SaveTempFile(fault::U16(folder)));

    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(fault::ReadBytes(folder / "keep.txt"), "keep");
    EXPECT_EQ(fault::Names(folder), std::set<std::string>{"keep.txt"});
    EXPECT_EQ(fault::Names(dir.path()), before) << "a temporary file was left behind";
}

TEST_F(SaveFaults, MissingFolderIsNotCreated) {
    FAULT_DIR(dir, 0);
    const fs::path missing = dir.path() / u8"無い フォルダ";
    Prepare(3, false);

    EXPECT_FALSE(jg.SaveTempFile(fault::U16(missing / "JWC_TEMP.TXT")));

    EXPECT_FALSE(fs::exists(missing));
    EXPECT_TRUE(fault::Names(dir.path()).empty());
}

}  // namespace
