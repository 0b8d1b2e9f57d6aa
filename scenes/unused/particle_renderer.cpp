/*
 * Owns one particle system and its GL buffer; each draw steps the system, uploads only the live
 * records and draws them as points.
 */
#include "scenes/unused/particle_renderer.h"

#include "audio/music.h"

namespace {
constexpr GLsizei particleStride = sizeof(NoiseParticle);
constexpr float pointSize = 4.0f;
}  // namespace

ParticleRenderer::ParticleRenderer() { system.init(); }

void ParticleRenderer::init() {
    const auto& pool = system.particles();
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // The first upload is the whole pool: 5120 records of 156 bytes.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pool.size() * sizeof(NoiseParticle)), pool.data(),
                 GL_STREAM_DRAW);
    // The vertex array keeps both attributes for every draw.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, particleStride,
                          reinterpret_cast<const void*>(offsetof(NoiseParticle, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, particleStride,
                          reinterpret_cast<const void*>(offsetof(NoiseParticle, color)));
    glBindVertexArray(0);
}

void ParticleRenderer::draw(float dt, glm::vec3) {
    system.update(dt, bounce, musicTime);
    const GLsizei alive = system.alive();
    glBindVertexArray(vao);
    // The array-buffer binding is not part of the vertex array's state, so it is bound again
    // before the upload.
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(alive) * particleStride, system.particles().data(),
                 GL_STREAM_DRAW);
    // In the noise scene GL_PROGRAM_POINT_SIZE is on, so there the program's size applies instead.
    glPointSize(pointSize);
    glDrawArrays(GL_POINTS, 0, alive);
    glBindVertexArray(0);
}

void ParticleRenderer::reset() { system.reset(); }
