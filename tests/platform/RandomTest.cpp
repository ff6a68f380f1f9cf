/*
 * Draws from two generators with the same seed in lockstep, so each pair must match and stay in
 * range, the int range leaving out its end.
 */
#include <gtest/gtest.h>

#include "platform/Random.h"

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(a.value(), b.value());
        int r = a.range(2, 5);
        EXPECT_EQ(r, b.range(2, 5));
        EXPECT_GE(r, 2);
        EXPECT_LT(r, 5);
        float f = a.range(-1.5f, 1.5f);
        EXPECT_EQ(f, b.range(-1.5f, 1.5f));
        EXPECT_GE(f, -1.5f);
        EXPECT_LE(f, 1.5f);
    }
    EXPECT_EQ(a.range(3, 3), 3);  // empty range gives its start
    // A reversed range gives its start too.
    EXPECT_EQ(a.range(5.0f, 1.0f), 5.0f);
}
