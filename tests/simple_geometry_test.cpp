// The unit cube, the full-screen triangle strip and the five-sided cylinder: their vertex data and
// what the GL holds after each upload.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <cmath>

#include "scenes/unused/simple_geometry.h"
#include "tests/support/gl_pieces.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/picture.h"
#include "tests/support/vertex_layout.h"

namespace {
// Eight floats of 4 bytes give the 32-byte stride. Byte offsets 0, 12 and 24 start the position,
// normal and texture coordinate.
const std::vector<AttributeLayout> positionNormalUv = {{3, 32, 0}, {3, 32, 12}, {2, 32, 24}};

// GL names recorded before a render call, so the test can check that later calls keep them.
struct FloatNames {
    GLuint vao, vbo;
};

// Vertex i of 8-float data.
struct Vertex8 {
    glm::vec3 position, normal;
    glm::vec2 uv;
};
// Vertex i starts at float 8*i: vertex 13 reads floats 104 to 111.
Vertex8 vertexAt(const float* data, int i) {
    const float* v = data + 8 * i;
    return {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}, {v[6], v[7]}};
}

// A program showing the texture coordinate of attribute 1 as red and green.
GLuint uvProgram() {
    // Colour is (u, v, 1, 1). Blue is always 1, so every covered pixel differs from the black
    // clear colour.
    return linkProgram(R"(#version 450 core
        layout(location = 0) in vec3 position;
        layout(location = 1) in vec2 uv;
        out vec2 texCoord;
        void main() { texCoord = uv; gl_Position = vec4(position, 1.0); })",
                       R"(#version 450 core
        in vec2 texCoord;
        out vec4 colour;
        void main() { colour = vec4(texCoord, 1.0, 1.0); })");
}
}  // namespace

// The cube has side 1 and is centred on the origin. A dot product of 0.5 between position and face
// normal puts every corner on its face's plane.
TEST(Cube, ThirtySixVerticesTwoTrianglesPerFaceEachWithTheFaceNormal) {
    const float* data = Cube::vertexData().data();
    const glm::vec3 faceNormals[] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}};
    for (int face = 0; face < 6; ++face) {
        SCOPED_TRACE(face);
        for (int corner = 0; corner < 6; ++corner) {
            const Vertex8 v = vertexAt(data, 6 * face + corner);
            EXPECT_EQ(v.normal, faceNormals[face]) << corner;
            EXPECT_EQ(glm::dot(v.position, v.normal), 0.5f) << corner;  // on the face
            for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(std::abs(v.position[axis]), 0.5f);
            EXPECT_TRUE(v.uv.x == 0.0f || v.uv.x == 1.0f);
            EXPECT_TRUE(v.uv.y == 0.0f || v.uv.y == 1.0f);
        }
        // Each face's triangles share the diagonal from its first to its third corner.
        EXPECT_EQ(vertexAt(data, 6 * face + 2).position, vertexAt(data, 6 * face + 3).position);
        EXPECT_EQ(vertexAt(data, 6 * face).position, vertexAt(data, 6 * face + 5).position);
    }
    // Rows of the table: the back's first corner, the left's second, the bottom's and top's first.
    const Vertex8 back0 = vertexAt(data, 0), left1 = vertexAt(data, 13), bottom0 = vertexAt(data, 24);
    EXPECT_EQ(back0.position, glm::vec3(-0.5f, -0.5f, -0.5f));
    EXPECT_EQ(back0.uv, glm::vec2(0, 0));
    EXPECT_EQ(left1.position, glm::vec3(-0.5f, 0.5f, -0.5f));
    EXPECT_EQ(left1.uv, glm::vec2(1, 1));
    EXPECT_EQ(bottom0.uv, glm::vec2(0, 1));
    // Vertex 34 is corner 4 of face 5, the top face (+y).
    EXPECT_EQ(vertexAt(data, 34).position, glm::vec3(-0.5f, 0.5f, 0.5f));
    EXPECT_EQ(vertexAt(data, 34).uv, glm::vec2(0, 0));
}

// 1152 bytes is 36 vertices × 8 floats × 4 bytes. The VAO must be unbound again when setup
// returns.
TEST(Cube, SetupUploadsTheWholeTableWithItsThreeAttributes) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    Cube cube;
    cube.setup();
    EXPECT_NE(cube.vao, 0u);
    const std::vector<float> uploaded = bufferContents<float>(cube.vbo);
    ASSERT_EQ(uploaded.size() * sizeof(float), 1152u);
    EXPECT_TRUE(std::equal(uploaded.begin(), uploaded.end(), Cube::vertexData().begin()));
    EXPECT_EQ(enabledAttributes(cube.vao), positionNormalUv);
    EXPECT_EQ(boundVertexArray(), 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Five sectors give six points, the last one at 5 × 72 = 360 degrees repeating the first. Six
// points of x, y, z make 18 floats; a count of zero or below gives an empty vector.
TEST(Cylinder, UnitCircleClosesOnItsFirstPoint) {
    const std::vector<float> circle = Cylinder::unitCircleVertices(5);
    ASSERT_EQ(circle.size(), 18u);
    EXPECT_EQ(circle[0], 1.0f);
    EXPECT_EQ(circle[1], 0.0f);
    EXPECT_NEAR(circle[3], 0.309017f, 1e-6);  // cos 72 degrees
    EXPECT_NEAR(circle[4], 0.951057f, 1e-6);
    EXPECT_NEAR(circle[15], circle[0], 1e-6);
    EXPECT_NEAR(circle[16], circle[1], 1e-6);
    for (std::size_t z = 2; z < circle.size(); z += 3) EXPECT_EQ(circle[z], 0.0f);
    EXPECT_TRUE(Cylinder::unitCircleVertices(0).empty());
    EXPECT_TRUE(Cylinder::unitCircleVertices(-3).empty());
}

// 192 floats are 24 vertices × 8: two side rings of six, plus two caps of a centre and five rim
// points.
TEST(Cylinder, BuildsSideAndCapsIntoOneBufferOf192Floats) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    Cylinder cylinder;
    EXPECT_EQ(cylinder.vao, 0u);
    cylinder.buildVertices();
    const std::vector<float>& data = cylinder.interleavedVertices;
    ASSERT_EQ(data.size(), 192u);
    const std::vector<float> uploaded = bufferContents<float>(cylinder.vbo);
    EXPECT_EQ(uploaded, data);
    EXPECT_EQ(enabledAttributes(cylinder.vao), positionNormalUv);
    EXPECT_EQ(boundVertexArray(), 0);

    // The side: bottom ring (v 1) then top ring (v 0), radius 0.5, normals pointing outwards.
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const Vertex8 v = vertexAt(data.data(), i);
        EXPECT_EQ(v.position.z, i < 6 ? -0.5f : 0.5f);
        EXPECT_NEAR(glm::length(glm::vec2(v.position)), 0.5f, 1e-6);
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-6);
        // At radius 0.5, doubling the xy position gives the unit outward normal, with a z
        // component of 0.
        EXPECT_EQ(glm::vec2(v.position) * 2.0f, glm::vec2(v.normal));
        // u runs 0 to 1 around each ring: vertex 8 is point 2 of the top ring, so u = 2/5 = 0.4.
        EXPECT_FLOAT_EQ(v.uv.x, static_cast<float>(i % 6) / 5.0f);
        EXPECT_EQ(v.uv.y, i < 6 ? 1.0f : 0.0f);
    }
    // The caps: centre vertex 12 (bottom) and 18 (top), then five rim vertices facing along z.
    for (int i = 12; i < 24; ++i) {
        SCOPED_TRACE(i);
        const Vertex8 v = vertexAt(data.data(), i);
        const bool top = i >= 18;
        EXPECT_EQ(v.normal, glm::vec3(0, 0, top ? 1.0f : -1.0f));
        EXPECT_EQ(v.position.z, top ? 0.5f : -0.5f);
        const bool centre = i == 12 || i == 18;
        EXPECT_NEAR(glm::length(glm::vec2(v.position)), centre ? 0.0f : 0.5f, 1e-6);
        // A rim point at (0.5, 0) maps to (0, 0.5); the cap centre maps to (0.5, 0.5).
        EXPECT_NEAR(v.uv.x, 0.5f - v.position.x, 1e-6);  // the rim mirrored into [0, 1]
        EXPECT_NEAR(v.uv.y, 0.5f - v.position.y, 1e-6);
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// render() creates the VAO and buffer on its first call only; later calls must draw with the same
// names.
TEST(QuadStrip, FirstRenderBuildsAndDrawsLaterRendersOnlyDraw) {
    constexpr int size = 32;
    GlTestContext gl(size, size);
    ASSERT_TRUE(gl.ready()) << gl.error();
    glUseProgram(uvProgram());
    QuadStrip strip;
    EXPECT_EQ(strip.vao, 0u);

    for (int call = 0; call < 3; ++call) {
        SCOPED_TRACE(call);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const FloatNames before{strip.vao, strip.vbo};
        strip.render();
        ASSERT_NE(strip.vao, 0u);
        if (call > 0) {
            EXPECT_EQ(strip.vao, before.vao);
            EXPECT_EQ(strip.vbo, before.vbo);
        }
        EXPECT_EQ(boundVertexArray(), 0);
        // The whole window, texture coordinates from (0, 0) bottom left to (1, 1) top right.
        const Picture picture = readWindow(size, size);
        // Every one of the 32 × 32 pixels must be covered, so the strip fills the window.
        EXPECT_EQ(picture.pixelsUnlike(glm::vec4(0, 0, 0, 1), 0.0f), size * size);
        EXPECT_NEAR(picture.at(0, 0).r, 0.0f, 0.03f);
        EXPECT_NEAR(picture.at(0, 0).g, 0.0f, 0.03f);
        EXPECT_NEAR(picture.at(size - 1, size - 1).r, 1.0f, 0.03f);
        EXPECT_NEAR(picture.at(size - 1, 0).g, 0.0f, 0.03f);
        EXPECT_NEAR(picture.at(0, size - 1).g, 1.0f, 0.03f);
    }
    // 3 + 2 floats per vertex make the 20-byte stride. The 20 floats in the buffer are the four
    // vertices of the strip.
    EXPECT_EQ(enabledAttributes(strip.vao), (std::vector<AttributeLayout>{{3, 20, 0}, {2, 20, 12}}));
    EXPECT_EQ(bufferContents<float>(strip.vbo).size(), 20u);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
