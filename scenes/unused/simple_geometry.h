#pragma once
// Three small geometry holders of the unused warehouse and city scenes: a unit cube with face
// normals, a full-screen quad drawn as a triangle strip, and a five-sided cylinder.
#include <GL/glew.h>

#include <array>
#include <vector>

// 36 vertices of position, normal and texture coordinate (8 floats, 32 bytes each), corners at
// +-0.5, two triangles per face. Users bind vao and draw 36 GL_TRIANGLES vertices.
class Cube {
public:
    static constexpr int vertexCount = 36;
    static const std::array<float, vertexCount * 8>& vertexData();

    // Uploads the data once; needs a GL context.
    void setup();

    GLuint vbo = 0;
    GLuint vao = 0;
};

// The whole viewport as a four-vertex triangle strip: position (z 0) and texture coordinate.
class QuadStrip {
public:
    // Position, texture coordinate: top left, bottom left, top right, bottom right.
    static const std::array<float, 20>& vertexData();

    // The first call makes the vertex array; every call draws it.
    void render();

    GLuint vao = 0;
    GLuint vbo = 0;
};

// A five-sided cylinder of radius 0.5 and height 1 along z, centred on the origin: 12 side
// vertices with smooth normals, then two caps of a centre and five rim vertices each, in that
// order and without an index list (each user orders them for its own draw). 8 floats a vertex.
class Cylinder {
public:
    static constexpr int sectorCount = 5;
    static constexpr float radius = 0.5f;
    static constexpr float height = 1.0f;

    // Builds the interleaved data and uploads it; needs a GL context.
    void buildVertices();
    // (cos, sin, 0) of sectorCount + 1 angles evenly round the circle, the last repeating the
    // first; none for a count below 1.
    static std::vector<float> unitCircleVertices(int sectorCount);

    std::vector<float> interleavedVertices;
    GLuint vbo = 0;
    GLuint vao = 0;
};
