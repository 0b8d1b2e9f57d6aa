/*
 * Fills a ScreenQuad's vertex array and buffer with two triangles over clip space, or over a thin
 * band. Each init chooses which texture rectangle maps onto the shape and passes the 24 floats to
 * upload.
 */
#include "render/screen_quad.h"

void ScreenQuad::initFullscreen() {
    initWithTexCoords(0.0, 0.0, 1.0, 1.0);
}

void ScreenQuad::initWithTexCoords(double uMin, double vMin, double uMax, double vMax) {
    const float u0 = static_cast<float>(uMin), v0 = static_cast<float>(vMin);
    const float u1 = static_cast<float>(uMax), v1 = static_cast<float>(vMax);
    // The vertex order is top-left, bottom-left, bottom-right, then top-left, bottom-right,
    // top-right; both triangles wind counter-clockwise, so they face front under GL's default.
    const float quadVertices[24] = {
        -1.0f, 1.0f,  u0, v1,
        -1.0f, -1.0f, u0, v0,
        1.0f,  -1.0f, u1, v0,
        -1.0f, 1.0f,  u0, v1,
        1.0f,  -1.0f, u1, v0,
        1.0f,  1.0f,  u1, v1,
    };
    upload(quadVertices);
}

void ScreenQuad::initStrip() {
    const float quadVertices[24] = {
        -1.0f, 0.125f,  0.0f, 0.125f,
        -1.0f, -0.125f, 0.0f, 0.0f,
        1.0f,  -0.125f, 1.0f, 0.0f,
        -1.0f, 0.125f,  0.0f, 0.125f,
        1.0f,  -0.125f, 1.0f, 0.0f,
        1.0f,  0.125f,  1.0f, 0.125f,
    };
    upload(quadVertices);
}

void ScreenQuad::initFullscreenBand() {
    initWithTexCoords(0.0, 0.0, 1.0, 0.1);
}

// Vertices are 16 bytes apart, with the texture coordinate at byte offset 8; the new vertex array
// is left bound.
void ScreenQuad::upload(const float (&quadVertices)[24]) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof quadVertices, quadVertices, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
}
