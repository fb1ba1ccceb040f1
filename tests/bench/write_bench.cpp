// Writing a large answer: 1,000,000 S_Line calls with attribute commands between
// them, then SaveTempFile in the ANSI code page and in UTF-8, against a floor
// that formats the same numbers with std::to_chars into one buffer and writes it
// with one call. Heap use is counted through operator new.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "JwwGaibu.h"
#include "MyFunc.h"

// ---- heap accounting ----
static size_t gLive = 0, gPeak = 0;

void* operator new(size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    gLive += malloc_usable_size(p);
    if (gLive > gPeak) gPeak = gLive;
    return p;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    gLive -= malloc_usable_size(p);
    std::free(p);
}
void operator delete(void* p, size_t) noexcept { operator delete(p); }

static void ResetPeak() { gPeak = gLive; }

// Resident memory from /proc (kB): the current size and the high-water mark,
// which writing "5" to clear_refs resets.
static long StatusKb(const char* key) {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long kb = 0;
    const size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, n) == 0) kb = std::atol(line + n);
    std::fclose(f);
    return kb;
}

static void ResetResidentPeak() {
    FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (!f) return;
    std::fputs("5", f);
    std::fclose(f);
}

// ---- the drawing ----
constexpr int kLines = 1000000;

struct TScene {
    std::vector<double> v;  // four per line
};

// Values of 6 to 12 significant digits, a few with a fraction of up to 4 digits.
static const TScene& Scene() {
    static TScene s = [] {
        TScene t;
        std::mt19937_64 rng(42);
        t.v.reserve(kLines * 4);
        for (int i = 0; i < kLines * 4; ++i) {
            const int digits = 6 + static_cast<int>(rng() % 7);
            const int frac = static_cast<int>(rng() % 5);
            const double lo = std::pow(10.0, digits - 1);
            const double mant = lo + static_cast<double>(rng() % static_cast<uint64_t>(9 * lo));
            double x = mant / std::pow(10.0, frac);
            if (rng() % 4 == 0) x = -x;
            t.v.push_back(x);
        }
        return t;
    }();
    return s;
}

// The attribute commands of a drawing with a colour change every few lines and
// a new layer every thousand; "z3" before every fiftieth line.
static void Draw(TJGdata& jg) {
    const std::vector<double>& v = Scene().v;
    for (int i = 0; i < kLines; ++i) {
        if (i % 1000 == 0) {
            jg.S_LGrp((i / 16000) % 16);
            jg.S_Lay((i / 1000) % 16);
        }
        if (i % 8 == 0) jg.S_Col(1 + (i / 8) % 9, 0);
        if (i % 50 == 0) jg.S_Attr(4);
        const double* p = &v[static_cast<size_t>(i) * 4];
        jg.S_Line(p[0], p[1], p[2], p[3]);
    }
}

static std::filesystem::path OutDir() {
    static std::filesystem::path d = [] {
        auto p = std::filesystem::temp_directory_path() / "hdim-write-bench";
        std::filesystem::create_directories(p);
        return p;
    }();
    return d;
}

static void BM_WriteAnswer(benchmark::State& state) {
    const bool utf8 = state.range(0) != 0;
    Scene();
    const std::u16string fn = (OutDir() / "JWC_TEMP.TXT").u16string();
    size_t peakAll = 0, peakSave = 0, answer = 0, bufferHeap = 0;
    long rssPeak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);  // memory cached by malloc would hide the new peak
        const long rssBase = StatusKb("VmRSS:");
        ResetResidentPeak();
        state.ResumeTiming();
        const size_t base = gLive;
        ResetPeak();
        TJGdata jg;
        jg.S_Init();
        jg.MojiCode = utf8;
        Draw(jg);
        bufferHeap = gLive - base;
        const size_t beforeSave = gLive;
        const size_t peakDrawing = gPeak;
        ResetPeak();
        benchmark::DoNotOptimize(jg.SaveTempFile(fn));
        peakSave = gPeak - beforeSave;
        peakAll = std::max(peakDrawing, gPeak) - base;
        state.PauseTiming();
        rssPeak = std::max(rssPeak, StatusKb("VmHWM:") - rssBase);
        answer = std::filesystem::file_size(OutDir() / "JWC_TEMP.TXT");
        state.ResumeTiming();
    }
    const double mb = 1024.0 * 1024.0;
    state.counters["answer_MB"] = static_cast<double>(answer) / mb;
    state.counters["buffer_MB"] = static_cast<double>(bufferHeap) / mb;
    state.counters["save_extra_MB"] = static_cast<double>(peakSave) / mb;
    state.counters["save_x_answer"] = static_cast<double>(peakSave) / static_cast<double>(answer);
    state.counters["peak_x_answer"] = static_cast<double>(peakAll) / static_cast<double>(answer);
    state.counters["rss_peak_x_answer"] = static_cast<double>(rssPeak) * 1024.0 / static_cast<double>(answer);
}
BENCHMARK(BM_WriteAnswer)->Arg(0)->Arg(1)->ArgName("utf8")->Unit(benchmark::kMillisecond)->Iterations(5);

// Only the save: the buffer filled once, then SaveTempFile alone.
static void BM_SaveOnly(benchmark::State& state) {
    TJGdata jg;
    jg.S_Init();
    jg.MojiCode = state.range(0) != 0;
    Draw(jg);
    const std::u16string fn = (OutDir() / "JWC_TEMP.TXT").u16string();
    for (auto _ : state) benchmark::DoNotOptimize(jg.SaveTempFile(fn));
}
BENCHMARK(BM_SaveOnly)->Arg(0)->Arg(1)->ArgName("utf8")->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor: the same numbers and attribute lines through std::to_chars into one
// buffer, written with one call; to_chars either with 15 significant digits (the
// answer's precision) or in its shortest form, whichever is faster here.
static bool gShortest = false;

static void AppendNumber(std::string& out, double x) {
    char buf[32];
    const auto r = gShortest ? std::to_chars(buf, buf + sizeof buf, x)
                             : std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
    out.append(buf, r.ptr);
}

static void BM_Floor(benchmark::State& state) {
    const std::vector<double>& v = Scene().v;
    const std::string fn = (OutDir() / "floor.txt").string();
    const bool sync = state.range(0) != 0;
    gShortest = state.range(1) != 0;
    for (auto _ : state) {
        std::string out;
        for (int i = 0; i < kLines; ++i) {
            if (i % 1000 == 0) {
                out += "lg";
                AppendNumber(out, (i / 16000) % 16);
                out += "\r\nly";
                AppendNumber(out, (i / 1000) % 16);
                out += "\r\n";
            }
            if (i % 8 == 0) {
                out += "lc";
                AppendNumber(out, 1 + (i / 8) % 9);
                out += "\r\n";
            }
            if (i % 50 == 0) out += "z3\r\n";
            const double* p = &v[static_cast<size_t>(i) * 4];
            for (int k = 0; k < 4; ++k) {
                if (k) out += ' ';
                AppendNumber(out, p[k]);
            }
            out += "\r\n";
        }
        const int fd = open(fn.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(write(fd, out.data(), out.size()));
        if (sync) fsync(fd);
        close(fd);
        state.counters["answer_MB"] = static_cast<double>(out.size()) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_Floor)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"fsync", "shortest"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

BENCHMARK_MAIN();
