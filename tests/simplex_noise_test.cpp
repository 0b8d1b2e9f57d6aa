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

// Values of the published algorithm over the reference permutation, worked out apart from this
// code in double precision (the second and third corners taken by ranking x0, y0, z0), at points
// away from cell borders and ties. noise3 has two points for each order of x0, y0, z0, so a wrong
// entry in any row of its corner table moves a value.
TEST(SimplexNoise, MatchesTheReferenceValues) {
    const SimplexNoise noise;
    constexpr float tolerance = 1e-4f;
    struct At1 {
        float x, value;
    };
    for (const At1& a : {At1{0.47f, 0.491235f}, {-10.31f, -0.347497f}, {-19.75f, -0.174578f}, {9.65f, -0.310429f},
                         {-4.52f, -0.266083f}, {-19.83f, -0.163798f}})
        EXPECT_NEAR(noise.noise1(a.x), a.value, tolerance) << a.x;
    struct At2 {
        float x, y, value;
    };
    for (const At2& a : {At2{2.94f, 10.80f, 0.258420f}, {-4.28f, 18.34f, 0.611356f}, {-0.96f, 11.61f, -0.231748f},
                         {-14.88f, 13.08f, -0.575715f}, {-10.50f, 17.62f, 0.521798f}, {1.54f, 1.52f, 0.782891f}})
        EXPECT_NEAR(noise.noise2(a.x, a.y), a.value, tolerance) << a.x << ", " << a.y;
    struct At3 {
        float x, y, z, value;
    };
    const At3 noise3Values[] = {
        {-4.28f, 6.97f, 6.89f, 0.261597f},     {-4.06f, 13.67f, 11.47f, -0.660212f},   // x0 >= y0 >= z0
        {3.23f, -2.12f, 11.92f, 0.422576f},    {6.02f, 0.39f, 7.56f, -0.227508f},      // x0 >= z0 > y0
        {-10.91f, -7.24f, 19.13f, -0.732926f}, {18.32f, -12.82f, -14.29f, -0.422133f}, // z0 > x0 >= y0
        {-6.27f, -7.99f, 0.16f, -0.569401f},   {4.93f, 6.28f, -9.63f, 0.539740f},      // z0 > y0 > x0
        {-16.53f, -3.23f, -19.36f, 0.226514f}, {1.11f, 14.75f, -6.77f, 0.828778f},     // y0 >= z0 > x0
        {-9.50f, 10.03f, -9.80f, 0.330693f},   {-0.69f, 4.55f, 18.05f, -0.332121f},    // y0 > x0 >= z0
    };
    for (const At3& a : noise3Values)
        EXPECT_NEAR(noise.noise3(a.x, a.y, a.z), a.value, tolerance) << a.x << ", " << a.y << ", " << a.z;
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
