#pragma once
// Ken Perlin's improved gradient noise (2002) over a permutation shuffled from a seed, and sums of
// its octaves. It drives the forces of the noise particles.
#include <array>
#include <cstdint>

class PerlinNoise {
public:
    explicit PerlinNoise(unsigned seed);

    // In [-1, 1]; 0 at every lattice point.
    double noise(double x, double y, double z) const;
    // Octaves of doubling frequency and halving amplitude, summed without normalising (so the sum
    // may leave [-1, 1]). Zero or fewer octaves give 0.
    double octaveNoise(double x, double y, double z, int octaves) const;
    // octaveNoise moved to around 0.5: octaveNoise * 0.5 + 0.5.
    double octaveNoise01(double x, double y, double z, int octaves) const;

    // Entries 0 to 255 are 0 to 255 shuffled; 256 to 511 repeat them, so every index the noise
    // forms stays inside.
    const std::array<std::uint8_t, 512>& permutation() const { return p; }

private:
    static double fade(double t);
    static double lerp(double t, double a, double b);
    static double grad(int hash, double x, double y, double z);

    std::array<std::uint8_t, 512> p{};
};
