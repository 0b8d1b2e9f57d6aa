/*
 * Steps a fixed pool of point particles. Each update first spawns new lives at the end of the live
 * range, then advances every live one by noise forces and its velocity, packing dead ones out of
 * the range by swapping. A spawn places the particle on a curve of the music time with a random
 * life, speed and red; each step reduces its life and writes it into alpha for drawing. init must
 * run before update, since update dereferences the noise that init makes.
 */
#include "scenes/unused/noise_particle_system.h"

#include <cmath>
#include <utility>

#include "render/demo_helper.h"

namespace {
constexpr double pi = 3.14159265359;
constexpr unsigned noiseSeed = 12345;
constexpr float spawnBounceHeight = 0.5f;
constexpr float bounceShrink = 0.85f;
constexpr float forceScale = 0.25f;

// The force of one axis: octave noise at the particle, moved to [-1, 1].
float noiseForce(const PerlinNoise& noise, const glm::vec3& at, double octaves) {
    return static_cast<float>(noise.octaveNoise01(at.x, at.y, at.z, static_cast<int>(octaves)) * 2.0 - 1.0);
}
}  // namespace

void NoiseParticle::spawn(float t) {
    const double time = t;
    // 4.5 times a draw from [0.1, 1], giving from about 0.45 to 4.5 seconds.
    life = static_cast<float>(4.5 * randomDouble(0.1, 1.0));
    maxLife = life;
    spawnConstants[0] = 180.0f;
    spawnConstants[1] = 50.0f;
    spawnConstants[2] = 180.0f;
    spawnConstants[3] = 10.0f;
    // At t = 0 the spawn point is (0.25, 1.0, 0); at t = 4 it is (-0.25, 1.5, 0).
    position = glm::vec3(static_cast<float>(0.25 * std::cos(0.25 * pi * time)),
                         static_cast<float>(0.5 * std::sin(0.125 * pi * time) + 1.0), 0.0f);
    // One draw per statement: the order of the draws is part of the result.
    velocity.x = static_cast<float>(randomDouble(0.0, 0.125));
    velocity.y = static_cast<float>(randomDouble(0.0, 0.2));
    velocity.z = static_cast<float>(randomDouble(-1.0, 1.0));
    color.r = static_cast<float>(randomDouble(0.5, 1.0));
    color.g = static_cast<float>(0.8 + 0.2 * std::cos(2.0 * time));
    color.b = 0.8f + 0.2f * std::sin(t);
    hasFallen = false;
    bounceHeight = spawnBounceHeight;
}

void NoiseParticle::update(float dt, bool bounce, const PerlinNoise& noise, float t) {
    life -= dt;
    if (!(life > 0.0f)) return;

    // The three axes sample the same point and differ in their octave counts only.
    force.x = noiseForce(noise, position, 2.4 + t / 10000.0);
    force.y = noiseForce(noise, position, 1.352 + 0.75 * t / 10000.0);
    force.z = noiseForce(noise, position, 12.352 + 2.5 * t / 10000.0);
    force *= forceScale;
    velocity.x += force.x;
    velocity.y += force.y;
    position += velocity * dt;

    if (bounce) {
        if (velocity.y < 0.0f) {
            hasFallen = true;
            if (position.y < -bounceHeight) {
                velocity.y = -velocity.y;
                // Each turn lowers the limit: 0.5, then 0.425, then about 0.361.
                bounceHeight *= bounceShrink;
            }
        } else if (hasFallen && position.y > bounceHeight) {
            velocity.y = -velocity.y;
            bounceHeight *= bounceShrink;
        }
    }
    color.a = life;
}

void ParticleSystem::init() {
    noise = std::make_unique<PerlinNoise>(noiseSeed);
    reset();
}

void ParticleSystem::reset() {
    pool.assign(maxParticles, NoiseParticle{});
    aliveCount = 0;
}

void ParticleSystem::update(float dt, bool bounce, float t) {
    if (!isFull()) {
        const int toSpawn = maxParticles - aliveCount - 1;
        for (int n = 0; n < toSpawn; ++n) pool[aliveCount++].spawn(t);
    }
    int cursor = 0;
    while (cursor < aliveCount) {
        if (pool[cursor].life > 0.0f) {
            pool[cursor].update(dt, bounce, *noise, t);
            ++cursor;
        } else {
            std::swap(pool[cursor], pool[aliveCount - 1]);
            --aliveCount;
        }
    }
}
