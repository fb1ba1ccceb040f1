// Drawings for timing the preview pane: the answers the command writes, read back after
// the host's file as the host reads them. An ordinary dimension, and the ones that once
// froze the pane: end marks magnified 1e306 times on a drawing at 1:100, a layer group
// at scale 1e308, indicated points at +-1e308 with dashed lines and filled arrowheads.
#pragma once

#include <string>
#include <vector>

#include "JwwGaibuDraw.h"
#include "MyFunc.h"

struct TPaneCase {
    const char* Name;
    TDrawList List;
};

// The drawing list of answer read after a host at scale s measuring from p1 to p2.
inline TDrawList PaneCaseList(const std::string& s, const std::string& p1, const std::string& p2,
                              const std::vector<std::string>& answer) {
    std::string text = "hs";
    for (int i = 0; i < 16; ++i) text += " " + s;
    text +=
        "\r\nhcw 2 2.5 3 4 5 6 7 8 9 10\r\nhch 2 2.5 3 4 5 6 7 8 9 10\r\nhcd 0 0 0.5 0 0 0 0 0 0 0\r\n"
        "hcc 2 2 2 2 2 2 2 2 2 2\r\nlg0\r\nly0\r\nlc2\r\nlt1\r\ncn3\r\n";
    text += "hp1 " + p1 + "\r\nhp2 " + p2 + "\r\nhp3 1820 1500\r\n";
    TJGdata jg;
    jg.ReadTempText(Utf8ToUtf16(text));
    const int32_t first = jg.EntN;
    std::string lines;
    for (const std::string& l : answer) lines += l + "\r\n";
    jg.ReadTempText(Utf8ToUtf16(text + lines));
    return MakeDrawList(jg, first, true);
}

// The command's answer for 0,0 to 3640,0 with the line at 1500, its ends given.
inline std::vector<std::string> DimAnswer(const std::vector<std::string>& ends) {
    std::vector<std::string> a = {"lg0", "ly0",
                                  "lc2", "pn2",
                                  "lt1", "cn\"$",
                                  "z3",  "0 200 0 1700",
                                  "z3",  "3640 200 3640 1700",
                                  "z3",  "0 1500 3640 1500",
                                  "cn3", "cc0",
                                  "z3",  "cs 1470 1550 10 0 \"3640"};
    for (const std::string& e : ends) {
        a.push_back("z3");
        a.push_back(e);
    }
    return a;
}

// Marks of code cod at both ends, magnified mag times, turned outwards as the command
// writes them when they do not fit between the ends.
inline std::vector<std::string> OutsideMarks(const std::string& mag, int cod) {
    const std::string c = std::to_string(cod);
    return {"0 1500 -200 1500", "pt 0 1500 " + mag + " 0 " + c, "3640 1500 3840 1500",
            "pt 3640 1500 " + mag + " 180 " + c};
}

inline std::vector<TPaneCase> PaneCases() {
    std::vector<TPaneCase> cases;
    cases.push_back({"ordinary", PaneCaseList("100", "0 0", "3640 0",
                                              DimAnswer({"0 1500 289.77774788672 1577.64571353076",
                                                         "0 1500 289.777747886721 1422.35428646924",
                                                         "3640 1500 3350.22225211328 1422.35428646924",
                                                         "3640 1500 3350.22225211328 1577.64571353076"}))});
    cases.push_back({"dots-1e306", PaneCaseList("100", "0 0", "3640 0", DimAnswer(OutsideMarks("1E306", 7)))});
    cases.push_back({"rings-1e306", PaneCaseList("100", "0 0", "3640 0", DimAnswer(OutsideMarks("1E306", 4)))});
    cases.push_back({"scale-1e308", PaneCaseList("1E308", "0 0", "3640 0", DimAnswer(OutsideMarks("1", 7)))});
    cases.push_back({"far-points", PaneCaseList("100", "-1E308 0", "1E308 0",
                                                {"lg0", "ly0", "lc2", "lt2", "-1E308 200 -1E308 1700",
                                                 "1E308 200 1E308 1700", "-1E308 1500 1E308 1500",
                                                 "pt -1E308 1500 1E300 180 6", "pt 1E308 1500 1E300 0 6"})});
    // The second point so far out that a mark there reaches past the largest double: the
    // fit leaves that side out and the pane shows the part of the mark that falls in it.
    cases.push_back(
        {"edge-1e308", PaneCaseList("100", "0 0", "1E308 0",
                                    {"lg0", "ly0", "lc2", "0 200 0 1700", "1E308 200 1E308 1700", "0 1500 1E308 1500",
                                     "pt 0 1500 1E306 180 7", "pt 1E308 1500 1E306 0 7"})});
    return cases;
}

// A row of many positions from the drawing of a shorter one: its shapes and texts (the
// indicated points left out) times copies side by side, each dx further along.
inline TDrawList RepeatedRow(const TDrawList& list, int times, double dx) {
    TDrawList row;
    for (int k = 0; k < times; ++k)
        for (TDrawItem it : list.Items) {
            if (it.Kind == TDrawKind::IPoint) continue;
            for (TDrawPt& p : it.P) p.x += k * dx;
            it.C.x += k * dx;
            row.Items.push_back(std::move(it));
        }
    return row;
}
