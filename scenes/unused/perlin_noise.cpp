/*
 * Builds a 512-entry permutation from a seed with a Fisher–Yates shuffle driven by mt19937 and its
 * own bounded draw, so a seed always gives the same table. noise hashes the eight lattice corners
 * around a point through that table and blends their gradient values with a smoothed weight. The
 * octave functions sum scaled calls to noise.
 */
#include "scenes/unused/perlin_noise.h"

#include <cmath>
#include <random>
#include <utility>

#include "scenes/unused/lattice_gradient.h"

namespace {
// A uniform draw from 0..n-1 by rejection from whole 32-bit outputs. The standard library's
// shuffle and distributions draw differently, and the particles' forces depend on this table.
std::uint32_t drawBelow(std::mt19937& generator, std::uint32_t n) {
    // Worked case: for n = 3, top / 3 = 1431655765 and top % 3 = 0, so only r = 4294967295 is
    // redrawn; for n = 256, top % 256 = 255 = n - 1, so every r is kept.
    constexpr std::uint32_t top = 0xFFFFFFFFu;
    std::uint32_t r = generator();
    while (!(r / n < top / n || top % n == n - 1)) r = generator();
    return r % n;
}
}  // namespace

PerlinNoise::PerlinNoise(unsigned seed) {
    for (int i = 0; i < 256; ++i) p[i] = static_cast<std::uint8_t>(i);
    std::mt19937 generator(seed);
    // Each step swaps entry i with a draw from 0..i, giving every ordering of 0..255 the same
    // chance.
    for (std::uint32_t i = 1; i < 256; ++i) {
        const std::uint32_t j = drawBelow(generator, i + 1);
        if (j != i) std::swap(p[i], p[j]);
    }
    // The copy keeps every index in range: A = p[X] + Y is at most 510, and A + 1, A0 + 1 and B1 +
    // 1 are at most 511.
    for (int i = 0; i < 256; ++i) p[256 + i] = p[i];
}

// 6t^5 - 15t^4 + 10t^3 gives 0 at 0, 0.5 at 0.5 and 1 at 1, with flat slopes at both ends.
double PerlinNoise::fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

double PerlinNoise::lerp(double t, double a, double b) { return a + t * (b - a); }

double PerlinNoise::grad(int hash, double x, double y, double z) { return latticeGradient(hash, x, y, z); }

double PerlinNoise::noise(double x, double y, double z) const {
    // Masking wraps the lattice every 256 cells and handles negatives: x = -0.25 floors to -1,
    // masks to 255 and leaves a fraction of 0.75.
    const int X = static_cast<int>(std::floor(x)) & 255;
    const int Y = static_cast<int>(std::floor(y)) & 255;
    const int Z = static_cast<int>(std::floor(z)) & 255;
    x -= std::floor(x);
    y -= std::floor(y);
    z -= std::floor(z);
    const double u = fade(x), v = fade(y), w = fade(z);
    const int A = p[X] + Y, A0 = p[A] + Z, A1 = p[A + 1] + Z;
    const int B = p[X + 1] + Y, B0 = p[B] + Z, B1 = p[B + 1] + Z;
    // Blends along x with u, then along y with v, then along z with w.
    return lerp(w,
                lerp(v, lerp(u, grad(p[A0], x, y, z), grad(p[B0], x - 1, y, z)),
                     lerp(u, grad(p[A1], x, y - 1, z), grad(p[B1], x - 1, y - 1, z))),
                lerp(v, lerp(u, grad(p[A0 + 1], x, y, z - 1), grad(p[B0 + 1], x - 1, y, z - 1)),
                     lerp(u, grad(p[A1 + 1], x, y - 1, z - 1), grad(p[B1 + 1], x - 1, y - 1, z - 1))));
}

double PerlinNoise::octaveNoise(double x, double y, double z, int octaves) const {
    double sum = 0.0;
    double amplitude = 1.0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += noise(x, y, z) * amplitude;
        // Three octaves weigh 1, 0.5 and 0.25, so the sum can reach ±1.75.
        amplitude *= 0.5;
        x *= 2;
        y *= 2;
        z *= 2;
    }
    return sum;
}

double PerlinNoise::octaveNoise01(double x, double y, double z, int octaves) const {
    // With three octaves the result can span -0.375 to 1.375.
    return octaveNoise(x, y, z, octaves) * 0.5 + 0.5;
}
