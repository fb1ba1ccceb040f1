// Number text on the hot path of reading and writing large exchange files.
// Run: build/<dir>/tests/number_bench (a Release build); items/s is calls per second.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "MyFunc.h"

namespace {

// Typical coordinates, sizes and angles of an exchange file.
const std::vector<double> kValues = {1234.5678901, -0.000123,        420, 297.5, -15.25,    0.3,     100000.125,
                                     -98765.4321,  3.14159265358979, 45,  1e-7,  0.1 + 0.2, 6.02e23, -7};

const std::vector<std::u16string> kFloatTexts = {
    u"1234.5678901", u"-0.000123",        u"420", u"297.5", u"-15.25",  u"0.3", u"100000.125",
    u"-98765.4321",  u"3.14159265358979", u"45",  u"1E-7",  u"6.02E23", u"-7",  u"0"};

const std::vector<std::u16string> kIntTexts = {u"0", u"1", u"-5", u"255", u"1000", u"2147483647", u"$FF", u"12"};

template <class T>
void Run(benchmark::State& state, const std::vector<T>& inputs, auto&& call) {
    size_t i = 0;
    for (auto _ : state) {
        call(inputs[i]);
        if (++i == inputs.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_TextToFloat(benchmark::State& state) {
    Run(state, kFloatTexts, [](const std::u16string& t) { benchmark::DoNotOptimize(TextToFloat(t)); });
}

void BM_TextToInt(benchmark::State& state) {
    Run(state, kIntTexts, [](const std::u16string& t) { benchmark::DoNotOptimize(TextToInt(t)); });
}

void BM_FloatToText(benchmark::State& state) {
    Run(state, kValues, [](double v) {
        std::u16string text = FloatToText(v);
        benchmark::DoNotOptimize(text.data());
    });
}

// The writers' way: appending to a line that already has its room.
void BM_AppendFloatText(benchmark::State& state) {
    std::u16string line;
    line.reserve(256);
    Run(state, kValues, [&line](double v) {
        if (line.size() > 200) line.clear();
        AppendFloatText(line, v);
        benchmark::DoNotOptimize(line.data());
    });
}

// Values outside 1E-8..1E15 take the slower general path; the last one needs the
// exact expansion (its 17 digits end in 50).
void BM_FloatToTextGeneralPath(benchmark::State& state) {
    const std::vector<double> values = {6.02e23, -1.5e-12, 0x1.4cb485e9ff16fp+52};
    Run(state, values, [](double v) {
        std::u16string text = FloatToText(v);
        benchmark::DoNotOptimize(text.data());
    });
}

}  // namespace

BENCHMARK(BM_TextToFloat);
BENCHMARK(BM_TextToInt);
BENCHMARK(BM_FloatToText);
BENCHMARK(BM_AppendFloatText);
BENCHMARK(BM_FloatToTextGeneralPath);

BENCHMARK_MAIN();
