// jwhost render: a fixed answer drawn, and the SVG read back element by element.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "JwHost.h"
#include "MyFunc.h"
#include "TempFolder.h"
#include "tools/SvgProbe.h"

namespace fs = std::filesystem;

// The host's side: scale 50 in group 0 and 20 in group 1; text type 3 is 3 x 3 mm
// with 0.5 mm spacing in colour 2; three indicated points; one selected line.
static const char kHostFile[] =
    "hs 50 20 50 50 50 50 50 50 50 50 50 50 50 50 50 50\r\n"
    "hcw 2 2.5 3 4 5 6 7 8 9 10\r\n"
    "hch 2 2.5 3 4 5 6 7 8 9 10\r\n"
    "hcd 0 0 0.5 0 0 0 0 0 0 0\r\n"
    "hcc 2 2 2 2 2 2 2 2 2 2\r\n"
    "lg0\r\nly0\r\nlc2\r\nlt1\r\ncn3\r\n"
    "hp1 0 50\r\nhp2 100 50\r\nhp3 50 80\r\n"
    "5000 5000 6000 6000\r\n";

class RenderTest : public ::testing::Test {
   protected:
    TTempFolder temp;
    const fs::path& dir = temp.Path;
    void SetUp() override {
        ASSERT_FALSE(dir.empty());
        Write("host.txt", kHostFile);
    }
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    std::u16string P(const std::string& name) const { return (dir / name).u16string(); }
    // Renders an answer (lines joined with CR LF) and returns the parsed picture.
    std::vector<TSvgElem> Render(const std::string& answer, bool withInput = true, const std::string& extra = {}) {
        std::string bytes;
        std::istringstream in(answer);
        for (std::string line; std::getline(in, line);) bytes += line + "\r\n";
        Write("answer.txt", extra + bytes);
        std::vector<std::u16string> args = {P("answer.txt"), u"-o", P("out.svg")};
        if (withInput) args.insert(args.end(), {u"--input", P("host.txt")});
        EXPECT_EQ(CmdRender(args), 0);
        std::ifstream f(dir / "out.svg", std::ios::binary);
        svg.assign(std::istreambuf_iterator<char>(f), {});
        return ParseSvg(svg);
    }
    std::string svg;
};

TEST_F(RenderTest, LinesTakeTheHostsDisplayColoursAndPlaceYUp) {
    struct {
        int col;
        const char* hex;
    } rows[] = {
        {1, "#00c0c0"},   {2, "#000000"},   {5, "#c000c0"},   {8, "#ff0080"},  {9, "#ff80ff"},
        {102, "#ff0000"}, {113, "#0080ff"}, {116, "#808080"}, {10, "#000000"}, {117, "#000000"},
    };
    std::string answer = "lg0\nly0\n";
    for (size_t i = 0; i < std::size(rows); ++i)
        answer += "lc" + std::to_string(rows[i].col) + "\n" + std::to_string(i * 10) + " 5 " +
                  std::to_string(i * 10 + 7) + " -3\n";
    auto lines = OfClass(Render(answer), "line");
    ASSERT_EQ(lines.size(), std::size(rows));
    for (size_t i = 0; i < lines.size(); ++i) {
        const double x = 10.0 * static_cast<double>(i);
        EXPECT_EQ(lines[i].At("stroke"), rows[i].hex) << "colour " << rows[i].col;
        EXPECT_DOUBLE_EQ(lines[i].Num("x1"), x);
        EXPECT_DOUBLE_EQ(lines[i].Num("y1"), -5.0);  // y turned down
        EXPECT_DOUBLE_EQ(lines[i].Num("x2"), x + 7);
        EXPECT_DOUBLE_EQ(lines[i].Num("y2"), 3.0);
    }
}

TEST_F(RenderTest, LineTypesOtherThanSolidAreDashed) {
    auto lines = OfClass(Render("lt1\n0 0 10 0\nlt2\n0 1 10 1\nlt5\n0 2 10 2\n"), "line");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].At("stroke-dasharray"), "");
    EXPECT_EQ(Numbers(lines[1].At("stroke-dasharray")).size(), 2u);
    EXPECT_EQ(Numbers(lines[2].At("stroke-dasharray")).size(), 4u);
}

TEST_F(RenderTest, TextsTakeTypeSizesTimesGroupScale) {
    auto texts = OfClass(Render("lg0\ncn3\ncc0\ncs 10 20 10 0 \"123\n"
                                "lg1\ncn0 2 4 0 5\nch 30 40 0 10 \"ab\n"
                                "lg0\ncn3\ncc4\nch 100 200 5 0 \"1234\n"),
                         "text");
    ASSERT_EQ(texts.size(), 3u);
    // Type 3 in group 0: 3 mm x 50; three half-width characters of (3 + 0.5) / 2 mm each.
    EXPECT_EQ(texts[0].text, "123");
    EXPECT_DOUBLE_EQ(texts[0].Num("x"), 10);
    EXPECT_DOUBLE_EQ(texts[0].Num("y"), -20);
    EXPECT_DOUBLE_EQ(texts[0].Num("font-size"), 150);
    EXPECT_DOUBLE_EQ(texts[0].Num("data-spacing"), 25);
    EXPECT_DOUBLE_EQ(texts[0].Num("textLength"), 262.5);
    EXPECT_EQ(texts[0].At("transform"), "");
    EXPECT_EQ(texts[0].At("fill"), "#000000");
    // Free size 2 x 4 mm, colour 5, in group 1 (scale 20), reading upwards.
    EXPECT_DOUBLE_EQ(texts[1].Num("font-size"), 80);
    EXPECT_DOUBLE_EQ(texts[1].Num("textLength"), 40);
    EXPECT_EQ(texts[1].At("fill"), "#c000c0");
    EXPECT_EQ(Numbers(texts[1].At("transform")), (std::vector<double>{-90, 30, -40}));
    // Base point 4 (centre, middle): the start moves back half the run and down half the height.
    EXPECT_DOUBLE_EQ(texts[2].Num("textLength"), 350);
    EXPECT_DOUBLE_EQ(texts[2].Num("x"), 100 - 175);
    EXPECT_DOUBLE_EQ(texts[2].Num("y"), -(200 - 75));
}

// A radius value ("cr", text kind 3), a diameter value ("co", kind 4) and an angle ("cp",
// kind 5) are drawn as a dimension's value text ("cs", kind 2) is: same size, spacing,
// colour, base point and direction from the same values.
TEST_F(RenderTest, RadiusDiameterAndAngleTextsAreDrawnAsValueTexts) {
    auto texts = OfClass(Render("lg0\ncn3\ncc4\ncs 100 200 0 5 \"R25\ncr 100 200 0 5 \"R25\nco 100 200 0 5 \"R25\n"
                                "cp 100 200 0 5 \"R25\n"),
                         "text");
    ASSERT_EQ(texts.size(), 4u);
    // Type 3 in group 0: 3 mm x 50 high, three half-width characters of (3 + 0.5) / 2 mm
    // x 50; reading upwards, base point 4 (centre, middle) puts the start half the run
    // back along y and half the height to the right.
    EXPECT_EQ(texts[0].text, "R25");
    EXPECT_DOUBLE_EQ(texts[0].Num("font-size"), 150);
    EXPECT_DOUBLE_EQ(texts[0].Num("textLength"), 262.5);
    EXPECT_DOUBLE_EQ(texts[0].Num("x"), 100 + 75);
    EXPECT_DOUBLE_EQ(texts[0].Num("y"), -(200 - 131.25));
    EXPECT_EQ(Numbers(texts[0].At("transform")), (std::vector<double>{-90, 175, -68.75}));
    EXPECT_EQ(texts[0].At("fill"), "#000000");
    for (size_t k : {1u, 2u, 3u}) {
        SCOPED_TRACE(k == 1 ? "cr" : k == 2 ? "co" : "cp");
        EXPECT_EQ(texts[k].attr, texts[0].attr);
        EXPECT_EQ(texts[k].text, texts[0].text);
    }
}

TEST_F(RenderTest, TextIsEscapedAndKeepsJapanese) {
    auto texts = OfClass(
        Render("cn3\nch 0 0 10 0 \"a<b&c\ncn\"$Arial Narrow\nch 0 500 10 0 \"寸法\n", true, "\xEF\xBB\xBF"), "text");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "a&lt;b&amp;c");
    EXPECT_EQ(texts[0].At("data-font"), "ＭＳ ゴシック");  // the reader's default, without its brackets
    EXPECT_EQ(texts[1].At("data-font"), "Arial Narrow");
    EXPECT_EQ(texts[1].text, "寸法");
    // Two full-width characters of 3 + 0.5 mm each, times 50.
    EXPECT_DOUBLE_EQ(texts[1].Num("textLength"), 350);
}

TEST_F(RenderTest, MarkersTakeTheShapesOfTheirSymbols) {
    struct {
        int code;
        const char* elem;
        bool filled;
    } rows[] = {
        {1, "polygon", false},  {2, "polygon", false},   {3, "ellipse", false},  {4, "circle", false},
        {5, "polygon", true},   {6, "polygon", true},    {7, "circle", true},    {8, "polyline", false},
        {9, "polyline", false}, {10, "polyline", false}, {11, "polygon", false},
    };
    std::string answer = "lc2\npn3\n";
    for (const auto& r : rows)
        answer += "pt " + std::to_string(r.code * 1000) + " 0 2 0 " + std::to_string(r.code) + "\n";
    auto all = Render(answer);
    std::vector<TSvgElem> shapes;
    for (const TSvgElem& e : all)
        if (e.group == "marker") shapes.push_back(e);
    ASSERT_EQ(shapes.size(), std::size(rows));
    for (size_t i = 0; i < shapes.size(); ++i) {
        EXPECT_EQ(shapes[i].name, rows[i].elem) << "code " << rows[i].code;
        EXPECT_EQ(shapes[i].At("stroke"), "#00c000") << "markers take the point colour";
        EXPECT_EQ(shapes[i].At("fill"), rows[i].filled ? "#00c000" : "none") << "code " << rows[i].code;
    }
    // ○ at 4000: 1.25 mm x size factor 2 x scale 50.
    EXPECT_DOUBLE_EQ(shapes[3].Num("cx"), 4000);
    EXPECT_DOUBLE_EQ(shapes[3].Num("r"), 125);
    // ▲ at 6000, angle 0: the tip at the point, the base 7.5 mm x 2 x 50 behind it.
    std::vector<double> tri = Numbers(shapes[5].At("points"));
    ASSERT_EQ(tri.size(), 6u);
    EXPECT_DOUBLE_EQ(tri[0], 6000);
    EXPECT_DOUBLE_EQ(tri[1], 0);
    EXPECT_DOUBLE_EQ(tri[2], 6000 - 750);
    EXPECT_DOUBLE_EQ(tri[4], 6000 - 750);
    // □ at 2000: corners 1.25 mm x 2 x 50 either side.
    std::vector<double> sq = Numbers(shapes[1].At("points"));
    ASSERT_EQ(sq.size(), 8u);
    EXPECT_DOUBLE_EQ(sq[0], 2000 - 125);
    EXPECT_DOUBLE_EQ(sq[4], 2000 + 125);
}

TEST_F(RenderTest, MarkerTurnsWithItsAngle) {
    auto all = Render("pt 0 0 1 180 6\npt 0 1000 1 90 9\n");
    std::vector<TSvgElem> shapes;
    for (const TSvgElem& e : all)
        if (e.group == "marker") shapes.push_back(e);
    ASSERT_EQ(shapes.size(), 2u);
    std::vector<double> tri = Numbers(shapes[0].At("points"));
    EXPECT_NEAR(tri[2], 375, 1e-9);  // turned by 180: the base lies to the right
    std::vector<double> chev = Numbers(shapes[1].At("points"));
    ASSERT_EQ(chev.size(), 6u);
    EXPECT_NEAR(chev[2], 0, 1e-9);  // tip at (0, 1000)
    EXPECT_NEAR(chev[3], -1000, 1e-9);
    EXPECT_NEAR(chev[1], -(1000 - 375), 1e-9);  // turned by 90: the arms lie below
}

TEST_F(RenderTest, CirclesArcsSolidsAndDimensions) {
    auto all = Render(
        "lc3\nci 0 0 100\nci 0 0 100 0 90 1 0\nci 500 0 100 0 360 0.5 30\n"
        "lc10 16711680\nsl 0 0 10 0 10 10 0 10\nlc3\nsl 20 0 30 0 30 10\n"
        "lc2\nmsg\n0 -50 100 -50\ncs 40 -45 10 0 \"100\n");
    auto circles = OfClass(all, "circle");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_DOUBLE_EQ(circles[0].Num("r"), 100);
    EXPECT_EQ(circles[0].At("stroke"), "#00c000");
    auto arcs = OfClass(all, "arc");
    ASSERT_EQ(arcs.size(), 2u);
    // A quarter counter-clockwise from (100, 0) to (0, 100).
    std::vector<double> d = Numbers(arcs[0].At("d"));
    ASSERT_EQ(d.size(), 9u);
    EXPECT_NEAR(d[0], 100, 1e-9);
    EXPECT_NEAR(d[1], 0, 1e-9);
    EXPECT_NEAR(d[7], 0, 1e-9);
    EXPECT_NEAR(d[8], -100, 1e-9);
    // A whole flattened, tilted ellipse.
    EXPECT_EQ(arcs[1].name, "ellipse");
    EXPECT_DOUBLE_EQ(arcs[1].Num("ry"), 50);
    EXPECT_EQ(Numbers(arcs[1].At("transform")), (std::vector<double>{-30, 500, 0}));
    auto solids = OfClass(all, "solid");
    ASSERT_EQ(solids.size(), 2u);
    EXPECT_EQ(solids[0].At("fill"), "#0000ff");  // colour 10 carries its RGB value
    EXPECT_EQ(Numbers(solids[0].At("points")).size(), 8u);
    EXPECT_EQ(solids[1].At("fill"), "#00c000");  // any other colour: the line colour
    EXPECT_EQ(Numbers(solids[1].At("points")).size(), 6u);
    auto dims = OfClass(all, "dim");
    ASSERT_EQ(dims.size(), 1u);
    EXPECT_DOUBLE_EQ(dims[0].Num("x2"), 100);
    EXPECT_DOUBLE_EQ(dims[0].Num("y2"), 50);
    auto dimTexts = OfClass(all, "dim-text");
    ASSERT_EQ(dimTexts.size(), 1u);
    EXPECT_EQ(dimTexts[0].text, "100");
    EXPECT_TRUE(OfClass(all, "line").empty()) << "the dimension's line is no plain line";
}

TEST_F(RenderTest, InputMarksIndicatedPointsAndIsNotDrawnItself) {
    auto with = Render("0 50 100 50\n");
    auto marks = OfClass(with, "ipoint");
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[1].At("data-no"), "2");
    EXPECT_DOUBLE_EQ(marks[1].Num("data-x"), 100);
    EXPECT_DOUBLE_EQ(marks[1].Num("data-y"), 50);
    // The host's own selected line (5000, 5000)-(6000, 6000) is not part of the answer.
    auto lines = OfClass(with, "line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].Num("x2"), 100);

    auto without = Render("0 50 100 50\n", false);
    EXPECT_TRUE(OfClass(without, "ipoint").empty());
}

// The host's selected entities stay in the drawing: drawn in grey, behind the answer, in a
// group of their own, and the picture takes them in.
TEST_F(RenderTest, InputDrawsItsSelectionFaintlyBehind) {
    auto all = Render("0 50 100 50\n");
    auto selected = OfClass(all, "selected");
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].At("stroke"), "#c0c0c0");
    EXPECT_DOUBLE_EQ(selected[0].Num("x2"), 6000);
    EXPECT_DOUBLE_EQ(selected[0].Num("y2"), -6000);
    EXPECT_LT(svg.find("class=\"selection\""), svg.find("class=\"entities\""));
    EXPECT_TRUE(OfClass(Render("0 50 100 50\n", false), "selected").empty());
}

TEST_F(RenderTest, PictureIsFittedToItsContentsWithMarginAndGrid) {
    auto all = Render("0 0 1000 0\n0 0 0 400\n", false);
    ASSERT_FALSE(all.empty());
    std::vector<double> vb = ViewInDrawingUnits(all);
    ASSERT_EQ(vb.size(), 4u);
    // Contents span x 0..1000 and SVG y -400..0, strictly inside the view.
    EXPECT_LT(vb[0], 0);
    EXPECT_GT(vb[0] + vb[2], 1000);
    EXPECT_LT(vb[1], -400);
    EXPECT_GT(vb[1] + vb[3], 0);
    // The margin is small next to the contents.
    EXPECT_LT(vb[2], 1000 * 1.3);
    EXPECT_DOUBLE_EQ(all[0].Num("width"), 1600);
    EXPECT_NEAR(all[0].Num("height") / all[0].Num("width"), vb[3] / vb[2], 0.01);
    size_t gridLines = 0;
    for (const TSvgElem& e : all)
        if (e.group == "grid" && e.name == "line") ++gridLines;
    EXPECT_GE(gridLines, 10u);
}

TEST_F(RenderTest, AnEmptyAnswerStillGivesAPicture) {
    auto all = Render("hq\n", false);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all[0].name, "svg");
    EXPECT_GT(Numbers(all[0].At("viewBox"))[2], 0);
}

TEST_F(RenderTest, BadArgumentsAndMissingFilesWriteNothing) {
    EXPECT_EQ(CmdRender({P("answer.txt")}), 2);                       // no -o
    EXPECT_EQ(CmdRender({P("absent.txt"), u"-o", P("out.svg")}), 1);  // no such answer
    EXPECT_EQ(CmdRender({P("host.txt"), u"-o", P("out.svg"), u"--input", P("absent.txt")}), 1);
    EXPECT_EQ(CmdRender({P("host.txt"), u"-o", P("out.svg"), u"--size", u"5"}), 2);
    EXPECT_FALSE(fs::exists(dir / "out.svg"));
}

#ifndef _WIN32
// The PNG comes from librsvg's rsvg-convert, looked up on PATH.
class RenderPngTest : public RenderTest {
   protected:
    std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    void TearDown() override { setenv("PATH", savedPath.c_str(), 1); }
    int32_t RenderPng() {
        Write("answer.txt", "0 0 100 0\r\nch 0 10 10 0 \"寸法 3640\r\n");
        return CmdRender({P("answer.txt"), u"-o", P("out.svg"), u"--input", P("host.txt"), u"--png", P("out.png")});
    }
};

TEST_F(RenderPngTest, WithoutTheRasterizerTheSvgIsStillWritten) {
    setenv("PATH", dir.string().c_str(), 1);  // a folder without rsvg-convert
    EXPECT_EQ(RenderPng(), 1);
    EXPECT_TRUE(fs::exists(dir / "out.svg"));
    EXPECT_FALSE(fs::exists(dir / "out.png"));
}

TEST_F(RenderPngTest, ThePictureHasTheSvgsSize) {
    if (std::system("command -v rsvg-convert >/dev/null") != 0)
        GTEST_SKIP() << "rsvg-convert not installed (librsvg2-bin)";
    ASSERT_EQ(RenderPng(), 0);
    std::ifstream f(dir / "out.svg", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(f), {}};
    const std::vector<TSvgElem> all = ParseSvg(text);
    ASSERT_FALSE(all.empty());
    const std::string png = ReadBytes(dir / "out.png");
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    auto be32 = [&](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(png[at + i]);
        return static_cast<double>(v);
    };
    EXPECT_EQ(be32(16), all[0].Num("width"));  // IHDR: width, then height
    EXPECT_EQ(be32(20), all[0].Num("height"));
}
#endif

TEST_F(RenderTest, ExtremeNumbersStillGiveAFinitePicture) {
    const char* rows[] = {
        "1e300 0 -1e300 0\n",                     // beyond any grid
        "ci 0 0 5 1e300 0 1 0\n",                 // a sweep no full turn can be added to
        "ci 0 0 5 0 1e400 1 0\n",                 // an angle beyond double
        "1e20 1e20 1e20 1.000000000000001e20\n",  // too small to see so far out
        "pt 1e20 1e20 1 0 7\n",
        "pt 0 0 1e300 0 6\n",
        "sc 0 0 5 1 0 0 1e300 5\nso 0 0 5 1 0 0 90 10\n",
        "ch 0 0 0 0 \"no direction\n",
        "cc99\nch 0 0 10 0 \"x\n",
    };
    for (const char* answer : rows) {
        auto all = Render(answer, false);
        ASSERT_FALSE(all.empty()) << answer;
        std::vector<double> vb = Numbers(all[0].At("viewBox"));
        ASSERT_EQ(vb.size(), 4u) << answer;
        EXPECT_TRUE(std::isfinite(vb[2]) && vb[2] > 0 && std::isfinite(vb[3]) && vb[3] > 0) << answer;
        EXPECT_GT(all[0].Num("width"), 0) << answer;
        std::string lower = svg;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(lower.find("nan"), std::string::npos) << answer;
        EXPECT_EQ(lower.find("inf"), std::string::npos) << answer;
    }
}

// Drawings whose extent is more than a double holds (from -1e308 to 1e308): the picture
// is fitted to every part of them, every number in it finite, as in the dialog's pane.
TEST_F(RenderTest, ExtentsBeyondADoubleFitThePicture) {
    const char* rows[] = {
        "-1e308 0 1e308 0\n",
        "-1e308 -1e308 1e308 1e308\n",
        "1.7e308 0 1.7e308 1\n-1.7e308 -1.7e308 -1.7e308 -1.6e308\n",
        "0 -1e308 0 1e308\n5 5 6 6\n",
        "lg0\n-1e308 5 1e308 5\npt 0 0 1 0 7\n",
    };
    for (const char* answer : rows) {
        SCOPED_TRACE(answer);
        auto all = Render(answer, false);
        ASSERT_FALSE(all.empty());
        const std::vector<double> vb = Numbers(all[0].At("viewBox"));
        ASSERT_EQ(vb.size(), 4u);
        const TSvgFit fit = FitOf(all);
        for (double v : {vb[2], vb[3], fit.s, fit.e, fit.f}) EXPECT_TRUE(std::isfinite(v)) << v;
        EXPECT_GT(fit.s, 0);
        // Both ends of every line inside the picture.
        const auto lines = OfClass(all, "line");
        ASSERT_FALSE(lines.empty());
        for (const TSvgElem& l : lines) {
            for (const char* end : {"1", "2"}) {
                const double x = fit.X(l.Num(std::string("x") + end)), y = fit.Y(l.Num(std::string("y") + end));
                EXPECT_TRUE(x >= vb[0] && x <= vb[0] + vb[2] && y >= vb[1] && y <= vb[1] + vb[3]) << x << "," << y;
            }
        }
        std::string lower = svg;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(lower.find("nan"), std::string::npos);
        EXPECT_EQ(lower.find("inf"), std::string::npos);
    }
}

// The entities the user picked in the host are drawn faintly behind the answer, as the pane
// draws them; the host's other entities are not.
TEST_F(RenderTest, PickedEntitiesAreDrawnFaintlyBehind) {
    Write("host.txt",
          "hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\nlg0\r\nly0\r\nlc2\r\nlt1\r\ncn3\r\n"
          "hp1ci 30 40\r\n#\r\n5000 5000 6000 6000\r\nhhp1ci\r\nci 0 0 50\r\nhhp2ln\r\n 0 0 100 0\r\n");
    auto all = Render("0 0 30 40\n");
    const auto context = OfClass(all, "context");
    ASSERT_EQ(context.size(), 3u);  // the group, the circle, the line
    EXPECT_EQ(context[0].name, "g");
    EXPECT_EQ(context[1].name, "circle");
    EXPECT_DOUBLE_EQ(context[1].Num("r"), 50);
    EXPECT_EQ(context[1].At("stroke"), "#c0c0c0");
    EXPECT_EQ(context[2].name, "line");
    EXPECT_DOUBLE_EQ(context[2].Num("x2"), 100);
    EXPECT_EQ(OfClass(all, "line").size(), 1u) << "the answer's line alone; the host's unpicked one not drawn";
    EXPECT_LT(svg.find("class=\"context\""), svg.find("class=\"entities\"")) << "behind the answer";
}
