// The dialog's start reads its settings file (hdim.dat) and the pane's file (hdim.pre):
// an ordinary file against huge ones, the same lines followed by a hole of 256 MB and of
// 1 GB (sparse files, as a damaged or tampered file may be), in the same run. Only as
// much is read as the files' lines can hold, so a huge file costs what an ordinary one
// does: the ratio of each huge case to the ordinary one is the figure.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>

#include "DimPreFile.h"
#include "DimSettingsFile.h"
#include "DimState.h"
#include "MyFunc.h"

namespace {

namespace fs = std::filesystem;

// The 31 lines the dialog writes.
const std::string kSettings =
    "\xEF\xBB\xBF"
    "120\r\n80\r\n0\r\n0\r\n4\r\n3\r\n2\r\n1\r\nR\r\n\r\n0.5\r\n2\r\n2\r\n3\r\n15\r\n2\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
    "0\r\n2\r\n100\r\n0\r\n0\r\n0\r\n3640\r\n0\r\n1820\r\n1500\r\n";
const std::string kPane =
    "\xEF\xBB\xBF"
    "1\r\n";

// The files made in this run, removed at its end (the holes take no disk, but the names
// would stay).
struct TBenchFiles : std::map<std::string, std::u16string> {
    ~TBenchFiles() {
        std::error_code ec;
        for (const auto& f : *this) fs::remove(fs::path(f.second), ec);
    }
};

// The file of the given lines grown to megabytes MB (0: as it is), made once per run.
std::u16string BenchFile(const char* name, const std::string& lines, int64_t megabytes) {
    static TBenchFiles files;
    const std::string key = std::string(name) + "_" + std::to_string(megabytes);
    auto it = files.find(key);
    if (it != files.end()) return it->second;
    const fs::path p = fs::temp_directory_path() / ("hdim_bench_" + key);
    std::ofstream(p, std::ios::binary | std::ios::trunc) << lines;
    if (megabytes > 0) fs::resize_file(p, static_cast<uintmax_t>(megabytes) << 20);
    return files[key] = p.u16string();
}

void Label(benchmark::State& state) {
    state.SetLabel(state.range(0) == 0 ? "ordinary" : std::to_string(state.range(0)) + " MB");
}

void BM_ReadSettingsFile(benchmark::State& state) {
    const std::u16string path = BenchFile("settings", kSettings, state.range(0));
    for (auto _ : state) {
        TDimState s;
        ReadSettingsFile(path, s);
        benchmark::DoNotOptimize(s.Left);
    }
    Label(state);
}

void BM_ReadPreFile(benchmark::State& state) {
    const std::u16string path = BenchFile("pane", kPane, state.range(0));
    for (auto _ : state) {
        TDimState s;
        benchmark::DoNotOptimize(ApplyPreText(ReadPreText(path), s));
    }
    Label(state);
}

}  // namespace

BENCHMARK(BM_ReadSettingsFile)->Arg(0)->Arg(256)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadPreFile)->Arg(0)->Arg(256)->Arg(1024)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
