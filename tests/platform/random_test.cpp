/*
 * Pins the first six numbers of a default-constructed CRandom, in order.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

TEST(Random, GivesTheSameSequenceEverywhere) {
    CRandom random;
    for (const int expected : {41, 18467, 6334, 26500, 19169, 15724})
        EXPECT_EQ(random.Next(), expected);
}
