// jwhost prepare: the file it writes, read back with the exchange library's reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "JwHost.h"
#include "JwwGaibu.h"
#include "MyFunc.h"
#include "TempFolder.h"

namespace fs = std::filesystem;

// Each test gets its own temporary folder. PrepareAndRead puts the command folder first in the
// arguments, runs CmdPrepare and loads JWC_TEMP.TXT through the library's reader. Bytes reads the
// same file raw, so the tests can check both the parsed values and the exact bytes.
class PrepareTest : public ::testing::Test {
   protected:
    // Members are built in the order they are declared, so temp must stay above dir, which is
    // built from temp.File; swapping them would make dir use a folder that does not exist yet.
    TTempFolder temp;
    // prepare makes the command's folder itself: one not there yet.
    const fs::path dir = temp.File("command");
    // Runs "prepare DIR args..." and reads the file back into jg.
    void PrepareAndRead(std::vector<std::u16string> args, TJGdata& jg) {
        // The folder is prepare's first positional argument, and the options follow it.
        args.insert(args.begin(), dir.u16string());
        // An ASSERT in a void helper returns only from the helper, so on failure the calling test
        // goes on with an unread TJGdata and reports the later checks too.
        ASSERT_EQ(CmdPrepare(args), 0);
        ASSERT_TRUE(jg.OpenTempFile((dir / "JWC_TEMP.TXT").u16string()));
    }
    // The file is read in binary mode so CR LF pairs and any byte-order mark reach the byte checks
    // unchanged.
    std::string Bytes() const {
        std::ifstream f(dir / "JWC_TEMP.TXT", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
};

TEST_F(PrepareTest, DefaultsAreAnA3DrawingAtOneToHundred) {
    TJGdata jg;
    PrepareAndRead({}, jg);
    // With no --scale option, every layer-group scale is 100, which gives the one-to-hundred in
    // the test name.
    for (double s : jg.LGrpScale) EXPECT_EQ(s, 100);
    // 420 by 297 are the sheet's width and height in millimetres, which makes it A3.
    EXPECT_EQ(jg.ZumenXsize, 420);
    EXPECT_EQ(jg.ZumenYsize, 297);
    EXPECT_EQ(jg.Jikukaku, 0);
    // MojiCode follows --utf8, as the next test shows, so false here means the file was written
    // without it.
    EXPECT_FALSE(jg.MojiCode);
    EXPECT_EQ(jg.IPointN, 3);
    // Points 1 to 3 have defaults and are written even when not given; point 4 and higher exist
    // only when asked for.
    EXPECT_TRUE(jg.IPoints[1].flg && jg.IPoints[2].flg && jg.IPoints[3].flg);
    EXPECT_FALSE(jg.IPoints[4].flg);
    // The defaults are (0,0), (3640,0) and (1820,1500), as the hp lines in
    // AnyNumberOfIndicatedPointsInNumberOrder show.
    EXPECT_EQ(jg.IPoints[2].x, 3640);
    EXPECT_EQ(jg.IPoints[3].y, 1500);
    EXPECT_EQ(jg.CurMjs, 3);
    EXPECT_EQ(jg.CurCol, 2);
    EXPECT_EQ(jg.CurLtp, 1);
    EXPECT_TRUE(jg.WidF);
    EXPECT_EQ(jg.CurFont, u"ＭＳ ゴシック");  // the blank survives the reader
    EXPECT_EQ(jg.Mojisyu[10].h, 10);
    EXPECT_EQ(jg.Mojisyu[7].d, 0.5);
    EXPECT_EQ(jg.ZumenFile, u"C:\\JWW\\sample.jww");
    EXPECT_EQ(jg.EntN, 0);
    // Shift-JIS "ＭＳ" in the font line, CR LF line ends, no byte-order mark.
    std::string bytes = Bytes();
    EXPECT_NE(bytes.find("cn\"$\x82\x6C\x82\x72"), std::string::npos);
    // The first point's line has CR LF on both sides, which shows the line ending and the default
    // (0,0) in one search.
    EXPECT_NE(bytes.find("\r\nhp1 0 0\r\n"), std::string::npos);
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF");
}

// The rows cover signed decimals, exponent notation, a point left at its default (row 2 keeps
// point 3 at 1820,1500) and fractional or negative scale and angle values.
TEST_F(PrepareTest, PointsScaleAndAngleAsAsked) {
    struct {
        std::vector<std::u16string> args;
        double p[3][2];
        double scale, angle;
        bool utf8;
    } rows[] = {
        {{u"--p1", u"100,200", u"--p2", u"3740,200", u"--p3", u"1900,1800"},
         {{100, 200}, {3740, 200}, {1900, 1800}},
         100,
         0,
         false},
        {{u"--p1", u"-12.5,0.25", u"--p2", u"1e3,-7", u"--angle", u"30", u"--scale", u"50", u"--utf8"},
         {{-12.5, 0.25}, {1000, -7}, {1820, 1500}},
         50,
         30,
         true},
        {{u"--angle", u"-135.5", u"--scale", u"0.5", u"--p3", u"0,0"}, {{0, 0}, {3640, 0}, {0, 0}}, 0.5, -135.5, false},
    };
    for (const auto& r : rows) {
        // Every row has at least two arguments, so indexes 0 and 1 are always valid; the trace
        // names the row when a check fails.
        SCOPED_TRACE(Utf16ToUtf8(r.args[0]) + " " + Utf16ToUtf8(r.args[1]));
        TJGdata jg;
        PrepareAndRead(r.args, jg);
        // Indicated points are numbered from 1, so row entry k-1 is compared with IPoints[k].
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(jg.IPoints[static_cast<size_t>(k)].x, r.p[k - 1][0]);
            EXPECT_EQ(jg.IPoints[static_cast<size_t>(k)].y, r.p[k - 1][1]);
        }
        // One --scale value is stored in every layer group.
        for (double s : jg.LGrpScale) EXPECT_EQ(s, r.scale);
        EXPECT_EQ(jg.Jikukaku, r.angle);
        EXPECT_EQ(jg.MojiCode, r.utf8);
        // --utf8 does two things: it sets MojiCode in what is read back, and it starts the file
        // with the UTF-8 byte-order mark.
        EXPECT_EQ(Bytes().substr(0, 3) == "\xEF\xBB\xBF", r.utf8);
    }
}

// --scales takes exactly sixteen values, one for each group. --text-type 0 makes the --free width,
// height, spacing and colour the current text size.
TEST_F(PrepareTest, CurrentAttributesAsAsked) {
    TJGdata jg;
    PrepareAndRead({u"--scales",    u"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16",
                    u"--lgroup",    u"11",
                    u"--layer",     u"4",
                    u"--color",     u"5",
                    u"--ltype",     u"2",
                    u"--width",     u"3",
                    u"--text-type", u"0",
                    u"--free",      u"2.5,3,0.5,6",
                    u"--font",      u"Arial Narrow",
                    u"--sheet",     u"A1"},
                   jg);
    EXPECT_EQ(jg.LGrpScale[0], 1);
    EXPECT_EQ(jg.LGrpScale[15], 16);
    EXPECT_EQ(jg.CurLGrp, 11);
    EXPECT_EQ(jg.CurLay, 4);
    EXPECT_EQ(jg.CurCol, 5);
    EXPECT_EQ(jg.CurLtp, 2);
    EXPECT_EQ(jg.CurWid, 3);
    EXPECT_EQ(jg.CurMjs, 0);
    EXPECT_EQ(jg.CurMjsW, 2.5);
    EXPECT_EQ(jg.CurMjsH, 3);
    EXPECT_EQ(jg.CurMjsD, 0.5);
    EXPECT_EQ(jg.CurMjsC, 6);
    EXPECT_EQ(jg.CurFont, u"Arial Narrow");
    // The A1 sheet is 841 mm wide, against A3's 420.
    EXPECT_EQ(jg.ZumenXsize, 841);

    // A separate TJGdata is used because each prepare call rewrites the same file. Width output is
    // on by default and --no-width turns it off.
    TJGdata noWidth;
    PrepareAndRead({u"--no-width"}, noWidth);
    EXPECT_FALSE(noWidth.WidF);
}

// Every row must be refused in two places: by the parser, with a non-empty message, and by the
// command, with exit code 2.
TEST_F(PrepareTest, BadOptionsAreRefusedAndWriteNothing) {
    const std::vector<std::vector<std::u16string>> rows = {
        {u"--p1", u"1"},
        {u"--p1", u"1,2,3"},
        {u"--p2", u"a,b"},
        {u"--p3"},
        {u"--scale", u"0"},
        {u"--scale", u"-100"},
        {u"--scales", u"1,2"},
        {u"--lgroup", u"16"},
        {u"--layer", u"1.5"},
        {u"--text-type", u"11"},
        {u"--width", u"30001"},
        {u"--sheet", u"B5"},
        {u"--frobnicate", u"1"},
        {u"--angle", u"30deg"},
        {u"--free", u"1,2,3"},
        {u"--line", u"1,2,3"},
        {u"--circle", u"1,2"},
        {u"--point", u"x,1"},
        {u"--select", u"no such file"},
    };
    for (const auto& args : rows) {
        // A fresh state is used for each row, so values parsed before the error in one row cannot
        // reach the next.
        THostState s;
        std::string error;
        EXPECT_FALSE(ParsePrepareArgs(args, s, error)) << Utf16ToUtf8(args[0]);
        EXPECT_FALSE(error.empty());
        std::vector<std::u16string> full = args;
        full.insert(full.begin(), dir.u16string());
        EXPECT_EQ(CmdPrepare(full), 2);
    }
    // No row writes anything, so the folder's file was never created.
    EXPECT_FALSE(fs::exists(dir / "JWC_TEMP.TXT"));
    // With no arguments at all there is no folder either, and the command still exits with 2
    // rather than writing anywhere.
    EXPECT_EQ(CmdPrepare({}), 2);
}

// The host sends as many points as the batch file prompts for, numbered from 1 and
// written in number order whatever the order of the options; points 1 to 3 keep
// their defaults and their bytes.
TEST_F(PrepareTest, AnyNumberOfIndicatedPointsInNumberOrder) {
    // The point count is taken from --points when given, and otherwise from the highest point
    // number. For example, --p5 and --p4 alone give five points, with 1 to 3 at their defaults.
    struct {
        std::vector<std::u16string> args;
        int32_t count;
        std::string lines;  // the hp lines as the host writes them
    } rows[] = {
        {{u"--p1", u"100,200", u"--p2", u"3740,200", u"--p3", u"1900,1800"},
         3,
         "hp1 100 200\r\nhp2 3740 200\r\nhp3 1900 1800\r\n"},
        {{}, 3, "hp1 0 0\r\nhp2 3640 0\r\nhp3 1820 1500\r\n"},
        // A radius or diameter command reads points 1 and 2 only.
        {{u"--p1", u"10,20", u"--p2", u"-5.5,1e3", u"--points", u"2"}, 2, "hp1 10 20\r\nhp2 -5.5 1000\r\n"},
        {{u"--points", u"1"}, 1, "hp1 0 0\r\n"},
        // An angle or arc-length command reads four: the vertex, a point on each leg, the arc.
        {{u"--p1", u"0,0", u"--p2", u"3000,0", u"--p3", u"1500,2600", u"--p4", u"1800,1000"},
         4,
         "hp1 0 0\r\nhp2 3000 0\r\nhp3 1500 2600\r\nhp4 1800 1000\r\n"},
        {{u"--p5", u"5,-5", u"--p4", u"4,0.25"},
         5,
         "hp1 0 0\r\nhp2 3640 0\r\nhp3 1820 1500\r\nhp4 4 0.25\r\nhp5 5 -5\r\n"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lines);
        TJGdata jg;
        PrepareAndRead(r.args, jg);
        EXPECT_EQ(jg.IPointN, r.count);
        const std::string bytes = Bytes();
        // No row selects anything, so the text from "hp1 " to the end of the file is exactly the
        // point lines.
        const size_t at = bytes.find("hp1 ");
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(bytes.substr(at), r.lines);  // the points end the file
    }
}

// The options are given from 99 down to 1, so the check also shows that output order does not
// follow option order. Point k is (10k, -k); for example, point 7 is at 70,-7.
TEST_F(PrepareTest, NinetyNinePointsAreTheMost) {
    std::vector<std::u16string> args;
    for (int32_t k = 99; k >= 1; --k)
        args.insert(args.end(), {u"--p" + IntToText(k), IntToText(k * 10) + u"," + IntToText(-k)});
    TJGdata jg;
    PrepareAndRead(args, jg);
    EXPECT_EQ(jg.IPointN, 99);
    for (size_t k = 1; k <= 99; ++k) {
        ASSERT_TRUE(jg.IPoints[k].flg) << k;
        EXPECT_EQ(jg.IPoints[k].x, 10.0 * static_cast<double>(k));
        EXPECT_EQ(jg.IPoints[k].y, -static_cast<double>(k));
    }
}

// Each message is matched as a substring of the error. Point numbers with a leading zero, or too
// large to fit, are refused as out of range. "1e999" overflows and is not a number, while "nan"
// and "inf" parse but fail the finite check.
TEST_F(PrepareTest, BadPointsAreRefusedWithAMessage) {
    struct {
        std::vector<std::u16string> args;
        const char* says;  // a part of the message
    } rows[] = {
        {{u"--p0", u"1,2"}, "numbered 1 to 99"},
        {{u"--p100", u"1,2"}, "numbered 1 to 99"},
        {{u"--p01", u"1,2"}, "numbered 1 to 99"},
        {{u"--p99999999999999999999", u"1,2"}, "numbered 1 to 99"},
        {{u"--p4", u"1"}, "--p4 wants 2 numbers"},
        {{u"--p5", u"1,2,3"}, "--p5 wants 2 numbers"},
        {{u"--p4", u"x,2"}, "not a number: x,2"},
        {{u"--p4", u"1,,2"}, "not a number"},
        {{u"--p4", u"1e999,2"}, "not a number"},
        {{u"--p4", u"nan,2"}, "finite"},
        {{u"--p2", u"inf,0"}, "finite"},
        {{u"--p6", u"1,2"}, "point 4 has no default"},
        {{u"--points", u"5"}, "point 4 has no default"},
        {{u"--points", u"2", u"--p3", u"1,1"}, "--p3 lies beyond --points 2"},
        {{u"--points", u"0"}, "--points wants a whole number from 1 to 99"},
        {{u"--points", u"100"}, "--points wants a whole number from 1 to 99"},
        {{u"--points", u"2.5"}, "--points wants a whole number"},
        {{u"--p", u"1,2"}, "unknown option --p"},
        {{u"--p1x", u"1,2"}, "unknown option --p1x"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(Utf16ToUtf8(r.args[0]) + " " + Utf16ToUtf8(r.args[1]));
        THostState s;
        std::string error;
        EXPECT_FALSE(ParsePrepareArgs(r.args, s, error));
        // The whole error is printed when the expected part is missing, so a changed message shows
        // up at once.
        EXPECT_NE(error.find(r.says), std::string::npos) << error;
        std::vector<std::u16string> full = r.args;
        full.insert(full.begin(), dir.u16string());
        EXPECT_EQ(CmdPrepare(full), 2);
    }
    EXPECT_FALSE(fs::exists(dir / "JWC_TEMP.TXT"));
}

// The command's own file beside it, as a user's earlier run left it: written only when
// asked for, byte for byte as the command writes it.
TEST_F(PrepareTest, CommandsPreFileAsAsked) {
    // The .pre files start with the UTF-8 byte-order mark.
    const std::string mark = "\xEF\xBB\xBF";
    const struct {
        std::vector<std::u16string> args;
        const char* file;  // nullptr: none written
        std::string bytes;
    } rows[] = {
        {{}, nullptr, ""},
        {{u"--pane"}, "hdim.pre", mark + "1\r\n"},
        {{u"--overall-row", u"10", u"--raise-narrow"}, "hdim.pre", mark + "0\r\n1\r\n10\r\n1\r\n"},
        {{u"--raise-narrow", u"--exe", u"vdim", u"--pane"}, "vdim.pre", mark + "1\r\n0\r\n8\r\n1\r\n"},
        {{u"--overall-row", u"１２．５"}, "hdim.pre", mark + "0\r\n1\r\n１２．５\r\n0\r\n"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.file ? r.file : "none");
        // The folder is cleared before each row so a .pre file from the row before is not counted;
        // prepare makes the folder again.
        fs::remove_all(dir);
        std::vector<std::u16string> args = r.args;
        args.insert(args.begin(), dir.u16string());
        ASSERT_EQ(CmdPrepare(args), 0);
        size_t files = 0;
        // The comparison gives a bool, which adds 0 or 1 to the count.
        for (const auto& e : fs::directory_iterator(dir)) files += e.path().extension() == ".pre";
        EXPECT_EQ(files, r.file ? 1u : 0u);
        if (!r.file) continue;
        std::ifstream f(dir / r.file, std::ios::binary);
        // The full-width value in the last row is written unchanged, not parsed as a number.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), r.bytes);
    }
    std::string error;
    THostState s;
    // An option that needs a value but comes last is refused with a message of its own.
    EXPECT_FALSE(ParsePrepareArgs({u"--overall-row"}, s, error));
    EXPECT_EQ(error, "--overall-row wants a value");
}

// Picks as the host writes them: the point's form after its number (the click), the header's
// end, then each picked entity after the line naming its point; the library reads them back
// as the form and the entity's picked-point number.
TEST_F(PrepareTest, PicksAsTheHostWritesThem) {
    TJGdata jg;
    PrepareAndRead({u"--points", u"3", u"--p1", u"30,40", u"--p2", u"-3.5,4", u"--p3", u"100,200", u"--pick-circle",
                    u"1:0,0,50", u"--pick-line", u"2:-10,0,10,5"},
                   jg);
    const std::string bytes = Bytes();
    // A picked point's hp line gets the entity's form added, such as ci for a circle or ln for a
    // line. After "#", each pick is an "hhp" line naming the point, then the entity; a line record
    // starts with a blank.
    EXPECT_NE(bytes.find("\r\nhp1ci 30 40\r\nhp2ln -3.5 4\r\nhp3 100 200\r\n#\r\nhhp1ci\r\nci 0 0 50\r\nhhp2ln\r\n"
                         " -10 0 10 5\r\n"),
              std::string::npos)
        << bytes;
    // The reader turns the form into sta: 3 for the circle pick, 2 for the line and 0 for an
    // unpicked point.
    EXPECT_EQ(jg.IPoints[1].sta, 3);
    EXPECT_EQ(jg.IPoints[2].sta, 2);
    EXPECT_EQ(jg.IPoints[3].sta, 0);
    EXPECT_EQ(jg.IPoints[2].x, -3.5);
    ASSERT_EQ(jg.EntCircN, 1);
    // IPNo links each entity read back to the point number it was picked at.
    EXPECT_EQ(jg.EntCirc[0].att.IPNo, 1);
    EXPECT_EQ(jg.EntCirc[0].cr, 50);
    ASSERT_EQ(jg.EntLineN, 1);
    EXPECT_EQ(jg.EntLine[0].att.IPNo, 2);
    EXPECT_EQ(jg.EntLine[0].y2, 5);

    // An arc: flatness 1 and tilt 0 unless given.
    TJGdata arc;
    // An arc pick takes X, Y, R, START and END, with optional flatness and tilt after them.
    PrepareAndRead({u"--points", u"2", u"--p1", u"1,1", u"--p2", u"9,9", u"--pick-arc", u"1:0,0,50,30,120"}, arc);
    ASSERT_EQ(arc.EntArcN, 1);
    EXPECT_EQ(arc.EntArc[0].att.IPNo, 1);
    EXPECT_EQ(arc.EntArc[0].sa, 30);
    EXPECT_EQ(arc.EntArc[0].ea, 120);
    EXPECT_EQ(arc.EntArc[0].he, 1);
    EXPECT_EQ(arc.EntArc[0].ka, 0);
    TJGdata tilted;
    PrepareAndRead({u"--points", u"1", u"--p1", u"1,1", u"--pick-arc", u"1:0,0,50,30,120,0.5,15"}, tilted);
    ASSERT_EQ(tilted.EntArcN, 1);
    EXPECT_EQ(tilted.EntArc[0].he, 0.5);
    EXPECT_EQ(tilted.EntArc[0].ka, 15);
}

// Only the parser is checked here. N must be a whole number from 1 to 99, at most the point count
// (3 by default), and each point may be picked only once.
TEST_F(PrepareTest, BadPicksAreRefusedWithAMessage) {
    struct {
        std::vector<std::u16string> args;
        const char* says;
    } rows[] = {
        {{u"--pick-circle", u"0,0,50"}, "wants N:NUMBERS"},
        {{u"--pick-circle", u"0:0,0,50"}, "wants N:NUMBERS"},
        {{u"--pick-circle", u"100:0,0,50"}, "wants N:NUMBERS"},
        {{u"--pick-circle", u"1.5:0,0,50"}, "wants N:NUMBERS"},
        {{u"--pick-circle", u"1:0,0"}, "--pick-circle N:X,Y,R wants 3 numbers"},
        {{u"--pick-arc", u"1:0,0,50,0"}, "START,END"},
        {{u"--pick-line", u"1:0,0,5"}, "--pick-line N:X1,Y1,X2,Y2 wants 4 numbers"},
        {{u"--pick-line", u"1:0,x,5,5"}, "not a number"},
        {{u"--pick-line", u"4:0,0,5,5"}, "picked at point 4 lies beyond --points 3"},
        {{u"--pick-line", u"1:0,0,5,5", u"--pick-circle", u"1:0,0,5"}, "point 1 is picked twice"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(Utf16ToUtf8(r.args[0]) + " " + Utf16ToUtf8(r.args[1]));
        THostState s;
        std::string error;
        EXPECT_FALSE(ParsePrepareArgs(r.args, s, error));
        EXPECT_NE(error.find(r.says), std::string::npos) << error;
    }
}

// The user's selection after the header's "#" line, in the order given, as the host writes
// it: a line record led by a blank, "ci" a circle, "pt" a point; --select adds entity lines
// from a file as they stand. The reader takes them as the selected entities.
TEST_F(PrepareTest, SelectionAfterTheHeadersHashLine) {
    // The ofstream is a temporary, so it is flushed and closed at the end of this statement,
    // before prepare reads the file. The empty line in it must not appear in the output.
    std::ofstream(temp.File("picked.txt"), std::ios::binary) << "ci 10 20 5 0 90 1 0\r\n\r\nch 0 0 10 0 \"A\r\n";
    TJGdata jg;
    PrepareAndRead({u"--points", u"1", u"--line", u"0,0,0,5000", u"--circle", u"910,0,300", u"--point", u"1820,-5",
                    u"--select", temp.File("picked.txt").u16string()},
                   jg);
    const std::string bytes = Bytes();
    // The --line, --circle and --point options come out in the order given, and the file's lines
    // follow them. The empty line is gone.
    EXPECT_NE(bytes.find("\r\nhp1 0 0\r\n#\r\n 0 0 0 5000\r\nci 910 0 300\r\npt 1820 -5\r\nci 10 20 5 0 90 1 0\r\nch 0 "
                         "0 10 0 \"A\r\n"),
              std::string::npos)
        << bytes;
    // The five entities are the line, the circle, the point, an arc (the ci record with start and
    // end angles) and a text from the ch record.
    EXPECT_EQ(jg.EntN, 5);
    EXPECT_EQ(jg.EntLineN, 1);
    EXPECT_EQ(jg.EntLine[0].y2, 5000);
    EXPECT_EQ(jg.EntCircN, 1);
    EXPECT_EQ(jg.EntPntN, 1);
    EXPECT_EQ(jg.EntArcN, 1);
    EXPECT_EQ(jg.EntTextN, 1);
    // Without a selection there is no "#" line: every byte as before.
    PrepareAndRead({}, jg);
    // jg has already been read; only the rewritten file's bytes are checked here.
    EXPECT_EQ(Bytes().find("\r\n#\r\n"), std::string::npos);
}
