#pragma once
// Ken Perlin's simplex noise in one, two and three dimensions (skewed simplex grids with radial
// kernels, over his reference permutation), and fractal sums of its octaves. Single precision.
#include <cstdint>

class SimplexNoise {
public:
    // Roughly in [-1, 1]; 0 at the grid's origin, and noise1 at every whole number.
    float noise1(float x) const;
    float noise2(float x, float y) const;
    float noise3(float x, float y, float z) const;

    // Octaves of noise at frequency times lacunarity^n, weighted by amplitude times
    // persistence^n, divided by the sum of the weights. 0 when there is nothing to divide by
    // (no octaves, or weights summing to 0).
    float fractal1(unsigned octaves, float x) const;
    float fractal2(unsigned octaves, float x, float y) const;
    float fractal3(unsigned octaves, float x, float y, float z) const;

    float frequency = 1.0f;
    float amplitude = 1.0f;
    float lacunarity = 2.0f;
    float persistence = 0.5f;

private:
    template <class NoiseAt>
    float fractal(unsigned octaves, NoiseAt noiseAt) const;

    static int fastFloor(float x);
    static std::uint8_t hash(int i);
    static float grad1(int code, float x);
    static float grad2(int code, float x, float y);
    static float grad3(int code, float x, float y, float z);
};
