/*
 * Checks ScreenQuad's four init methods against their vertex data and against what they draw. Each
 * case in quadCases names an init and gives the 24 floats its buffer must hold: six vertices of
 * position x, y and texture u, v, forming two triangles. Each case also gives the band and texture
 * rectangle the drawn quad must cover. The fixture owns a GL context and a temporary directory.
 * draw builds a shader from the two sources, renders the quad into a 32 by 32 float target, and
 * returns the pixels, which the coverage test compares with values interpolated from the case.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "render/screen_quad.h"
#include "render/shader.h"
#include "assets/demo_state.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/temp_dir.h"

namespace {
constexpr int size = 32;

// Places attribute 0 directly in clip space and passes attribute 1 through unchanged, so pixel
// rows map linearly onto the vertex y values.
const char* uvVertexSource = R"(#version 450 core
layout (location = 0) in vec2 aPos;
layout (location = 1) in vec2 aTexCoords;
out vec2 TexCoords;
void main() { TexCoords = aTexCoords; gl_Position = vec4(aPos, 0.0, 1.0); }
)";

// Writes the texture coordinate; alpha 1 marks a covered pixel.
const char* uvFragmentSource = R"(#version 450 core
in vec2 TexCoords;
out vec4 FragColor;
void main() { FragColor = vec4(TexCoords, 0.0, 1.0); }
)";

struct QuadCase {
    const char* name;
    std::function<void(ScreenQuad&)> init;
    // Six vertices of four floats each, in drawing order; the first test compares the stored
    // buffer with this array exactly.
    std::array<float, 24> vertices;
    // What the picture must show: the covered band of the viewport (clip-space y) and the
    // texture coordinates at its left, right, bottom and top edges.
    float yBottom, yTop;
    float uLeft, uRight, vBottom, vTop;
};

// The Strip case covers only clip y from -0.125 to 0.125. On a 32-pixel target that is rows 14 to
// 17, whose centres lie at -0.09375 up to 0.09375.
const QuadCase quadCases[] = {
    {"Fullscreen", [](ScreenQuad& q) { q.initFullscreen(); },
     {-1, 1, 0, 1, -1, -1, 0, 0, 1, -1, 1, 0, -1, 1, 0, 1, 1, -1, 1, 0, 1, 1, 1, 1},
     -1, 1, 0, 1, 0, 1},
    {"WholeTextureRectangle", [](ScreenQuad& q) { q.initWithTexCoords(0, 0, 1, 1); },
     {-1, 1, 0, 1, -1, -1, 0, 0, 1, -1, 1, 0, -1, 1, 0, 1, 1, -1, 1, 0, 1, 1, 1, 1},
     -1, 1, 0, 1, 0, 1},
    {"TextureRectangle", [](ScreenQuad& q) { q.initWithTexCoords(0.25, 0.5, 0.75, 1.0); },
     {-1, 1, 0.25f, 1, -1, -1, 0.25f, 0.5f, 1, -1, 0.75f, 0.5f, -1, 1, 0.25f, 1, 1, -1, 0.75f, 0.5f, 1, 1, 0.75f, 1},
     -1, 1, 0.25f, 0.75f, 0.5f, 1},
    {"MirroredLeftToRight", [](ScreenQuad& q) { q.initWithTexCoords(1, 0, 0, 1); },
     {-1, 1, 1, 1, -1, -1, 1, 0, 1, -1, 0, 0, -1, 1, 1, 1, 1, -1, 0, 0, 1, 1, 0, 1},
     -1, 1, 1, 0, 0, 1},
    {"Strip", [](ScreenQuad& q) { q.initStrip(); },
     {-1, 0.125f, 0, 0.125f, -1, -0.125f, 0, 0, 1, -0.125f, 1, 0,
      -1, 0.125f, 0, 0.125f, 1, -0.125f, 1, 0, 1, 0.125f, 1, 0.125f},
     -0.125f, 0.125f, 0, 1, 0, 0.125f},
    {"FullscreenBand", [](ScreenQuad& q) { q.initFullscreenBand(); },
     {-1, 1, 0, 0.1f, -1, -1, 0, 0, 1, -1, 1, 0, -1, 1, 0, 0.1f, 1, -1, 1, 0, 1, 1, 1, 0.1f},
     -1, 1, 0, 1, 0, 0.1f},
};

// Lets gtest print a case by its name, rather than by its bytes, in failure messages.
void PrintTo(const QuadCase& c, std::ostream* out) { *out << c.name; }

class ScreenQuadTest : public testing::TestWithParam<QuadCase> {
protected:
    void SetUp() override { ASSERT_TRUE(gl.ready()) << gl.error(); }

    // Draws the quad into a float target of size x size and reads it back.
    std::vector<float> draw(const ScreenQuad& quad) {
        // Cleared before the shader is built from the two files written to the temporary
        // directory.
        usePackedResources = false;
        Shader shader(dir.write("uv.vs", uvVertexSource), dir.write("uv.fs", uvFragmentSource), "", true);
        GLuint texture = 0, framebuffer = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        // A 32-bit float target keeps the interpolated coordinates well within the 1e-4 tolerance
        // used below. An 8-bit target, with steps of about 0.004, could not.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, size, size, 0, GL_RGBA, GL_FLOAT, nullptr);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
        glViewport(0, 0, size, size);
        // Clearing to alpha 0 makes every pixel the quad misses read 0 in the fourth channel.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        shader.use();
        glBindVertexArray(quad.vao);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        return readPixelsRgbaFloat(0, 0, size, size);
    }

    GlTestContext gl;
    TempDir dir;
};
}  // namespace

// A fresh ScreenQuad starts with both handles at 0. After init the buffer must be exactly 96
// bytes, which is the 24 floats of the case.
TEST_P(ScreenQuadTest, HoldsItsSixVerticesInTheSharedLayout) {
    ScreenQuad quad;
    EXPECT_EQ(quad.vao, 0u);
    EXPECT_EQ(quad.vbo, 0u);
    GetParam().init(quad);
    ASSERT_NE(quad.vao, 0u);
    ASSERT_NE(quad.vbo, 0u);

    GLint bufferSize = 0;
    glGetNamedBufferParameteriv(quad.vbo, GL_BUFFER_SIZE, &bufferSize);
    ASSERT_EQ(bufferSize, 96);
    std::array<float, 24> stored{};
    glGetNamedBufferSubData(quad.vbo, 0, 96, stored.data());
    EXPECT_EQ(stored, GetParam().vertices);

    // glGetVertexAttribiv reads the vertex array that is currently bound, so the attribute checks
    // below hold only if init leaves quad.vao bound.
    GLint boundArray = 0;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &boundArray);
    EXPECT_EQ(boundArray, static_cast<GLint>(quad.vao)) << "the vertex array stays bound";
    for (GLuint attribute : {0u, 1u}) {
        // normalized starts at 1, so a query that writes nothing fails. Both attributes share the
        // 16-byte stride of four floats, with position at offset 0 and texture coordinate at
        // offset 8.
        GLint enabled = 0, components = 0, stride = 0, type = 0, normalized = 1, buffer = 0;
        void* offset = nullptr;
        glGetVertexAttribiv(attribute, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        glGetVertexAttribiv(attribute, GL_VERTEX_ATTRIB_ARRAY_SIZE, &components);
        glGetVertexAttribiv(attribute, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &stride);
        glGetVertexAttribiv(attribute, GL_VERTEX_ATTRIB_ARRAY_TYPE, &type);
        glGetVertexAttribiv(attribute, GL_VERTEX_ATTRIB_ARRAY_NORMALIZED, &normalized);
        glGetVertexAttribiv(attribute, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &buffer);
        glGetVertexAttribPointerv(attribute, GL_VERTEX_ATTRIB_ARRAY_POINTER, &offset);
        EXPECT_EQ(enabled, 1) << attribute;
        EXPECT_EQ(components, 2) << attribute;
        EXPECT_EQ(stride, 16) << attribute;
        EXPECT_EQ(type, GL_FLOAT) << attribute;
        EXPECT_EQ(normalized, 0) << attribute;
        EXPECT_EQ(buffer, static_cast<GLint>(quad.vbo)) << attribute;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(offset), attribute * 8u) << attribute;
    }
}

TEST_P(ScreenQuadTest, CoversItsBandWithItsTextureRectangleEvenWithBackFacesCulled) {
    ScreenQuad quad;
    GetParam().init(quad);
    // With back faces culled, a clockwise triangle would be dropped and leave alpha 0. The first
    // triangle, (-1,1), (-1,-1), (1,-1), is counter-clockwise, which is GL's default front face.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    std::vector<float> pixels = draw(quad);
    const QuadCase& c = GetParam();
    for (int y = 0; y < size; ++y) {
        // Maps the pixel centre to clip space. Row 0 gives -0.96875 and row 31 gives 0.96875, so
        // the full-height cases must cover every row.
        float clipY = (y + 0.5f) / size * 2.0f - 1.0f;
        bool inside = clipY > c.yBottom && clipY < c.yTop;
        for (int x = 0; x < size; ++x) {
            const float* pixel = &pixels[(static_cast<size_t>(y) * size + x) * 4];
            ASSERT_EQ(pixel[3], inside ? 1.0f : 0.0f) << "pixel " << x << ", " << y;
            if (!inside) continue;
            // u and v must vary linearly with the pixel centre. For TextureRectangle at x 0,
            // across is 1/64, so u is 0.25 + 0.5 / 64, about 0.2578.
            float across = (x + 0.5f) / size;
            float up = (clipY - c.yBottom) / (c.yTop - c.yBottom);
            ASSERT_NEAR(pixel[0], c.uLeft + (c.uRight - c.uLeft) * across, 1e-4) << "u at " << x << ", " << y;
            ASSERT_NEAR(pixel[1], c.vBottom + (c.vTop - c.vBottom) * up, 1e-4) << "v at " << x << ", " << y;
        }
    }
}

// The name generator uses each case's name as the test suffix, so the names must stay unique and
// valid in a test name.
INSTANTIATE_TEST_SUITE_P(Variants, ScreenQuadTest, testing::ValuesIn(quadCases),
                         [](const testing::TestParamInfo<QuadCase>& info) { return std::string(info.param.name); });

// Calls two inits on one quad and expects new handles from the second.
TEST(ScreenQuad, EveryInitMakesNewObjects) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    ScreenQuad quad;
    quad.initFullscreen();
    GLuint firstArray = quad.vao, firstBuffer = quad.vbo;
    quad.initStrip();
    EXPECT_NE(quad.vao, firstArray);
    EXPECT_NE(quad.vbo, firstBuffer);
    EXPECT_TRUE(glIsVertexArray(firstArray)) << "the old objects are kept, not deleted";
}
