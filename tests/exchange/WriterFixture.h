// A TJGdata prepared for output, and the lines its commands have collected.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JwwGaibu.h"

using TLines = std::vector<std::u16string>;

inline TLines BufferLines(const TJGdata& jg) {
    TLines lines;
    for (int32_t i = 0; i < jg.t_MemN; ++i) lines.push_back(jg.MemLine(i));
    return lines;
}

class WriterTest : public ::testing::Test {
   protected:
    void SetUp() override { jg.S_Init(); }
    TLines Out() const { return BufferLines(jg); }
    TJGdata jg;
};
