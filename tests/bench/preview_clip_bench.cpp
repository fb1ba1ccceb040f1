// The preview pane's work between the drawing list and GDI: the fit and the paint commands,
// every shape cut to the pane. To be read against the frame budget of 16 ms and against
// the ordinary dimension measured in the same run (BM_PaintCommands/0). Two sets:
//   BM_PaintCommands/N   the drawings of PaneCases.h as the pane shows them (N: their order,
//                        0 the ordinary one), fitted as the dialog fits them
//   BM_WorstCuts         what fitting never hands over, at one pixel per drawing unit: marks
//                        magnified 1e306 times, lines to +-1e308 and the largest doubles, a
//                        circle of radius 1e300 across the pane, texts of absurd size
// The GDI painting itself is timed under Wine by preview_clip_timing.exe.
#include <benchmark/benchmark.h>

#include <limits>

#include "PreviewPaint.h"
#include "bench/PaneCases.h"

namespace {

const TPaintArea kArea{0, 0, 308, 351, 16, 96};

void BM_PaintCommands(benchmark::State& state) {
    std::vector<TPaneCase> cases = PaneCases();
    const TPaneCase& c = cases.at(static_cast<size_t>(state.range(0)));
    state.SetLabel(c.Name);
    for (auto _ : state) {
        const TDrawFit fit = FitDrawList(c.List, 308, 351, 12);
        std::vector<TPaintCmd> cmds = MakePaintCommands(c.List, fit, kArea);
        benchmark::DoNotOptimize(cmds.data());
    }
}

TDrawList WorstList() {
    const double big = std::numeric_limits<double>::max();
    TDrawList list;
    auto add = [&](TDrawKind kind, std::vector<TDrawPt> p, int32_t fill = -1) -> TDrawItem& {
        TDrawItem& it = list.Items.emplace_back();
        it.Kind = kind;
        it.P = std::move(p);
        it.Fill = fill;
        it.Ltp = 2;
        return it;
    };
    // Marks of codes 7, 4 and 6 magnified 1e306 times in the middle of the pane.
    add(TDrawKind::Circle, {}, 0).C = {154, -175};
    list.Items.back().R = 1.25e306;
    add(TDrawKind::Circle, {}).C = {154, -175};
    list.Items.back().R = 1.25e306;
    TDrawItem& head =
        add(TDrawKind::Poly, {{154, -175}, {154 - 7.5e306, -175 + 1.25e306}, {154 - 7.5e306, -175 - 1.25e306}}, 0);
    head.Closed = true;
    // Dashed lines to +-1e308 and between the largest doubles.
    add(TDrawKind::Line, {{-1e308, -100}, {1e308, -100}});
    add(TDrawKind::Line, {{-big, -big}, {big, big}});
    add(TDrawKind::Line, {{154, -175}, {1e308, 1e308}});
    // Circles across the pane: radius 1e300, and one whose visible arc takes the most points.
    add(TDrawKind::Circle, {}).C = {154, 1e300 - 100};
    list.Items.back().R = 1e300;
    add(TDrawKind::Circle, {}, 0).C = {154, 1000};
    list.Items.back().R = 1100;
    // A solid with corners at +-1e308, a text 1e300 high.
    add(TDrawKind::Region, {{-1e308, -1e308}, {1e308, -1e308}, {1e308, 1e308}, {-1e308, 1e308}}, 0);
    TDrawItem& text = add(TDrawKind::Text, {{10, -10}, {20, -10}, {10, 1e300}, {20, 1e300}});
    text.Text = u"3640";
    text.Height = 1e300;
    text.Width = 1e300;
    return list;
}

void BM_WorstCuts(benchmark::State& state) {
    const TDrawList list = WorstList();
    const TDrawFit fit{1, 0, 0};
    size_t points = 0;
    for (auto _ : state) {
        std::vector<TPaintCmd> cmds = MakePaintCommands(list, fit, kArea);
        points = 0;
        for (const TPaintCmd& c : cmds) points += c.P.size();
        benchmark::DoNotOptimize(cmds.data());
    }
    state.counters["points"] = static_cast<double>(points);
}

}  // namespace

BENCHMARK(BM_PaintCommands)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorstCuts)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
