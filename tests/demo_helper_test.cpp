/*
 * Checks that helperInstance hands back one lasting object, and that randomDouble draws from a
 * half-open range, gives distinct values call after call, and replays its sequence after
 * seedRandomDouble is given the same seed.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "render/demo_helper.h"

TEST(DemoHelper, InstanceIsCreatedOnceAndKept) {
    DemoHelper* first = helperInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(helperInstance(), first);
}

TEST(RandomDouble, StaysInsideItsHalfOpenRange) {
    for (int i = 0; i < 2000; ++i) {
        double value = randomDouble(0.1, 1.0);
        ASSERT_GE(value, 0.1);
        ASSERT_LT(value, 1.0);
        // Truncating a draw from [0, 16) must never reach 16, so the cast result stays at 15 or
        // below.
        ASSERT_LE(static_cast<int>(randomDouble(0, 16)), 15);
    }
}

TEST(RandomDouble, SuccessiveCallsAreIndependentDraws) {
    std::set<double> values;
    for (int i = 0; i < 50; ++i) values.insert(randomDouble(0.0, 1.0));
    EXPECT_GT(values.size(), 45u);
}

TEST(RandomDouble, AFixedSeedRepeatsTheSequence) {
    auto draws = [](unsigned int seed) {
        seedRandomDouble(seed);
        std::vector<double> values;
        for (int i = 0; i < 8; ++i) values.push_back(randomDouble(0.0, 1.0));
        return values;
    };
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));
}
