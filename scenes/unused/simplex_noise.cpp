/*
 * Computes gradient noise on skewed simplex lattices in one, two and three dimensions, and
 * weighted sums of its octaves. Each noise function floors the point to a lattice cell, picks the
 * corners of the simplex holding it, hashes each corner's integer coordinates to a gradient code
 * and adds every corner's gradient-dot-offset under a radial kernel. fractal takes any of the
 * three through a lambda and steps frequency and weight by the public fields.
 */
#include "scenes/unused/simplex_noise.h"

#include <array>

#include "scenes/unused/lattice_gradient.h"

namespace {
// Ken Perlin's reference permutation; indices are masked to 0..255 instead of doubling it.
constexpr std::array<std::uint8_t, 256> perm = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

constexpr float F2 = 0.3660254f;   // (sqrt(3) - 1) / 2
constexpr float G2 = 0.21132487f;  // (3 - sqrt(3)) / 6
constexpr float F3 = 0.33333334f;  // 1 / 3
constexpr float G3 = 0.16666667f;  // 1 / 6
// Twice G2 and twice G3: how far the unskewed third corner of a triangle or tetrahedron lies from
// the first.
constexpr float twoG2 = 0.42264974f;
constexpr float twoG3 = 0.33333334f;
constexpr float scale1 = 0.395f;
constexpr float scale2 = 45.23065f;
constexpr float scale3 = 32.0f;

float fourth(float t) { return t * t * t * t; }

// A corner's share: its gradient under the radial kernel t = r^2 - |offset|^2, none outside it.
float corner(float t, float gradient) { return t < 0.0f ? 0.0f : fourth(t) * gradient; }
}  // namespace

int SimplexNoise::fastFloor(float x) {
    const int i = static_cast<int>(x);
    // Truncation rounds toward zero, so negatives need the step down: -1.5 truncates to -1, which
    // is above -1.5, giving -2; 2.7 gives 2.
    return x < static_cast<float>(i) ? i - 1 : i;
}

// Masking keeps every int, negatives too, within the 256 entries: hash(-1) reads perm[255] and
// hash(256) reads perm[0].
std::uint8_t SimplexNoise::hash(int i) { return perm[i & 255]; }

float SimplexNoise::grad1(int code, float x) {
    // Bits 0 to 2 give a magnitude 1 to 8 and bit 3 the sign: code 13 has 13 & 7 = 5, so 6, and
    // bit 3 set, so -6x.
    const float g = static_cast<float>(1 + (code & 7));
    return ((code & 8) ? -g : g) * x;
}

float SimplexNoise::grad2(int code, float x, float y) {
    // h below 4 pairs u with x, otherwise with y; bit 0 negates u and bit 1 the doubled v. Code 5
    // gives u = y, v = x and the result 2x - y.
    const int h = code & 63;
    const float u = h < 4 ? x : y;
    const float v = h < 4 ? y : x;
    return ((h & 1) ? -u : u) + ((h & 2) ? -2.0f * v : 2.0f * v);
}

float SimplexNoise::grad3(int code, float x, float y, float z) { return latticeGradient(code, x, y, z); }

float SimplexNoise::noise1(float x) const {
    const int i0 = fastFloor(x);
    const int i1 = i0 + 1;
    const float x0 = x - static_cast<float>(i0);
    const float x1 = x0 - 1.0f;
    // Each neighbour contributes under (1 - d^2)^4. At a whole number x0 = 0 zeros the first
    // gradient and x1 = -1 zeros the second kernel, so the sum is 0; x = 2.25 uses neighbours 2
    // and 3 at 0.25 and -0.75.
    const float c0 = fourth(1.0f - x0 * x0) * grad1(hash(i0), x0);
    const float c1 = fourth(1.0f - x1 * x1) * grad1(hash(i1), x1);
    return scale1 * (c0 + c1);
}

float SimplexNoise::noise2(float x, float y) const {
    // Skewing by F2 turns the triangle grid into squares so flooring finds the cell; t unskews its
    // origin to give x0, y0.
    const float s = (x + y) * F2;
    const int i = fastFloor(x + s);
    const int j = fastFloor(y + s);
    const float t = static_cast<float>(i + j) * G2;
    const float x0 = x - (static_cast<float>(i) - t);
    const float y0 = y - (static_cast<float>(j) - t);
    // x0 > y0 steps x first, otherwise y, ties included. At x = y = 0 every share is 0: the first
    // gradient is taken at offset 0 and both other corners lie outside the 0.5 radius.
    const int i1 = x0 > y0 ? 1 : 0;
    const int j1 = 1 - i1;
    const int g0 = hash(i + hash(j));
    const int g1 = hash(i + i1 + hash(j + j1));
    const int g2 = hash(i + 1 + hash(j + 1));
    const float x1 = x0 - static_cast<float>(i1) + G2, y1 = y0 - static_cast<float>(j1) + G2;
    const float x2 = x0 - 1.0f + twoG2, y2 = y0 - 1.0f + twoG2;
    return scale2 * (corner(0.5f - x0 * x0 - y0 * y0, grad2(g0, x0, y0)) +
                     corner(0.5f - x1 * x1 - y1 * y1, grad2(g1, x1, y1)) +
                     corner(0.5f - x2 * x2 - y2 * y2, grad2(g2, x2, y2)));
}

float SimplexNoise::noise3(float x, float y, float z) const {
    const float s = (x + y + z) * F3;
    const int i = fastFloor(x + s);
    const int j = fastFloor(y + s);
    const int k = fastFloor(z + s);
    const float t = static_cast<float>(i + j + k) * G3;
    const float x0 = x - (static_cast<float>(i) - t);
    const float y0 = y - (static_cast<float>(j) - t);
    const float z0 = z - (static_cast<float>(k) - t);

    // The second and third corners of the simplex holding the point, by the order of x0, y0, z0.
    int i1, j1, k1, i2, j2, k2;
    // x0 >= y0 >= z0, as in (0.5, 0.3, 0.1), steps x then y: the corners are (1, 0, 0) and then
    // (1, 1, 0).
    if (x0 >= y0) {
        if (y0 >= z0) {
            i1 = 1, j1 = 0, k1 = 0, i2 = 1, j2 = 1, k2 = 0;
        } else if (x0 >= z0) {
            i1 = 1, j1 = 0, k1 = 0, i2 = 1, j2 = 0, k2 = 1;
        } else {
            i1 = 0, j1 = 0, k1 = 1, i2 = 1, j2 = 0, k2 = 1;
        }
    } else {
        if (y0 < z0) {
            i1 = 0, j1 = 0, k1 = 1, i2 = 0, j2 = 1, k2 = 1;
        } else if (x0 < z0) {
            i1 = 0, j1 = 1, k1 = 0, i2 = 0, j2 = 1, k2 = 1;
        } else {
            i1 = 0, j1 = 1, k1 = 0, i2 = 1, j2 = 1, k2 = 0;
        }
    }

    const int g0 = hash(i + hash(j + hash(k)));
    const int g1 = hash(i + i1 + hash(j + j1 + hash(k + k1)));
    const int g2 = hash(i + i2 + hash(j + j2 + hash(k + k2)));
    const int g3 = hash(i + 1 + hash(j + 1 + hash(k + 1)));
    const float x1 = x0 - static_cast<float>(i1) + G3, y1 = y0 - static_cast<float>(j1) + G3,
                z1 = z0 - static_cast<float>(k1) + G3;
    const float x2 = x0 - static_cast<float>(i2) + twoG3, y2 = y0 - static_cast<float>(j2) + twoG3,
                z2 = z0 - static_cast<float>(k2) + twoG3;
    // The far corner (1, 1, 1), unskewed by 3 * G3 = 0.5.
    const float x3 = x0 - 1.0f + 0.5f, y3 = y0 - 1.0f + 0.5f, z3 = z0 - 1.0f + 0.5f;
    return scale3 * (corner(0.6f - x0 * x0 - y0 * y0 - z0 * z0, grad3(g0, x0, y0, z0)) +
                     corner(0.6f - x1 * x1 - y1 * y1 - z1 * z1, grad3(g1, x1, y1, z1)) +
                     corner(0.6f - x2 * x2 - y2 * y2 - z2 * z2, grad3(g2, x2, y2, z2)) +
                     corner(0.6f - x3 * x3 - y3 * y3 - z3 * z3, grad3(g3, x3, y3, z3)));
}

template <class NoiseAt>
float SimplexNoise::fractal(unsigned octaves, NoiseAt noiseAt) const {
    // With the defaults and three octaves, frequencies 1, 2 and 4 get weights 1, 0.5 and 0.25, and
    // the total is divided by 1.75.
    float f = frequency;
    float a = amplitude;
    float output = 0.0f;
    float denominator = 0.0f;
    for (unsigned octave = 0; octave < octaves; ++octave) {
        output += a * noiseAt(f);
        denominator += a;
        f *= lacunarity;
        a *= persistence;
    }
    // No octaves, or weights that cancel, would give 0 / 0 or a division by zero.
    return denominator == 0.0f ? 0.0f : output / denominator;
}

float SimplexNoise::fractal1(unsigned octaves, float x) const {
    return fractal(octaves, [&](float f) { return noise1(x * f); });
}

float SimplexNoise::fractal2(unsigned octaves, float x, float y) const {
    return fractal(octaves, [&](float f) { return noise2(x * f, y * f); });
}

float SimplexNoise::fractal3(unsigned octaves, float x, float y, float z) const {
    return fractal(octaves, [&](float f) { return noise3(x * f, y * f, z * f); });
}
