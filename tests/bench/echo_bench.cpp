// Echoing a large selection: S_EntAll and S_EntAllp over 1,000,000 stored entities
// holding 10,000 polyline groups of 10 lines each, as the host's file lists them
// (each group's lines together, groups spread over the whole selection). For
// comparison, S_EntAllp's second pass done as one scan of the whole index per group
// number, at fewer groups: its time grows with entities × groups.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "JwwGaibu.h"
#include "MyFunc.h"

constexpr int32_t kEntities = 1000000;
constexpr int32_t kGroupLines = 10;

// One store per group count: every hundredth-or-so entity starts a group, the rest is
// a mix of single lines, circles, arcs, texts, points and solids, with the colour and
// layer changing now and then as in a real drawing.
static TJGdata& Store(int32_t groups) {
    static std::map<int32_t, std::unique_ptr<TJGdata>> stores;
    std::unique_ptr<TJGdata>& s = stores[groups];
    if (s) return *s;
    s = std::make_unique<TJGdata>();
    TJGdata& jg = *s;
    const int32_t every = kEntities / groups;  // a group starts at every such position
    int32_t crv = 0;
    for (int32_t p = 0; jg.EntN < kEntities; ++p) {
        const double x = p % 5000, y = p / 5000;
        if (p % 64 == 0) jg.A_Col(1 + (p / 64) % 9, 0);
        if (p % 4096 == 0) jg.A_Lay((p / 4096) % 16);
        if (jg.EntN % every == 0 && crv < groups && jg.EntN + kGroupLines <= kEntities) {
            ++crv;
            for (int32_t k = 0; k < kGroupLines; ++k) {
                jg.A_Line(x + k, y, x + k + 1, y + 0.5);
                jg.EntLine[static_cast<size_t>(jg.EntLineN) - 1].CrvNo = crv;
            }
            continue;
        }
        switch (p % 8) {
            case 0: jg.A_Circle(x, y, 1 + p % 7); break;
            case 1: jg.A_Arc(x, y, 2.5, 0, 90, 1, 0); break;
            case 2: jg.A_Text(0, x, y, 1, 0, u"W" + IntToText(p % 1000)); break;
            case 3: jg.A_Ten(x, y); break;
            case 4: jg.A_Solid3(x, y, x + 1, y, x + 1, y + 1); break;
            default: jg.A_Line(x, y, x + 0.25, y + 3.125); break;
        }
    }
    return jg;
}

static void Reset(TJGdata& jg) {
    jg.StopJwwGaibu();
    jg.S_Init();
}

static void Counters(benchmark::State& state, const TJGdata& jg) {
    state.counters["entities"] = jg.EntN;
    state.counters["lines_out"] = jg.t_MemN;
}

static void BM_EntAll(benchmark::State& state) {
    TJGdata& jg = Store(static_cast<int32_t>(state.range(0)));
    SetEscapePollForTest([] { return false; });
    for (auto _ : state) {
        state.PauseTiming();
        Reset(jg);
        state.ResumeTiming();
        jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    }
    Counters(state, jg);
}
BENCHMARK(BM_EntAll)->Arg(10000)->ArgName("groups")->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_EntAllp(benchmark::State& state) {
    TJGdata& jg = Store(static_cast<int32_t>(state.range(0)));
    SetEscapePollForTest([] { return false; });
    for (auto _ : state) {
        state.PauseTiming();
        Reset(jg);
        state.ResumeTiming();
        jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    }
    Counters(state, jg);
}
BENCHMARK(BM_EntAllp)->Arg(100)->Arg(1000)->Arg(10000)->ArgName("groups")->Unit(benchmark::kMillisecond)->Iterations(5);

// Only the index work of the second pass as first stated: for each group number a
// scan of the whole index, and from each of its lines a look-ahead to the next one.
// No lines are written, so this is a floor for that way of doing it.
static void BM_GroupScanSecondPass(benchmark::State& state) {
    TJGdata& jg = Store(static_cast<int32_t>(state.range(0)));
    auto groupAt = [&jg](int32_t p) {
        const TJwwEntNo& e = jg.EntNo[static_cast<size_t>(p)];
        return e.yn == kEntLine ? jg.EntLine[static_cast<size_t>(e.no)].CrvNo : 0;
    };
    for (auto _ : state) {
        int32_t g = 0;
        for (int32_t p = 0; p < jg.EntN; ++p) g = std::max(g, groupAt(p));
        int64_t visited = 0;
        for (int32_t c = 1; c <= g; ++c) {
            for (int32_t p = 0; p < jg.EntN; ++p) {
                if (groupAt(p) != c) continue;
                int32_t q = p + 1;
                while (q < jg.EntN && groupAt(q) != c) ++q;
                visited += q - p;
            }
        }
        benchmark::DoNotOptimize(visited);
    }
}
BENCHMARK(BM_GroupScanSecondPass)->Arg(100)->Arg(1000)->ArgName("groups")->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
