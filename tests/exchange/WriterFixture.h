// A TJGdata prepared for output, and the lines its commands have collected.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JwwGaibu.h"

using TLines = std::vector<std::u16string>;

inline TLines BufferLines(const TJGdata& jg) { return TLines(jg.t_Mem.begin(), jg.t_Mem.begin() + jg.t_MemN); }

class WriterTest : public ::testing::Test {
   protected:
    void SetUp() override { jg.S_Init(); }
    TLines Out() const { return BufferLines(jg); }
    TJGdata jg;
};
