/*
 * Provides vertex data for a cube, a strip quad and a cylinder, and uploads it through the float
 * vertex-array helper with per-attribute sizes. The cube and the cylinder upload when setup or
 * buildVertices is called and keep the returned names. The quad builds its vertex array on its
 * first render and draws on every call. The cube's and quad's floats are function-local statics,
 * so every instance shares one copy.
 */
#include "scenes/unused/simple_geometry.h"

#include <cmath>

#include "scenes/unused/float_vertex_arrays.h"

// Each face is two triangles listed as six vertices, so two corners repeat; on the back face (0.5,
// 0.5, -0.5) and (-0.5, -0.5, -0.5) each appear twice.
const std::array<float, Cube::vertexCount * 8>& Cube::vertexData() {
    // position, normal, texture coordinate; faces back, front, left, right, bottom, top
    static const std::array<float, vertexCount * 8> data = {
        -0.5f, -0.5f, -0.5f,  0.0f,  0.0f, -1.0f,  0.0f, 0.0f,
         0.5f, -0.5f, -0.5f,  0.0f,  0.0f, -1.0f,  1.0f, 0.0f,
         0.5f,  0.5f, -0.5f,  0.0f,  0.0f, -1.0f,  1.0f, 1.0f,
         0.5f,  0.5f, -0.5f,  0.0f,  0.0f, -1.0f,  1.0f, 1.0f,
        -0.5f,  0.5f, -0.5f,  0.0f,  0.0f, -1.0f,  0.0f, 1.0f,
        -0.5f, -0.5f, -0.5f,  0.0f,  0.0f, -1.0f,  0.0f, 0.0f,

        -0.5f, -0.5f,  0.5f,  0.0f,  0.0f,  1.0f,  0.0f, 0.0f,
         0.5f, -0.5f,  0.5f,  0.0f,  0.0f,  1.0f,  1.0f, 0.0f,
         0.5f,  0.5f,  0.5f,  0.0f,  0.0f,  1.0f,  1.0f, 1.0f,
         0.5f,  0.5f,  0.5f,  0.0f,  0.0f,  1.0f,  1.0f, 1.0f,
        -0.5f,  0.5f,  0.5f,  0.0f,  0.0f,  1.0f,  0.0f, 1.0f,
        -0.5f, -0.5f,  0.5f,  0.0f,  0.0f,  1.0f,  0.0f, 0.0f,

        -0.5f,  0.5f,  0.5f, -1.0f,  0.0f,  0.0f,  1.0f, 0.0f,
        -0.5f,  0.5f, -0.5f, -1.0f,  0.0f,  0.0f,  1.0f, 1.0f,
        -0.5f, -0.5f, -0.5f, -1.0f,  0.0f,  0.0f,  0.0f, 1.0f,
        -0.5f, -0.5f, -0.5f, -1.0f,  0.0f,  0.0f,  0.0f, 1.0f,
        -0.5f, -0.5f,  0.5f, -1.0f,  0.0f,  0.0f,  0.0f, 0.0f,
        -0.5f,  0.5f,  0.5f, -1.0f,  0.0f,  0.0f,  1.0f, 0.0f,

         0.5f,  0.5f,  0.5f,  1.0f,  0.0f,  0.0f,  1.0f, 0.0f,
         0.5f,  0.5f, -0.5f,  1.0f,  0.0f,  0.0f,  1.0f, 1.0f,
         0.5f, -0.5f, -0.5f,  1.0f,  0.0f,  0.0f,  0.0f, 1.0f,
         0.5f, -0.5f, -0.5f,  1.0f,  0.0f,  0.0f,  0.0f, 1.0f,
         0.5f, -0.5f,  0.5f,  1.0f,  0.0f,  0.0f,  0.0f, 0.0f,
         0.5f,  0.5f,  0.5f,  1.0f,  0.0f,  0.0f,  1.0f, 0.0f,

        -0.5f, -0.5f, -0.5f,  0.0f, -1.0f,  0.0f,  0.0f, 1.0f,
         0.5f, -0.5f, -0.5f,  0.0f, -1.0f,  0.0f,  1.0f, 1.0f,
         0.5f, -0.5f,  0.5f,  0.0f, -1.0f,  0.0f,  1.0f, 0.0f,
         0.5f, -0.5f,  0.5f,  0.0f, -1.0f,  0.0f,  1.0f, 0.0f,
        -0.5f, -0.5f,  0.5f,  0.0f, -1.0f,  0.0f,  0.0f, 0.0f,
        -0.5f, -0.5f, -0.5f,  0.0f, -1.0f,  0.0f,  0.0f, 1.0f,

        -0.5f,  0.5f, -0.5f,  0.0f,  1.0f,  0.0f,  0.0f, 1.0f,
         0.5f,  0.5f, -0.5f,  0.0f,  1.0f,  0.0f,  1.0f, 1.0f,
         0.5f,  0.5f,  0.5f,  0.0f,  1.0f,  0.0f,  1.0f, 0.0f,
         0.5f,  0.5f,  0.5f,  0.0f,  1.0f,  0.0f,  1.0f, 0.0f,
        -0.5f,  0.5f,  0.5f,  0.0f,  1.0f,  0.0f,  0.0f, 0.0f,
        -0.5f,  0.5f, -0.5f,  0.0f,  1.0f,  0.0f,  0.0f, 1.0f,
    };
    return data;
}

void Cube::setup() {
    // The sizes {3, 3, 2} split each 8-float vertex into position, normal and texture coordinate.
    const FloatVertexArray names = uploadFloatVertices(vertexData(), {3, 3, 2});
    vao = names.vao;
    vbo = names.vbo;
}

const std::array<float, 20>& QuadStrip::vertexData() {
    // Texture coordinates run from 0 to 1 as positions run from -1 to 1, so v is 1 on the top
    // edge.
    static constexpr std::array<float, 20> strip = {
        -1.0f,  1.0f, 0.0f,  0.0f, 1.0f,
        -1.0f, -1.0f, 0.0f,  0.0f, 0.0f,
         1.0f,  1.0f, 0.0f,  1.0f, 1.0f,
         1.0f, -1.0f, 0.0f,  1.0f, 0.0f,
    };
    return strip;
}

// The sizes {3, 2} split each 5-float vertex into position and texture coordinate.
void QuadStrip::render() { drawBuiltOnFirstUse(vao, vbo, vertexData(), {3, 2}, GL_TRIANGLE_STRIP); }

std::vector<float> Cylinder::unitCircleVertices(int sectorCount) {
    std::vector<float> points;
    // No count gives no circle (a step of 2 pi / 0 would fill the point with NaN).
    if (sectorCount < 1) return points;
    // With 5 sectors the step is about 1.2566 radians, or 72 degrees.
    const float step = 6.283185f / static_cast<float>(sectorCount);
    // Using <= gives sectorCount + 1 points; 5 sectors give 6 points (18 floats), the last at 2 pi
    // matching the first up to rounding.
    for (int i = 0; i <= sectorCount; ++i) {
        const float angle = static_cast<float>(i) * step;
        points.insert(points.end(), {std::cos(angle), std::sin(angle), 0.0f});
    }
    return points;
}

void Cylinder::buildVertices() {
    const std::vector<float> circle = unitCircleVertices(sectorCount);
    std::vector<float>& out = interleavedVertices;
    // The list is cleared so that a second call rebuilds the data rather than appending to it.
    out.clear();
    auto vertex = [&out](float x, float y, float z, float nx, float ny, float nz, float u, float v) {
        out.insert(out.end(), {x, y, z, nx, ny, nz, u, v});
    };
    // The side: a bottom ring, then a top ring, each closing on its first point.
    for (int i = 0; i < 2; ++i) {
        // i = 0 gives z = -0.5 (the bottom ring) and i = 1 gives z = 0.5; t makes v 1 on the
        // bottom ring and 0 on the top.
        const float h = (static_cast<float>(i) - 0.5f) * height;
        const float t = 1.0f - static_cast<float>(i);
        // k walks the circle three floats at a time, and the closing point lets u reach 1 at the
        // seam: 6 vertices per ring, 12 in all, with radial normals (cos, sin, 0).
        for (int j = 0, k = 0; j <= sectorCount; ++j, k += 3) {
            vertex(circle[k] * radius, circle[k + 1] * radius, h, circle[k], circle[k + 1], circle[k + 2],
                   static_cast<float>(j) / sectorCount, t);
        }
    }
    // The caps, bottom then top: a centre vertex and the rim round it.
    for (int i = 0; i < 2; ++i) {
        const float h = (static_cast<float>(i) - 0.5f) * height;
        // The cap normal is -1 on the bottom cap and +1 on the top.
        const float nz = static_cast<float>(2 * i - 1);
        vertex(0.0f, 0.0f, h, 0.0f, 0.0f, nz, 0.5f, 0.5f);
        // The rim stops before the repeated point, giving 5 rim vertices plus the centre per cap;
        // the point at angle 0, (1, 0), gets the texture coordinate (0, 0.5).
        for (int j = 0, k = 0; j < sectorCount; ++j, k += 3) {
            vertex(circle[k] * radius, circle[k + 1] * radius, h, 0.0f, 0.0f, nz, -circle[k] * 0.5f + 0.5f,
                   -circle[k + 1] * 0.5f + 0.5f);
        }
    }
    // 12 side vertices and 12 cap vertices make 24 vertices, or 192 floats, uploaded with the same
    // split as the cube.
    const FloatVertexArray names = uploadFloatVertices(interleavedVertices, {3, 3, 2});
    vao = names.vao;
    vbo = names.vbo;
}
