// A row from a selection (hdim.exe /s) on a host's file of 100,000 selected lines: reading
// the file and building the row (the selection's points, then the chain's construction into
// the command buffer), against reading the same file alone in the same run. Two files: a
// plan's walls (short lines on a thousand grid positions, the row through the thousand) and
// grid lines each at a position of its own (a row of 100,000 positions).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Dimension.h"
#include "MyFunc.h"
#include "SelectionRow.h"
#include "TempFolder.h"

namespace {

// The host's header, point 1 below the drawing, "#", then the lines as the host writes them.
std::string HostFile(int64_t variant) {
    std::string s =
        "hq\r\nhk 0\r\nhs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100\r\n"
        "hcw 2 2.5 3 3.5 4 5 6 7 8 10\r\nhch 2 2.5 3 3.5 4 5 6 7 8 10\r\nhcd 0 0 0 0 0 0.5 0.5 1 1 1\r\n"
        "hcc 1 2 3 4 5 6 7 8 9 1\r\nhn 0 0 0 0\r\nhp1 0 -1500\r\nlg0\r\nly0\r\nlc2\r\nlt1\r\ncn3\r\n#\r\n";
    s.reserve(s.size() + 100000 * 32);
    for (int32_t k = 0; k < 100000; ++k) {
        // walls: position k % 1000, 910 apart, a wall piece 455 long at height k / 1000 * 500;
        // grid: a line 5000 long at every 9.1
        const double x = variant == 0 ? (k % 1000) * 910.0 : k * 9.1;
        const double y1 = variant == 0 ? (k / 1000) * 500.0 : 0, y2 = variant == 0 ? y1 + 455 : 5000;
        s += " " + Utf16ToUtf8(FloatToText(x)) + " " + Utf16ToUtf8(FloatToText(y1)) + " " +
             Utf16ToUtf8(FloatToText(x)) + " " + Utf16ToUtf8(FloatToText(y2)) + "\r\n";
    }
    return s;
}

struct TBenchFile {
    TTempFolder Dir;
    std::u16string Path;
    explicit TBenchFile(int64_t variant) {
        WriteBytes(Dir.File("JWC_TEMP.TXT"), HostFile(variant));
        Path = Dir.File("JWC_TEMP.TXT").u16string();
    }
};

// The floor: the host's file read into the exchange data, as the dialog reads it.
void BM_ReadOnly(benchmark::State& state) {
    TBenchFile file(state.range(0));
    for (auto _ : state) {
        TJGdata jg;
        jg.OpenTempFile(file.Path);
        benchmark::DoNotOptimize(jg.EntN);
    }
}

// The same read, then the row: the selection's points and the chain's commands, as OK
// builds them (the settings as a first run has them).
void BM_ReadAndBuildRow(benchmark::State& state) {
    TBenchFile file(state.range(0));
    TDimState settings;
    for (auto _ : state) {
        TJGdata jg;
        jg.OpenTempFile(file.Path);
        jg.S_Init();
        const TSelectionRow row =
            SelectionRowOf(jg, TPt{jg.IPoints[1].x, jg.IPoints[1].y}, MeasuredDirection(TDimKind::Horizontal, jg));
        TDimSnapshot s = TakeDimSnapshot(settings, CurrentScale(jg));
        s.Selection = &row;
        benchmark::DoNotOptimize(BuildDimension(jg, s, TDimKind::Horizontal));
        state.counters["positions"] = static_cast<double>(row.Points.size());
    }
}

// The same read and the selection's points alone (candidates, order, positions), without
// the chain's commands: where a row of many positions spends its time.
void BM_ReadAndChooseRow(benchmark::State& state) {
    TBenchFile file(state.range(0));
    for (auto _ : state) {
        TJGdata jg;
        jg.OpenTempFile(file.Path);
        const TSelectionRow row =
            SelectionRowOf(jg, TPt{jg.IPoints[1].x, jg.IPoints[1].y}, MeasuredDirection(TDimKind::Horizontal, jg));
        benchmark::DoNotOptimize(row.Points.data());
    }
}

}  // namespace

BENCHMARK(BM_ReadOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndBuildRow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndChooseRow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
