// readstages: the reader's stages timed one by one inside one process, so that the
// native build and the Windows build (under Wine) can be set side by side and the
// stage where one loses to the other shows.
// Usage: readstages FILE [--reps R]
//   read    ReadWholeFile
//   decode  DecodeText of the whole file
//   open    OpenTempFile (read, decode, cut, tokenize, store)
// Prints the median milliseconds of R repetitions (default 5) of each stage.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "JwwGaibu.h"
#include "MyFunc.h"

namespace {

using TClock = std::chrono::steady_clock;

template <typename F>
double MedianMs(int reps, F f) {
    std::vector<double> ms;
    for (int r = 0; r < reps; ++r) {
        const auto t0 = TClock::now();
        f();
        ms.push_back(std::chrono::duration<double, std::milli>(TClock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: readstages FILE [--reps R]\n", stderr);
        return 2;
    }
    int reps = 5;
    for (int i = 2; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--reps") == 0) reps = std::max(1, std::atoi(argv[i + 1]));
    const std::u16string path = Utf8ToUtf16(argv[1]);
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        std::fprintf(stderr, "readstages: cannot read %s\n", argv[1]);
        return 1;
    }
    size_t sink = 0;
    const double read = MedianMs(reps, [&] {
        std::string b;
        ReadWholeFile(path, b);
        sink += b.size();
    });
    const double decode = MedianMs(reps, [&] { sink += DecodeText(bytes).size(); });
    const double open = MedianMs(reps, [&] {
        TJGdata jg;
        jg.OpenTempFile(path);
        sink += static_cast<size_t>(jg.EntN);
    });
    std::printf("read %.1f ms\ndecode %.1f ms\nopen %.1f ms\n(%zu)\n", read, decode, open, sink);
    return 0;
}
