#pragma once
// The C library's srand and rand as the unused scenes expect them: the linear congruential
// generator state = state * 214013 + 2531011, value = (state >> 16) & 0x7FFF. Our own, because
// the system's rand follows another rule (glibc's reaches 2^31 - 1), and the light layouts and
// the logo particles depend on this sequence and range.
//
//   CLibraryRandom random(13);   // srand(13)
//   int value = random.next();   // rand(): 81, 16376, 24096, ...
#include <cstdint>

class CLibraryRandom {
public:
    // The largest value next() gives (that library's RAND_MAX).
    static constexpr int max = 0x7FFF;

    // Seed 1 is where a generator nobody seeded starts.
    explicit CLibraryRandom(std::uint32_t seed = 1) : state(seed) {}

    // srand: starts the sequence again from the seed.
    void seed(std::uint32_t value) { state = value; }

    // rand: the next value, in [0, max].
    int next() {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7FFFu);
    }

private:
    std::uint32_t state;
};
