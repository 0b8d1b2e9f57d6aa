#pragma once
// The six-vertex rectangle of every full-screen pass: position x, y and texture u, v per vertex,
// attribute 0 the position, attribute 1 the texture coordinate. Owners draw it themselves: bind
// vao and draw six GL_TRIANGLES vertices from 0.
#include <GL/glew.h>

class ScreenQuad {
public:
    // The whole viewport with the whole texture.
    void initFullscreen();
    // The whole viewport with the texture rectangle (uMin, vMin) bottom left to (uMax, vMax) top right.
    void initWithTexCoords(double uMin, double vMin, double uMax, double vMax);
    // A full-width band from y -0.125 to 0.125 showing the bottom eighth of the texture.
    void initStrip();
    // The whole viewport with the bottom tenth of the texture.
    void initFullscreenBand();

    // 0 until an init runs; every init makes new objects, kept for the run.
    GLuint vao = 0;
    GLuint vbo = 0;

private:
    void upload(const float (&quadVertices)[24]);
};
