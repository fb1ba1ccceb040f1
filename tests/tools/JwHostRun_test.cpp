// jwhost run: what it reports about the files, and that it refuses to run nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "JwHost.h"
#include "TempFolder.h"

namespace fs = std::filesystem;

TEST(RunReport, DescribesWhatBecameOfAFile) {
    struct {
        bool hadBefore;
        std::string before;
        bool hasAfter;
        std::string after;
        const char* want;
    } rows[] = {
        {false, "", false, "", "missing"},
        {true, "hq\r\n", false, "", "missing (it was deleted)"},
        {false, "", true, "a\r\nb\r\n", "created with 2 lines"},
        {true, "hk 0\r\n", true, "hk 0\r\n", "unchanged"},
        {true, "hk 0\r\n", true, "hk 0\n", "rewritten with 1 lines"},
        {true, "x", true, "lg0\r\nly0\r\n0 0 1 0\r\n", "rewritten with 3 lines"},
        {true, "x", true, "a\rb\nc", "rewritten with 3 lines"},         // CR, LF and a last line without a break
        {true, "x", true, "a\r\n\r\nb\r\n", "rewritten with 3 lines"},  // an empty line counts
        {true, "x", true, "", "rewritten with 0 lines"},
    };
    for (const auto& r : rows) {
        TFileState before{r.hadBefore, r.before}, after{r.hasAfter, r.after};
        EXPECT_EQ(DescribeChange(before, after), r.want) << "row " << &r - rows;
    }
}

TEST(RunReport, SnapshotReadsTheFileWhole) {
    TTempFolder temp;
    const fs::path p = temp.File("snapshot.txt");
    EXPECT_FALSE(SnapshotFile(p.u16string()).present);
    std::ofstream(p, std::ios::binary) << std::string("a\0b\r\n", 5);
    TFileState st = SnapshotFile(p.u16string());
    EXPECT_TRUE(st.present);
    EXPECT_EQ(st.bytes, std::string("a\0b\r\n", 5));
}

TEST(RunCommand, WithoutTheProgramNothingStartsAndTheFileStays) {
    TTempFolder temp;
    const fs::path& dir = temp.Path;
    ASSERT_FALSE(dir.empty());
    const std::string host = "hk 0\r\nhp1 0 0\r\n";
    std::ofstream(dir / "JWC_TEMP.TXT", std::ios::binary) << host;
    EXPECT_EQ(CmdRun({dir.u16string(), u"--cancel"}), 1);
    EXPECT_EQ(SnapshotFile((dir / "JWC_TEMP.TXT").u16string()).bytes, host);
    EXPECT_EQ(CmdRun({}), 2);
    EXPECT_EQ(CmdRun({dir.u16string(), u"--ok", u"--sideways"}), 2);
}

// --exe names the command in DIR by its file name; a path or a missing name is a usage error.
TEST(RunCommand, ExeNamesTheCommandInTheFolder) {
    fs::path dir = fs::temp_directory_path() / "jwhost_run_exe";
    fs::remove_all(dir);
    fs::create_directories(dir);
    struct {
        std::u16string arg;
        std::string looked;
    } rows[] = {{u"vdim", "vdim.exe"}, {u"adim.EXE", "adim.EXE"}, {u"hdim.exe", "hdim.exe"}};
    for (const auto& r : rows) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(CmdRun({dir.u16string(), u"--exe", r.arg, u"--cancel"}), 1);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(r.looked + " does not exist"), std::string::npos) << said;
    }
    EXPECT_EQ(CmdRun({dir.u16string(), u"--exe"}), 2);
    EXPECT_EQ(CmdRun({dir.u16string(), u"--exe", u"../vdim.exe"}), 2);
    EXPECT_EQ(CmdRun({dir.u16string(), u"--exe", u"--ok"}), 2);
    fs::remove_all(dir);
}
