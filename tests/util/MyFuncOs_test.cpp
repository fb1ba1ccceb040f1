// The OS layer: files under a folder with a Japanese name, the executable's path,
// the Escape-key poll.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "MyFunc.h"
#include "TempFolder.h"

namespace {

// A fresh folder named in Japanese, as the host's install folders often are.
class FileFunctions : public ::testing::Test {
   protected:
    void SetUp() override { ASSERT_FALSE(dir.empty()); }
    std::u16string PathOf(const std::u16string& name) const { return (dir / fs::path(name)).u16string(); }
    void Write(const std::u16string& name, const std::string& bytes) const {
        std::ofstream out(dir / fs::path(name), std::ios::binary);
        out << bytes;
    }
    std::string Read(const std::u16string& name) const {
        std::ifstream in(dir / fs::path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    size_t EntryCount() const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }

    const TTempFolder folder{u"寸法テスト"};
    const fs::path dir = folder.Path;
};

}  // namespace

TEST_F(FileFunctions, FilePresent) {
    Write(u"JWC_TEMP.TXT", "hk 0\r\n");
    fs::create_directory(dir / "folder");
    EXPECT_TRUE(FilePresent(PathOf(u"JWC_TEMP.TXT")));
    EXPECT_FALSE(FilePresent(PathOf(u"folder")));  // a folder is not a file
    EXPECT_FALSE(FilePresent(PathOf(u"missing.txt")));
    EXPECT_FALSE(FilePresent(PathOf(u"missing/JWC_TEMP.TXT")));
    EXPECT_FALSE(FilePresent(u""));
}

TEST_F(FileFunctions, FileByteCount) {
    Write(u"JWC_TEMP.TXT", std::string(70001, 'x'));
    Write(u"空.txt", "");
    fs::create_directory(dir / "folder");
    EXPECT_EQ(FileByteCount(PathOf(u"JWC_TEMP.TXT")), 70001);
    EXPECT_EQ(FileByteCount(PathOf(u"空.txt")), 0);
    EXPECT_EQ(FileByteCount(PathOf(u"folder")), -1);  // a folder is not a file
    EXPECT_EQ(FileByteCount(PathOf(u"missing.txt")), -1);
    EXPECT_EQ(FileByteCount(u""), -1);
}

TEST_F(FileFunctions, RemoveFile) {
    Write(u"設定.dat", "x");
    fs::create_directory(dir / "folder");
    EXPECT_TRUE(RemoveFile(PathOf(u"設定.dat")));
    EXPECT_FALSE(fs::exists(dir / fs::path(u"設定.dat")));
    EXPECT_FALSE(RemoveFile(PathOf(u"設定.dat")));  // already gone
    EXPECT_FALSE(RemoveFile(PathOf(u"folder")));
    EXPECT_TRUE(fs::is_directory(dir / "folder"));  // an empty folder stays
    EXPECT_FALSE(RemoveFile(PathOf(u"missing/x.txt")));
    EXPECT_FALSE(RemoveFile(u""));
}

// A read-only file goes too (on Windows its attribute is cleared first); a folder,
// a missing file and an empty path do not.
TEST_F(FileFunctions, RemoveFileEvenReadOnly) {
    Write(u"読取専用.txt", "x");
    fs::permissions(dir / fs::path(u"読取専用.txt"), fs::perms::owner_read);  // Windows: the read-only attribute
    EXPECT_TRUE(RemoveFileEvenReadOnly(PathOf(u"読取専用.txt")));
    EXPECT_FALSE(fs::exists(dir / fs::path(u"読取専用.txt")));
    Write(u"plain.txt", "x");
    EXPECT_TRUE(RemoveFileEvenReadOnly(PathOf(u"plain.txt")));
    fs::create_directory(dir / "folder");
    EXPECT_FALSE(RemoveFileEvenReadOnly(PathOf(u"folder")));
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    EXPECT_FALSE(RemoveFileEvenReadOnly(PathOf(u"missing.txt")));
    EXPECT_FALSE(RemoveFileEvenReadOnly(u""));
}

#ifdef _WIN32
// Where the system refuses to delete a read-only file (Windows, and Wine), RemoveFile
// leaves it and RemoveFileEvenReadOnly does not.
TEST_F(FileFunctions, ReadOnlyAttributeStopsOnlyRemoveFile) {
    Write(u"JWC_TEMP.TXT", "hk 0\r\n");
    fs::permissions(dir / "JWC_TEMP.TXT", fs::perms::owner_read);  // sets the read-only attribute
    EXPECT_FALSE(RemoveFile(PathOf(u"JWC_TEMP.TXT")));
    EXPECT_TRUE(FilePresent(PathOf(u"JWC_TEMP.TXT")));
    EXPECT_TRUE(RemoveFileEvenReadOnly(PathOf(u"JWC_TEMP.TXT")));
    EXPECT_FALSE(fs::exists(dir / "JWC_TEMP.TXT"));
}
#endif

TEST_F(FileFunctions, ReadWholeFile) {
    const std::string bytes(
        "\xEF\xBB\xBF"
        "a\0b\r\n\xFF",
        8);
    Write(u"データ.txt", bytes);
    Write(u"empty.txt", "");
    fs::create_directory(dir / "folder");
    std::string got = "stale";
    EXPECT_TRUE(ReadWholeFile(PathOf(u"データ.txt"), got));
    EXPECT_EQ(got, bytes);
    EXPECT_TRUE(ReadWholeFile(PathOf(u"empty.txt"), got));
    EXPECT_EQ(got, "");
    EXPECT_FALSE(ReadWholeFile(PathOf(u"missing.txt"), got));
    EXPECT_FALSE(ReadWholeFile(PathOf(u"folder"), got));
    EXPECT_FALSE(ReadWholeFile(u"", got));
}

TEST_F(FileFunctions, ReadWholeFileOfALargeFile) {
    std::string bytes;
    for (int i = 0; i < 300000; ++i) bytes += static_cast<char>(i * 7);
    Write(u"large.bin", bytes);
    std::string got;
    EXPECT_TRUE(ReadWholeFile(PathOf(u"large.bin"), got));
    EXPECT_EQ(got, bytes);
}

// The first bytes of a file, however large it is; all of a shorter one.
TEST_F(FileFunctions, ReadFileHead) {
    const std::string bytes(
        "\xEF\xBB\xBF"
        "a\0b\r\n\xFF",
        8);
    Write(u"データ.txt", bytes);
    Write(u"empty.txt", "");
    fs::create_directory(dir / "folder");
    struct {
        std::u16string name;
        size_t maxBytes;
        bool ok;
        std::string want;
    } rows[] = {
        {u"データ.txt", 5, true, bytes.substr(0, 5)},
        {u"データ.txt", 8, true, bytes},
        {u"データ.txt", 9, true, bytes},
        {u"データ.txt", 1 << 20, true, bytes},
        {u"データ.txt", 0, true, ""},
        {u"empty.txt", 4096, true, ""},
        {u"missing.txt", 4096, false, ""},
        {u"folder", 4096, false, ""},
    };
    for (const auto& r : rows) {
        std::string got = "stale";
        EXPECT_EQ(ReadFileHead(PathOf(r.name), r.maxBytes, got), r.ok) << "row " << &r - rows;
        EXPECT_EQ(got, r.want) << "row " << &r - rows;
    }
}

TEST_F(FileFunctions, ReplaceFileAtomicallyCreatesAndReplaces) {
    EXPECT_TRUE(ReplaceFileAtomically(PathOf(u"JWC_TEMP.TXT"), "new\r\n"));
    EXPECT_EQ(Read(u"JWC_TEMP.TXT"), "new\r\n");
    Write(u"Vemra.dat", std::string(10000, 'o'));
    EXPECT_TRUE(ReplaceFileAtomically(PathOf(u"Vemra.dat"), "short"));
    EXPECT_EQ(Read(u"Vemra.dat"), "short");
    EXPECT_TRUE(ReplaceFileAtomically(PathOf(u"Vemra.dat"), ""));
    EXPECT_EQ(Read(u"Vemra.dat"), "");
    EXPECT_EQ(EntryCount(), 2u);  // no temporary file left beside them
}

// A failed replacement leaves the target as it was and no temporary file behind.
TEST_F(FileFunctions, ReplaceFileAtomicallyFailsCleanly) {
    fs::create_directory(dir / "folder");
    Write(u"folder/keep.txt", "keep");
    EXPECT_FALSE(ReplaceFileAtomically(PathOf(u"folder"), "data"));
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    EXPECT_EQ(Read(u"folder/keep.txt"), "keep");
    EXPECT_EQ(EntryCount(), 1u);
    EXPECT_FALSE(ReplaceFileAtomically(PathOf(u"missing/JWC_TEMP.TXT"), "data"));
    EXPECT_FALSE(fs::exists(dir / "missing"));
    EXPECT_FALSE(ReplaceFileAtomically(u"", "data"));
}

TEST(ProcessFunctions, ExePathNamesThisProgram) {
    const std::u16string path = ExePath();
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(FilePresent(path));
    const std::u16string name = fs::path(path).stem().u16string();
    EXPECT_EQ(name, u"util_tests");
}

TEST(ProcessFunctions, EscapePollCanBeReplaced) {
    SetEscapePollForTest([] { return true; });
    EXPECT_TRUE(EscapePressed());
    SetEscapePollForTest([] { return false; });
    EXPECT_FALSE(EscapePressed());
    SetEscapePollForTest({});
    EXPECT_FALSE(EscapePressed());  // nobody holds Escape during the tests
}
