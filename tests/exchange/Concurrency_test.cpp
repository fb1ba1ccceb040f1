// Two TJGdata on two threads share nothing: each reads its own host file, echoes its
// entities and composes command lines at the same time as the other, and gets what it
// gets alone.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "JwwGaibu.h"
#include "MyFunc.h"

namespace {

// What one TJGdata made of a file: the reader's counts and the command buffer after
// echoing every entity and writing a line, a text and a dimension of its own.
struct TResult {
    int32_t EntN = 0, IPointN = 0;
    std::vector<std::string> Lines;
    bool operator==(const TResult&) const = default;
};

TResult ReadAndAnswer(const std::string& file, int32_t salt) {
    TJGdata jg;
    TResult r;
    if (!jg.OpenTempFile(Utf8ToUtf16(file))) return r;
    r.EntN = jg.EntN;
    r.IPointN = jg.IPointN;
    jg.S_Init();
    jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    for (int32_t k = 1; k <= 200; ++k) {
        const double v = k * 1.25 + salt;
        jg.S_Line(v, -v, v * 3, 123456.789 + v);
        jg.S_Text(k % 10, v, v, 1, 0, u"寸法 " + IntToText(k + salt));
        jg.S_Dim(0, v, 1000 + v, v, 500, v + 10, 1, 0, u"");
    }
    r.Lines.assign(jg.t_Mem.begin(), jg.t_Mem.begin() + jg.t_MemN);
    return r;
}

}  // namespace

TEST(Concurrency, TwoDataOnTwoThreadsGetWhatEachGetsAlone) {
    // Different encodings on the two sides: code page 932 and UTF-8 with its mark.
    const std::string files[2] = {std::string(TEST_DATA_DIR) + "temp_cp932.txt",
                                  std::string(TEST_DATA_DIR) + "temp_every_kind.txt"};
    const TResult alone[2] = {ReadAndAnswer(files[0], 0), ReadAndAnswer(files[1], 7)};
    ASSERT_GT(alone[0].EntN, 0);
    ASSERT_GT(alone[1].EntN, 0);
    ASSERT_NE(alone[0].Lines, alone[1].Lines);

    constexpr int32_t kIterations = 20;
    std::atomic<int32_t> ready{0};
    int32_t differed[2] = {0, 0};
    auto side = [&](int32_t s) {
        // Both threads start together so that their work overlaps.
        ++ready;
        while (ready < 2) std::this_thread::yield();
        for (int32_t i = 0; i < kIterations; ++i)
            if (!(ReadAndAnswer(files[s], s == 0 ? 0 : 7) == alone[s])) ++differed[s];
    };
    std::thread first(side, 0), second(side, 1);
    first.join();
    second.join();
    EXPECT_EQ(differed[0], 0) << files[0];
    EXPECT_EQ(differed[1], 0) << files[1];
}
