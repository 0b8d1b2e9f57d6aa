#pragma once
// Draws the live particles of one noise particle system as GL points: position at attribute 0,
// colour with the remaining life in alpha at attribute 1. The caller chooses the program, the
// blend state and the point size handling.
#include <GL/glew.h>
#include <glm/vec3.hpp>

#include "scenes/unused/noise_particle_system.h"

class ParticleRenderer {
public:
    // The pool and its noise; no GL yet.
    ParticleRenderer();

    // Makes the point buffer and a vertex array of its own; needs a GL context.
    void init();
    // Advances the pool by dt at the music time, uploads the live particles and draws them as
    // points. The camera position is not read.
    void draw(float dt, glm::vec3 cameraPosition);
    // Empties the pool, so that the next draw spawns afresh.
    void reset();

    const ParticleSystem& particles() const { return system; }
    ParticleSystem& particles() { return system; }

    // Whether the particles bounce; nothing sets it.
    bool bounce = false;
    GLuint vbo = 0;
    GLuint vao = 0;

private:
    ParticleSystem system;
};
