#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "scenes/unused/simplex_noise.h"

TEST(SimplexNoise, VanishesAtTheGridOriginAndNoise1AtWholeNumbers) {
    const SimplexNoise noise;
    for (float x : {-300.0f, -2.0f, -1.0f, 0.0f, 1.0f, 7.0f, 255.0f, 256.0f, 1000.0f}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(noise.noise1(x), 0.0f);
    }
    EXPECT_EQ(noise.noise2(0.0f, 0.0f), 0.0f);
    EXPECT_EQ(noise.noise3(0.0f, 0.0f, 0.0f), 0.0f);
}

// Between 0 and 1 the kernels of corners 0 and 1 meet with gradients from the reference
// permutation's first two entries, 151 (+8) and 160 (+1):
// 0.395 * (0.75^4 * 8 * 0.5 + 0.75^4 * 1 * -0.5).
TEST(SimplexNoise, Noise1HalfwayFollowsTheReferencePermutation) {
    EXPECT_FLOAT_EQ(SimplexNoise().noise1(0.5f), 0.395f * (0.31640625f * 4.0f - 0.31640625f * 0.5f));
}

TEST(SimplexNoise, StaysNearTheUnitRangeAndVaries) {
    const SimplexNoise noise;
    float largest[3] = {};
    for (float x = -3.1f; x < 3.0f; x += 0.137f) {
        for (float y = -2.9f; y < 3.0f; y += 0.211f) {
            const float values[3] = {noise.noise1(x * y), noise.noise2(x, y), noise.noise3(x, y, 0.5f * x - y)};
            for (int d = 0; d < 3; ++d) {
                ASSERT_TRUE(std::isfinite(values[d]));
                ASSERT_LE(std::abs(values[d]), 1.05f) << "dimension " << d + 1;
                largest[d] = std::max(largest[d], std::abs(values[d]));
            }
        }
    }
    for (int d = 0; d < 3; ++d) EXPECT_GT(largest[d], 0.4f) << "dimension " << d + 1;
}

TEST(SimplexNoise, FractalSumsAreNormalisedByTheirWeights) {
    SimplexNoise noise;
    // The defaults: frequency 1, amplitude 1, lacunarity 2, persistence 0.5.
    EXPECT_FLOAT_EQ(noise.fractal2(2, 0.3f, 0.7f),
                    (noise.noise2(0.3f, 0.7f) + 0.5f * noise.noise2(0.6f, 1.4f)) / 1.5f);

    noise.frequency = 2.5f;
    noise.amplitude = 0.7f;
    for (auto [x, y, z] : {std::array<float, 3>{0.3f, 0.7f, 1.9f}, {-4.2f, 2.05f, 0.33f}}) {
        SCOPED_TRACE(testing::Message() << x << ", " << y << ", " << z);
        EXPECT_FLOAT_EQ(noise.fractal1(1, x), noise.noise1(x * 2.5f));
        EXPECT_FLOAT_EQ(noise.fractal2(1, x, y), noise.noise2(x * 2.5f, y * 2.5f));
        EXPECT_FLOAT_EQ(noise.fractal3(1, x, y, z), noise.noise3(x * 2.5f, y * 2.5f, z * 2.5f));
    }

    // Nothing to divide by: no octaves, or weights summing to 0.
    EXPECT_EQ(noise.fractal2(0, 0.3f, 0.7f), 0.0f);
    noise.amplitude = 0.0f;
    EXPECT_EQ(noise.fractal3(4, 0.3f, 0.7f, 0.1f), 0.0f);
    noise.amplitude = 1.0f;
    noise.persistence = -1.0f;
    EXPECT_EQ(noise.fractal1(2, 0.3f), 0.0f);
}
