// One redraw of the dialog's preview after a keystroke: OK's checks, the construction
// into a scratch copy, the lines read back and turned into the drawing list. To be read
// against the frame budget of 16 ms, and against a peer measured in the same run: the
// construction alone, as OK runs it. The painting (GDI) is timed under Wine by
// preview_paint_timing.exe.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "DimDialog.h"
#include "Dimension.h"
#include "MyFunc.h"
#include "PaneCases.h"
#include "Preview.h"
#include "PreviewPaint.h"
#include "TempFolder.h"

namespace {

// The host at 1:50 with ten text types, measuring 3640 across (or, as a chain, a row
// of 98 spans through points 4 to 99, each span step long; as an angle, between the legs
// through points 2 and 3, the arc through point 4; as an angle between two picked lines, the
// same angle from the last two of the selected lines); selected entities as a user picks them
// before starting the command. A row from a selection (hdim.exe /s): a thousand grid
// lines 910 apart, the row below them through point 1.
std::string HostFile(int64_t variant) {
    if (variant == 6) {
        std::string s =
            "hs 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50\r\nlg0\r\nly0\r\nlc2\r\nlt1\r\ncn3\r\n"
            "hp1 0 -1500\r\n#\r\n";
        for (int i = 0; i < 1000; ++i)
            s += " " + std::to_string(910 * i) + " 0 " + std::to_string(910 * i) + " 5000\r\n";
        return s;
    }
    const bool chain = variant == 2 || variant == 4;
    const int step = variant == 4 ? 100 : 3640;
    std::string s =
        "hs 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50\r\n"
        "hcw 2 2.5 3 4 5 6 7 8 9 10\r\nhch 2 2.5 3 4 5 6 7 8 9 10\r\n"
        "hcd 0 0 0.5 0 0 0 0 0 0 0\r\nhcc 2 2 2 2 2 2 2 2 2 2\r\n"
        "lg0\r\nly0\r\nlc2\r\nlt1\r\ncn3\r\n";
    s += variant == 5 ? "hp1ln 3640 0\r\nhp2ln 1820 1500\r\nhp3 2600 900\r\n#\r\n"
                      : "hp1 0 0\r\nhp2 3640 0\r\nhp3 1820 1500\r\n";
    if (variant == 3) s += "hp4 2600 900\r\n";
    if (chain)
        for (int k = 4; k <= 99; ++k) s += "hp" + std::to_string(k) + " " + std::to_string(step * (k - 2)) + " 0\r\n";
    for (int i = 0; i < 1000; ++i) s += std::to_string(i) + " 0 " + std::to_string(i) + " 1000\r\n";
    if (variant == 5) s += "hhp1ln\r\n 0 0 3640 0\r\nhhp2ln\r\n 0 0 1820 1500\r\n";
    return s;
}

// The batch file's exe line: "/s" for the row from a selection.
TDimSwitches SwitchesOf(int64_t variant) {
    TDimSwitches s;
    s.Selection = variant == 6;
    return s;
}

struct TShownForm {
    TTempFolder Dir;
    TDimDialog Form;
    explicit TShownForm(int64_t variant)
        : Form(nullptr, variant == 3 || variant == 5 ? TDimKind::Angle : TDimKind::Horizontal, SwitchesOf(variant)) {
        WriteBytes(Dir.File("JWC_TEMP.TXT"), HostFile(variant));
        Form.Show(Dir.Exe());
        Form.TextType.ItemIndex = 0;
        if (variant == 1) {  // one dimension entity, markers, every part of the value text
            Form.AsDimEntity.Checked = Form.GroupThousands.Checked = Form.AddUnit.Checked = Form.FullWidth.Checked =
                true;
            Form.StartMark.ItemIndex = 7;
            Form.EndMark.ItemIndex = 6;
            Form.Prefix.Text = u"W=";
        }
        if (variant == 2) Form.StartMark.ItemIndex = Form.EndMark.ItemIndex = 7;  // dots shared at inner points
        // Spans of 100 under texts 225 long: every one narrow, its text raised into a row
        // among up to three.
        if (variant == 4) Form.RaiseNarrowTexts.Checked = Form.OverallRow.Checked = true;
    }
};

// What a keystroke costs before painting: a single span (0), one with every part of the
// value text (1), a chain of 99 points (2), an angle, its arc drawn as the host draws it (3),
// the chain with 98 narrow spans, their texts raised, and the overall row (4), the angle of (3)
// between two picked lines, resolved and drawn behind on every redraw (5), a row of a
// thousand positions from a selection (6).
void BM_PreviewRedraw(benchmark::State& state) {
    TShownForm shown(state.range(0));
    TPreviewMaker maker;
    for (auto _ : state) {
        TPreview p = maker.Make(shown.Form, shown.Form.JG.get(), shown.Form.Kind, shown.Form.Selection.get());
        benchmark::DoNotOptimize(p.List.Items.data());
    }
}

// The peer: the construction alone into a fresh buffer, as OK runs it.
void BM_ConstructionOnly(benchmark::State& state) {
    TShownForm shown(state.range(0));
    TJGdata& jg = *shown.Form.JG;
    TDimSnapshot s = TakeDimSnapshot(shown.Form, CurrentScale(jg));
    s.Selection = shown.Form.Selection.get();
    for (auto _ : state) {
        jg.t_MemN = 0;
        jg.t_Mem.clear();
        jg.S_Init();
        benchmark::DoNotOptimize(BuildDimension(jg, s, shown.Form.Kind));
    }
}

// The closer look's search alone, in the drawn answer: the chain of 99 points with its texts
// raised (0), and a row of 1,078 positions, eleven such chains side by side (1).
void BM_FindDetail(benchmark::State& state) {
    TShownForm shown(4);
    TPreview p = TPreviewMaker().Make(shown.Form, shown.Form.JG.get(), shown.Form.Kind);
    if (state.range(0) == 1) p.List = RepeatedRow(p.List, 11, 100 * 99);
    state.counters["texts"] = static_cast<double>(std::count_if(
        p.List.Items.begin(), p.List.Items.end(), [](const TDrawItem& it) { return it.Kind == TDrawKind::Text; }));
    for (auto _ : state) benchmark::DoNotOptimize(FindDetail(p.List, p.Context).Half);
}

// The pane's paint commands for the same drawings in a pane of 308 x 373 pixels: what the
// redraw hands GDI after the closer look is found.
void BM_PaintCommands(benchmark::State& state) {
    TShownForm shown(4);
    TPreview p = TPreviewMaker().Make(shown.Form, shown.Form.JG.get(), shown.Form.Kind);
    if (state.range(0) == 1) p.List = RepeatedRow(p.List, 11, 100 * 99);
    const TDrawFit fit = FitDrawList(p.List, 308, 373, 12);
    for (auto _ : state) benchmark::DoNotOptimize(MakePaintCommands(p.List, fit, TPaintArea{0, 0, 308, 373, 16, 96}));
}

}  // namespace

BENCHMARK(BM_PaintCommands)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindDetail)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreviewRedraw)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Arg(6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConstructionOnly)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Arg(6)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
