// The command buffer and the answer file: exact bytes, and what is left on disk
// when the answer cannot be written.
#include <gtest/gtest.h>

#include <string>

#include "MyFunc.h"
#include "TempFolder.h"
#include "WriterFixture.h"

#ifdef _WIN32
#include <io.h>
#else
#include <signal.h>
#include <sys/resource.h>
#endif

namespace {

// A fresh folder per test, removed afterwards.
class AnswerFileTest : public WriterTest {
   protected:
    void SetUp() override {
        WriterTest::SetUp();
        ASSERT_FALSE(folder.Path.empty());
    }
    // A read-only file would keep the folder from going.
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir / "JWC_TEMP.TXT", fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::path Target() const { return dir / "JWC_TEMP.TXT"; }
    bool Save(const fs::path& p) { return jg.SaveTempFile(p.u16string()); }
    // Everything in the folder except the names given: a temporary file left behind shows here.
    std::vector<std::string> Others(std::initializer_list<const char*> known = {}) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            bool listed = false;
            for (const char* k : known) listed = listed || name == k;
            if (!listed) names.push_back(name);
        }
        return names;
    }
    TTempFolder folder;
    const fs::path dir = folder.Path;
};

}  // namespace

TEST_F(AnswerFileTest, EmptyBufferAnswersHq) {
    struct {
        bool utf8;
        std::string bytes;
    } rows[] = {
        {false, "hq\r\n"},
        {true, "\xEF\xBB\xBFhq\r\n"},
    };
    for (const auto& r : rows) {
        jg.MojiCode = r.utf8;
        EXPECT_TRUE(Save(Target()));
        EXPECT_EQ(ReadBytes(Target()), r.bytes) << "UTF-8 " << r.utf8;
    }
}

TEST_F(AnswerFileTest, CommandsReplaceTheHostsFile) {
    WriteBytes(Target(), std::string(5000, 'x') + "\r\nhp1 0 0\r\n");
    jg.S_LGrp(0);
    jg.S_Lay(1);
    jg.S_Col(2, 0);
    jg.S_Line(0, 0, 100, 0);
    EXPECT_TRUE(Save(Target()));
    EXPECT_EQ(ReadBytes(Target()), "lg0\r\nly1\r\nlc2\r\n0 0 100 0\r\n");
    EXPECT_EQ(Others({"JWC_TEMP.TXT"}), std::vector<std::string>{});
}

// Lines go out exactly as stored: blanks, a closing quotation mark and Japanese
// text untouched; what the code page lacks becomes "?", a lone surrogate U+FFFD in UTF-8.
TEST_F(AnswerFileTest, LinesAreWrittenUnchangedInEitherEncoding) {
    jg.SendMem(u"cs 0 0 1 0 \" 寸法 \"");
    jg.SendMem(u"  ");
    jg.SendMem(u"ch 0 0 1 0 \"é😀");
    const std::u16string lone = u"h#" + std::u16string(1, u'\xD800') + u"x";
    jg.SendMem(lone);
    EXPECT_EQ(jg.MemLine(3), lone);  // held unchanged; only the file's encoding loses it
    struct {
        bool utf8;
        std::string bytes;
    } rows[] = {
        {false, "cs 0 0 1 0 \" \x90\xA1\x96\x40 \"\r\n  \r\nch 0 0 1 0 \"??\r\nh#?x\r\n"},
        {true,
         "\xEF\xBB\xBF"
         "cs 0 0 1 0 \" \xE5\xAF\xB8\xE6\xB3\x95 \"\r\n  \r\n"
         "ch 0 0 1 0 \"\xC3\xA9\xF0\x9F\x98\x80\r\n"
         "h#\xEF\xBF\xBDx\r\n"},
    };
    for (const auto& r : rows) {
        jg.MojiCode = r.utf8;
        EXPECT_TRUE(Save(Target()));
        EXPECT_EQ(ReadBytes(Target()), r.bytes) << "UTF-8 " << r.utf8;
    }
}

// A large answer is encoded in pieces: nothing may be lost or doubled at the seams.
TEST_F(AnswerFileTest, LargeAnswerKeepsEveryLine) {
    std::string ansi, utf8 = "\xEF\xBB\xBF";
    for (int i = 0; i < 30000; ++i) {
        std::u16string line = u"ch 0 0 1 0 \"" + IntToText(i) + (i % 7 == 0 ? u"寸" : u"");
        jg.SendMem(line);
        ansi += EncodeAnsi(line) + "\r\n";
        utf8 += Utf16ToUtf8(line) + "\r\n";
    }
    for (bool moji : {false, true}) {
        jg.MojiCode = moji;
        EXPECT_TRUE(Save(Target()));
        EXPECT_TRUE(ReadBytes(Target()) == (moji ? utf8 : ansi)) << "UTF-8 " << moji;
    }
}

TEST_F(AnswerFileTest, SavingTwiceWritesTheSameLines) {
    jg.S_Circle(1, 2, 3);
    EXPECT_TRUE(Save(Target()));
    EXPECT_TRUE(Save(dir / "second.txt"));
    EXPECT_EQ(ReadBytes(Target()), "ci 1 2 3\r\n");
    EXPECT_EQ(ReadBytes(dir / "second.txt"), "ci 1 2 3\r\n");
    EXPECT_EQ(Out(), TLines{u"ci 1 2 3"});
}

TEST_F(AnswerFileTest, DiscardedBufferAnswersHq) {
    jg.S_Line(0, 0, 1, 1);
    jg.StopJwwGaibu();
    EXPECT_EQ(jg.t_MemN, 0);
    EXPECT_TRUE(jg.t_Mem.empty());
    EXPECT_TRUE(Save(Target()));
    EXPECT_EQ(ReadBytes(Target()), "hq\r\n");
}

// A folder that does not exist: nothing is created anywhere, nothing reported.
TEST_F(AnswerFileTest, MissingFolderWritesNothing) {
    jg.S_Line(0, 0, 1, 1);
    EXPECT_FALSE(Save(dir / "missing" / "JWC_TEMP.TXT"));
    EXPECT_EQ(Others(), std::vector<std::string>{});
}

// A folder in the place of the file: it stays, and no temporary file is left beside it.
TEST_F(AnswerFileTest, TargetThatIsAFolderStays) {
    fs::create_directory(Target());
    jg.S_Line(0, 0, 1, 1);
    EXPECT_FALSE(Save(Target()));
    EXPECT_TRUE(fs::is_directory(Target()));
    EXPECT_EQ(Others({"JWC_TEMP.TXT"}), std::vector<std::string>{});
}

// Whether a read-only file may be replaced depends on the system (Windows refuses,
// a POSIX folder, an administrator or Wine allows it). Either way the result must
// tell the truth: the whole answer when it says written, else no file at all (the
// read-only input is removed, or the host would carry it out); never a temporary file.
TEST_F(AnswerFileTest, ReadOnlyTarget) {
    const std::string input = "hp1 0 0\r\n";
    WriteBytes(Target(), input);
#ifdef _WIN32
    ASSERT_EQ(_wchmod(Target().c_str(), _S_IREAD), 0);
#else
    fs::permissions(Target(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
#endif
    jg.S_Line(0, 0, 1, 1);
    if (Save(Target())) {
        EXPECT_EQ(ReadBytes(Target()), "0 0 1 1\r\n");
    } else {
        EXPECT_FALSE(fs::exists(Target())) << "the host would carry out its own input";
    }
    EXPECT_EQ(Others({"JWC_TEMP.TXT"}), std::vector<std::string>{});
#ifdef _WIN32
    _wchmod(Target().c_str(), _S_IREAD | _S_IWRITE);
#endif
}

#ifndef _WIN32
// The disk fills while the answer is written: the host must neither find half an
// answer nor its own input, so both files are gone.
TEST_F(AnswerFileTest, DiskFullRemovesTheHostsFile) {
    WriteBytes(Target(), "hp1 0 0\r\nhp2 100 0\r\n");
    for (int i = 0; i < 1000; ++i) jg.S_Line(i, 0, i + 1, 0);
    struct rlimit old;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = Save(Target());
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_FALSE(fs::exists(Target()));
    EXPECT_EQ(Others(), std::vector<std::string>{});
}
#endif

TEST_F(WriterTest, BufferGrowsInStepsOfAThousand) {
    for (int i = 0; i < 999; ++i) jg.SendMem(u"x");
    EXPECT_EQ(jg.t_Mem.size(), 1000u);
    jg.SendMem(u"x");
    EXPECT_EQ(jg.t_Mem.size(), 1000u);
    jg.SendMem(u"last");
    EXPECT_EQ(jg.t_MemN, 1001);
    EXPECT_EQ(jg.t_Mem.size(), 2000u);
    EXPECT_EQ(jg.MemLine(1000), u"last");
}

TEST_F(WriterTest, CommentAndRangeLines) {
    jg.S_Comment(u"");
    jg.S_Comment(u" note \"x\"");
    jg.S_Area();
    jg.AreaX1 = -10.5;
    jg.AreaY1 = 0.0001;
    jg.AreaX2 = 420;
    jg.AreaY2 = 297;
    jg.S_Area();
    EXPECT_EQ(Out(), (TLines{u"h#", u"h# note \"x\"", u"hn 0 0 0 0", u"hn -10.5 0.0001 420 297"}));
}

TEST_F(WriterTest, InitResetsTheWriteCacheButKeepsTheBuffer) {
    jg.S_Col(5, 0);
    jg.w_Attr = 3;
    jg.w_CrvNo = 2;
    jg.S_Init();
    EXPECT_EQ(jg.w_Col, 1);
    EXPECT_EQ(jg.w_Font, kDefaultFont);
    EXPECT_EQ(jg.w_Attr, 3);
    EXPECT_EQ(jg.w_CrvNo, 2);
    jg.S_Col(5, 0);
    EXPECT_EQ(Out(), (TLines{u"lc5", u"lc5"}));
}

// The discarded attribute lines never reach the host, so the same values must be
// written again after the discard.
TEST_F(WriterTest, DiscardRearmsTheWriteCache) {
    jg.WidF = true;
    jg.S_LGrp(2);
    jg.S_Lay(3);
    jg.S_Col(5, 0);
    jg.S_Wid(4);
    jg.S_Mjs(0, 2.5, 2.5, 0, 2, 0);
    jg.S_Font(u"Arial");
    jg.S_PCol(6, 0);
    jg.S_Line(0, 0, 1, 0);
    jg.StopJwwGaibu();
    jg.S_LGrp(2);
    jg.S_Lay(3);
    jg.S_Col(5, 0);
    jg.S_Wid(4);
    jg.S_Mjs(0, 2.5, 2.5, 0, 2, 0);
    jg.S_Font(u"Arial");
    jg.S_PCol(6, 0);
    jg.S_Line(0, 0, 1, 0);
    EXPECT_EQ(Out(), (TLines{u"lg2", u"ly3", u"lc5", u"lw4", u"cn0 2.5 2.5 0 2", u"cn\"$Arial", u"pn6", u"0 0 1 0"}));
}

TEST_F(WriterTest, DiscardRearmsTheSolidColour) {
    jg.S_SCol(255);
    jg.StopJwwGaibu();
    jg.S_SCol(255);
    EXPECT_EQ(Out(), TLines{u"lc10 255"});
}
