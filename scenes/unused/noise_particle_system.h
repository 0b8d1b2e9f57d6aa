#pragma once
// A pool of point particles spawned along a slow curve and pushed by octave-noise forces,
// optionally bounced between two heights. Particles are uploaded whole as GL vertices, so the
// record's layout is a vertex format: position at byte 0, colour (alpha = remaining life) at 12.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "scenes/unused/perlin_noise.h"

struct NoiseParticle {
    glm::vec3 position{0.0f};
    glm::vec4 color{0.0f};
    float spare1[12]{};
    glm::vec3 force{0.0f};
    float spare2[3]{};
    glm::vec3 velocity{0.0f};
    float spare3[3]{};
    float life = 0.0f;  // seconds left
    float maxLife = 0.0f;
    float spawnConstants[4]{};  // 180, 50, 180, 10 from the first spawn on; nothing reads them
    float bounceHeight = 0.0f;
    bool hasFallen = false;
    std::uint8_t filler[3]{};

    // A new life at music time t: on the curve, with a random life, velocity and red.
    void spawn(float t);
    // One step of dt seconds at music time t; nothing but the life changes once it is used up.
    void update(float dt, bool bounce, const PerlinNoise& noise, float t);
};
static_assert(sizeof(NoiseParticle) == 156);
static_assert(offsetof(NoiseParticle, position) == 0);
static_assert(offsetof(NoiseParticle, color) == 12);
static_assert(offsetof(NoiseParticle, force) == 76);
static_assert(offsetof(NoiseParticle, velocity) == 100);
static_assert(offsetof(NoiseParticle, life) == 124);
static_assert(offsetof(NoiseParticle, maxLife) == 128);
static_assert(offsetof(NoiseParticle, spawnConstants) == 132);
static_assert(offsetof(NoiseParticle, bounceHeight) == 148);
static_assert(offsetof(NoiseParticle, hasFallen) == 152);

class ParticleSystem {
public:
    // The live particles are exactly pool[0] to pool[aliveCount - 1].
    static constexpr int maxParticles = 5120;

    // The noise (seed 12345) and a zero-filled pool of maxParticles, none alive.
    void init();
    // Every particle zero-filled again and none alive; the noise stays.
    void reset();
    bool isFull() const { return aliveCount == maxParticles; }
    // Tops the live particles up to maxParticles - 1 (the last entry is never spawned), then steps
    // each live one. A particle found dead is swapped with the last live one, which is examined
    // (and stepped) next; one that dies during its own step goes at the next update.
    void update(float dt, bool bounce, float t);

    const std::vector<NoiseParticle>& particles() const { return pool; }
    std::vector<NoiseParticle>& particles() { return pool; }
    int alive() const { return aliveCount; }

private:
    std::unique_ptr<PerlinNoise> noise;
    std::vector<NoiseParticle> pool;
    int aliveCount = 0;
};
