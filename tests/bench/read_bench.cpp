// Reading large exchange files: OpenTempFile against the floor of the same run
// (read and decode only; read, decode and cut into lines and tokens; the same plus
// every number converted), for 10,000, 100,000 and 1,000,000 entities in code page
// 932 and in UTF-8 with the mark; and files of the same sizes whose host lines are
// followed by one line to the end, against the ordinary ones.
// The generated files stay in the temporary folder as jw_bench_<entities>_<encoding>.txt
// for tools such as jwdump.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "JwwGaibu.h"
#include "JwwGaibuInternal.h"
#include "MyFunc.h"

namespace {

enum TEnc { kCp932 = 0, kUtf8 = 1 };

// A number with 6 to 12 significant digits, as the host writes coordinates.
std::string Num(std::mt19937& rng, double lo, double hi) {
    std::uniform_real_distribution<double> v(lo, hi);
    std::uniform_int_distribution<int> digits(6, 12);
    char b[40];
    std::snprintf(b, sizeof b, "%.*g", digits(rng), v(rng));
    return b;
}

// The text of a file with about the given number of entities: mostly plain lines,
// polyline groups, circles and arcs, Japanese texts, points and markers, dimensions,
// solids, and attribute lines every few dozen entities.
// The host's header, layer and attribute lines and the indicated points, as every file
// begins.
std::string HostHead() {
    return "hq\r\nhk 0\r\nhs 100 100 50 50 1 1 1 1 1 1 1 1 1 1 1 1\r\nhzs 420 297\r\n"
           "hcw 2 2.5 3 3.5 4 5 6 7 8 10\r\nhch 2 2.5 3 3.5 4 5 6 7 8 10\r\n"
           "hcd 0 0 0 0 0 0.5 0.5 1 1 1\r\nhcc 1 2 3 4 5 6 7 8 9 1\r\n"
           "lg0 2\r\nlgn一階平面図\r\nly1 2\r\nlyn壁・柱\r\nlc1\r\nlt1\r\nlw1\r\ncn\"$ＭＳ ゴシック\r\ncn3\r\npn2\r\n"
           "hp1 0 0\r\nhp2 1000 0\r\nhp3ln 500 300\r\n";
}

std::string MakeText(int32_t entities) {
    std::mt19937 rng(12345);
    std::string s;
    s.reserve(static_cast<size_t>(entities) * 48);
    s += HostHead();
    static const char* kTexts[] = {"寸法線", "壁芯",    "一階平面図 縮尺1/100", "Room A-101", "耐火扉 W900×H2000",
                                   "通り芯", "設備配管"};
    std::uniform_int_distribution<int> pick(0, 999);
    std::uniform_int_distribution<int> small(1, 9);
    int32_t n = 0;
    while (n < entities) {
        if (n % 40 == 0) {
            s += "lc" + std::to_string(small(rng)) + "\r\nlt" + std::to_string(small(rng) % 4 + 1) + "\r\nly" +
                 std::to_string(small(rng)) + "\r\n";
        }
        const int r = pick(rng);
        if (r < 600) {  // a plain line
            s += Num(rng, -50000, 50000) + " " + Num(rng, -50000, 50000) + " " + Num(rng, -50000, 50000) + " " +
                 Num(rng, -50000, 50000) + "\r\n";
            ++n;
        } else if (r < 700) {  // a polyline group of 3 to 8 lines
            s += "pl\r\n";
            const int k = small(rng) % 6 + 3;
            for (int i = 0; i < k; ++i)
                s += Num(rng, -50000, 50000) + " " + Num(rng, -50000, 50000) + " " + Num(rng, -50000, 50000) + " " +
                     Num(rng, -50000, 50000) + "\r\n";
            s += "#\r\n";
            n += k;
        } else if (r < 780) {  // a circle
            s += "ci " + Num(rng, -50000, 50000) + " " + Num(rng, -50000, 50000) + " " + Num(rng, 1, 5000) + "\r\n";
            ++n;
        } else if (r < 840) {  // an arc
            s += "ci " + Num(rng, -50000, 50000) + " " + Num(rng, -50000, 50000) + " " + Num(rng, 1, 5000) + " " +
                 Num(rng, 0, 360) + " " + Num(rng, 0, 360) + " 1 0\r\n";
            ++n;
        } else if (r < 890) {  // a text
            s += "ch " + Num(rng, -50000, 50000) + " " + Num(rng, -50000, 50000) + " 1 0 \"" + kTexts[pick(rng) % 7] +
                 "\r\n";
            ++n;
        } else if (r < 920) {  // a point or a marker
            if (r % 2)
                s += "pt " + Num(rng, -50000, 50000) + " " + Num(rng, -50000, 50000) + "\r\n";
            else
                s += "pt " + Num(rng, -50000, 50000) + " " + Num(rng, -50000, 50000) + " 1 0 3\r\n";
            ++n;
        } else if (r < 960) {  // a dimension
            const std::string y = Num(rng, -50000, 50000);
            s += "msg\r\n0 " + y + " " + Num(rng, 1, 50000) + " " + y + "\r\ncs " + Num(rng, -50000, 50000) + " " + y +
                 " 1 0 \"" + Num(rng, 1, 50000) + "\r\n";
            ++n;
        } else if (r < 990) {  // a solid
            s += "lc10 " + std::to_string(pick(rng) * 16000) + "\r\nsl " + Num(rng, -50000, 50000) + " " +
                 Num(rng, -50000, 50000) + " " + Num(rng, -50000, 50000) + " " + Num(rng, -50000, 50000) + " " +
                 Num(rng, -50000, 50000) + " " + Num(rng, -50000, 50000) + " " + Num(rng, -50000, 50000) + " " +
                 Num(rng, -50000, 50000) + "\r\n";
            ++n;
        } else {  // the entity was picked at an indicated point, with an attribute bit
            s += "hhp" + std::to_string(small(rng)) + "\r\nz1\r\nci 0 0 " + Num(rng, 1, 100) + "\r\n";
            ++n;
        }
    }
    return s;
}

// The file for a size and encoding, written once per run.
const std::u16string& BenchFile(int32_t entities, TEnc enc) {
    static std::map<std::pair<int32_t, int>, std::u16string> files;
    auto it = files.find({entities, enc});
    if (it != files.end()) return it->second;
    const std::string utf8 = MakeText(entities);
    std::string bytes;
    if (enc == kUtf8)
        bytes = "\xEF\xBB\xBF" + utf8;
    else
        bytes = EncodeAnsi(Utf8ToUtf16(utf8));
    const std::filesystem::path p =
        std::filesystem::temp_directory_path() /
        ("jw_bench_" + std::to_string(entities) + (enc == kUtf8 ? "_utf8.txt" : "_cp932.txt"));
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return files[{entities, enc}] = Utf8ToUtf16(p.string());
}

uintmax_t FileSize(const std::u16string& path) { return std::filesystem::file_size(Utf16ToUtf8(path)); }

void Label(benchmark::State& state, const std::u16string& path) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * FileSize(path)));
    state.SetLabel(std::string(state.range(1) == kUtf8 ? "utf8 " : "cp932 ") + std::to_string(FileSize(path) / 1000) +
                   " kB");
}

// Calls f for each line of the text, as the reader cuts it.
template <typename F>
void ForEachLine(const std::u16string& text, F f) {
    const char16_t* p = text.data();
    const size_t size = text.size();
    size_t b = 0;
    while (b < size) {
        size_t e = b;
        while (e < size && p[e] != u'\n' && p[e] != u'\r' && p[e] != u'\0') ++e;
        f(p + b, e - b);
        if (e >= size || p[e] == u'\0') break;
        e += (p[e] == u'\r' && e + 1 < size && p[e + 1] == u'\n') ? 2 : 1;
        b = e;
    }
}

std::u16string ReadDecode(const std::u16string& path) {
    std::string bytes;
    ReadWholeFile(path, bytes);
    return DecodeText(bytes);
}

// The floor: read and decode only.
void BM_ReadDecode(benchmark::State& state) {
    const std::u16string& path = BenchFile(static_cast<int32_t>(state.range(0)), static_cast<TEnc>(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(ReadDecode(path).size());
    Label(state, path);
}

// The floor: read, decode, and cut every line into tokens.
void BM_ReadDecodeTokenize(benchmark::State& state) {
    const std::u16string& path = BenchFile(static_cast<int32_t>(state.range(0)), static_cast<TEnc>(state.range(1)));
    TTokenLine tl;
    for (auto _ : state) {
        const std::u16string text = ReadDecode(path);
        int64_t tokens = 0;
        ForEachLine(text, [&](const char16_t* p, size_t n) {
            TokenizeLine(p, n, tl);
            tokens += tl.n;
        });
        benchmark::DoNotOptimize(tokens);
    }
    Label(state, path);
}

// The floor: read, decode, tokenize, and convert every number; nothing is stored.
void BM_ReadDecodeTokenizeNumbers(benchmark::State& state) {
    const std::u16string& path = BenchFile(static_cast<int32_t>(state.range(0)), static_cast<TEnc>(state.range(1)));
    TTokenLine tl;
    for (auto _ : state) {
        const std::u16string text = ReadDecode(path);
        double sum = 0;
        ForEachLine(text, [&](const char16_t* p, size_t n) {
            TokenizeLine(p, n, tl);
            for (int32_t k = 0; k < tl.n; ++k) {
                const std::u16string_view t = tl.t(k);
                if (!t.empty() && (t[0] == u'-' || (t[0] >= u'0' && t[0] <= u'9'))) sum += TokFloat(t);
            }
        });
        benchmark::DoNotOptimize(sum);
    }
    Label(state, path);
}

// The whole reader.
void BM_OpenTempFile(benchmark::State& state) {
    const std::u16string& path = BenchFile(static_cast<int32_t>(state.range(0)), static_cast<TEnc>(state.range(1)));
    for (auto _ : state) {
        TJGdata jg;
        jg.OpenTempFile(path);
        benchmark::DoNotOptimize(jg.EntN);
    }
    Label(state, path);
}

// A file as long as the ordinary one of the same entity count in code page 932: the host's
// lines, then one line without a break to the end, of NULs (a damaged file: the first NUL
// ends the text) or of blanks (no NUL: the whole line is looked through and skipped).
enum TFill { kNuls = 0, kBlanks = 1 };

const std::u16string& LongLineFile(int32_t entities, TFill fill) {
    static std::map<std::pair<int32_t, int>, std::u16string> files;
    auto it = files.find({entities, fill});
    if (it != files.end()) return it->second;
    const std::string head = EncodeAnsi(Utf8ToUtf16(HostHead()));
    const size_t size = static_cast<size_t>(FileSize(BenchFile(entities, kCp932)));
    const std::string bytes = head + std::string(size - head.size(), fill == kNuls ? '\0' : ' ');
    const std::filesystem::path p =
        std::filesystem::temp_directory_path() /
        ("jw_bench_" + std::to_string(entities) + (fill == kNuls ? "_nul_line.txt" : "_blank_line.txt"));
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return files[{entities, fill}] = Utf8ToUtf16(p.string());
}

// The whole reader on one line as long as the file, against BM_OpenTempFile on ordinary
// lines of the same size (cp932): the time follows the size, not the line's length.
void BM_OpenTempFileLongLine(benchmark::State& state) {
    const std::u16string& path = LongLineFile(static_cast<int32_t>(state.range(0)), static_cast<TFill>(state.range(1)));
    for (auto _ : state) {
        TJGdata jg;
        jg.OpenTempFile(path);
        benchmark::DoNotOptimize(jg.Jikukaku);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * FileSize(path)));
    state.SetLabel(std::string(state.range(1) == kNuls ? "NULs " : "blanks ") + std::to_string(FileSize(path) / 1000) +
                   " kB");
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int enc : {kCp932, kUtf8})
        for (int n : {10000, 100000, 1000000}) b->Args({n, enc});
    b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_ReadDecode)->Apply(Sizes);
BENCHMARK(BM_ReadDecodeTokenize)->Apply(Sizes);
BENCHMARK(BM_ReadDecodeTokenizeNumbers)->Apply(Sizes);
BENCHMARK(BM_OpenTempFile)->Apply(Sizes);
BENCHMARK(BM_OpenTempFileLongLine)
    ->Args({100000, kNuls})
    ->Args({1000000, kNuls})
    ->Args({100000, kBlanks})
    ->Args({1000000, kBlanks})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
