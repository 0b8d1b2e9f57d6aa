/*
 * Tests the texture unit helpers against a live GL context. Each texture is bound to the unit
 * numbered like its own name, so a sampler uniform set to that name samples it. textureUnitCount
 * matches GL's combined image unit limit, and bindToOwnUnit refuses names at or above that limit
 * without touching existing bindings. reportTexturesBeyondUnitLimit writes one error line for each
 * such name and returns how many there were.
 */
#include <gtest/gtest.h>

#include "render/texture_units.h"
#include "tests/support/gl_pieces.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/output_capture.h"

namespace {

// Draws one full-screen triangle that shows the texture on the unit the sampler names.
GLuint samplingProgram() {
    GLuint program = glCreateProgram();
    // Vertex ids 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), one triangle that covers the whole
    // viewport.
    GLuint vs = compile(GL_VERTEX_SHADER, R"(#version 450 core
        void main() { gl_Position = vec4(vec2(gl_VertexID == 1, gl_VertexID == 2) * 4.0 - 1.0, 0.0, 1.0); })");
    GLuint fs = compile(GL_FRAGMENT_SHADER, R"(#version 450 core
        uniform sampler2D picture;
        out vec4 colour;
        void main() { colour = texture(picture, vec2(0.5)); })");
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    return program;
}

GLint integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

}  // namespace

TEST(TextureUnitsGl, SamplerSetToATexturesNameSeesThatTexture) {
    GlTestContext gl(8, 8);
    ASSERT_TRUE(gl.ready()) << gl.error();
    EXPECT_EQ(textureUnitCount(), integer(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS));
    GLuint red = colourTexture({255, 0, 0, 255});
    GLuint green = colourTexture({0, 255, 0, 255});
    ASSERT_TRUE(bindToOwnUnit(red));
    ASSERT_TRUE(bindToOwnUnit(green));
    // The active unit is left on the last texture's own unit.
    EXPECT_EQ(integer(GL_ACTIVE_TEXTURE), static_cast<GLint>(GL_TEXTURE0 + green));

    GLuint program = samplingProgram();
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glUseProgram(program);
    for (GLuint texture : {red, green}) {
        // The sampler's unit index is the texture name itself.
        glUniform1i(glGetUniformLocation(program, "picture"), static_cast<GLint>(texture));
        glDrawArrays(GL_TRIANGLES, 0, 3);
        // Reads one pixel near the middle of the 8 x 8 target.
        std::vector<unsigned char> pixel = readPixelsRgba8(4, 4, 1, 1);
        EXPECT_EQ(pixel, texture == red ? std::vector<unsigned char>({255, 0, 0, 255})
                                        : std::vector<unsigned char>({0, 255, 0, 255}));
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(TextureUnitsGl, NameBeyondTheUnitsIsNotBoundAnywhere) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    GLint units = textureUnitCount();
    // One name more than there are units, so the last name is at least the unit count.
    std::vector<GLuint> names(static_cast<size_t>(units) + 1);
    glGenTextures(static_cast<GLsizei>(names.size()), names.data());
    GLuint beyond = names.back();
    ASSERT_GE(beyond, static_cast<GLuint>(units));
    // A binding on unit 3 that the refused call must leave as it was.
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_2D, names[0]);

    EXPECT_FALSE(bindToOwnUnit(beyond));
    EXPECT_EQ(integer(GL_ACTIVE_TEXTURE), GL_TEXTURE3);
    EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), static_cast<GLint>(names[0]));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(TextureUnitsGl, ReportsEveryNameAtOrAboveTheLimit) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    GLuint units = static_cast<GLuint>(textureUnitCount());
    OutputCapture capture;
    // Names 1 and units - 1 fit, while units and units + 50 do not, so the result is 2 and the
    // lines go to stderr only.
    EXPECT_EQ(reportTexturesBeyondUnitLimit({1, units - 1, units, units + 50}), 2);
    std::string limit = std::to_string(units);
    EXPECT_EQ(capture.err(),
              "Texture " + limit + " has no texture unit of its own number (the GL offers " + limit + " units)\n"
              "Texture " + std::to_string(units + 50) + " has no texture unit of its own number (the GL offers " +
                  limit + " units)\n");
    EXPECT_EQ(capture.out(), "");
}
