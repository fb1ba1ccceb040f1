// Room set aside in the entity arrays while a large file is read.
#include <gtest/gtest.h>

#include <string>

#include "JwwGaibuInternal.h"

TEST(EntityRoom, FromTheShareOfTheFileRead) {
    const struct {
        const char* what;
        size_t count, capacity, done, piece, total, room;
    } cases[] = {
        {"nothing read yet", 0, 0, 0, 1000000, 50000000, 0},
        {"none of the kind so far", 0, 1000, 1000000, 1000000, 50000000, 0},
        {"room enough for the next piece", 1000, 100000, 1000000, 1000000, 100000000, 0},
        // 1% of an entry a byte and a tenth more over 1 MB, and a step: 64085 fit.
        {"the last piece within the projection", 48000, 70000, 3500000, 1000000, 4500000, 0},
        // 1% of an entry a byte over 50 MB and a tenth more, and a step.
        {"the projection for the whole file", 10000, 16000, 1000000, 1000000, 50000000, 551000},
        // Without the file's size: the part read and the next piece.
        {"size unknown", 10000, 10000, 1000000, 1000000, 0, 23000},
        {"twice the room at the least", 99000, 100000, 9900000, 100000, 10000000, 200000},
        {"a multiple of a step", 10, 1000, 1000, 1000, 1234567, 15000},
    };
    for (const auto& c : cases) EXPECT_EQ(EntityRoom(c.count, c.capacity, c.done, c.piece, c.total), c.room) << c.what;
}

// The room is memory only: every length still grows in steps of 1000 as the entities
// arrive, and the file reads as it does in one piece.
TEST(EntityRoom, LengthsKeepTheirSteps) {
    std::string bytes = "lc2\r\n";
    for (int32_t i = 0; i < 20500; ++i) {
        const std::string n = std::to_string(i);
        bytes += n + " 0 " + n + " 5\r\n";
        if (i % 4 == 0) bytes += "ci " + n + " 0 3\r\n";
    }
    TJGdata pieces, whole;
    ReadTempBytes(pieces, bytes, 4096);
    ReadTempBytes(whole, bytes, bytes.size());
    ASSERT_EQ(pieces.EntLineN, 20500);
    EXPECT_EQ(pieces.EntLine.size(), 21000u);
    EXPECT_EQ(pieces.EntCircN, 5125);
    EXPECT_EQ(pieces.EntCirc.size(), 6000u);
    EXPECT_EQ(pieces.EntN, 25625);
    EXPECT_EQ(pieces.EntNo.size(), 26000u);
    // Set aside for the whole file early on, not doubled at the end.
    EXPECT_GE(pieces.EntLine.capacity(), 20500u);
    EXPECT_LT(pieces.EntLine.capacity(), 32000u);
    EXPECT_EQ(whole.EntLine.size(), 21000u);
    for (int32_t i = 0; i < 20500; i += 997) {
        EXPECT_EQ(pieces.EntLine[static_cast<size_t>(i)].x1, whole.EntLine[static_cast<size_t>(i)].x1);
        EXPECT_EQ(pieces.EntLine[static_cast<size_t>(i)].att.Col, 2);
    }
}
