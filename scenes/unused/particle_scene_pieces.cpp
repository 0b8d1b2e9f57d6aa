/*
 * Loose helpers for particle scenes: depth-of-field distances of 3, 9 and 15 with all three post
 * effects on, a console line giving the particle count and size, and a random angle between 0 and
 * π.
 */
#include "scenes/unused/particle_scene_pieces.h"

#include <iostream>

#include "render/demo_helper.h"
#include "scenes/base/base_demo_screen.h"

namespace {
constexpr double pi = 3.14159265359;
}  // namespace

void setParticleSceneSwitches(BaseDemoScreen& scene) {
    scene.dof1 = 3.0f;
    scene.dof2 = 9.0f;
    scene.dof3 = 15.0f;
    scene.applyDof = true;
    scene.applyBloom = true;
    scene.applyFxaa = true;
}

void printParticleCount(std::size_t count, int width, int height) {
    std::cout << "PARTICLES: " << count << " w:" << width << " h:" << height << "\n";
}

float randomParticleAngle() { return static_cast<float>(randomDouble(0.0, 1.0) * pi); }
