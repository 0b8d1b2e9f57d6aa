// Drawing meshes for real: texture units from 0, sampler and material uniforms, count-limited
// draws and drawing a model's meshes by name.
#include <gtest/gtest.h>

#include "render/model.h"
#include "render/shader.h"
#include "tests/support/gl_pieces.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/model_fixtures.h"
#include "tests/support/output_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using Rgb = std::vector<unsigned char>;

// Shows, by "mode", what the mesh handed it: 0 the diffuse red, specular green and normal blue
// channels; 1 the first three flags; 2 the ambient-occlusion flag, is_solid and shininess / 100;
// 3 and 4 the first and second diffuse sampler; 5 the diffuse colour; 6 plain white.
Shader materialShader() {
    // The program is built by hand and its handle stored in a default Shader, so meshes can be
    // drawn with it without shader files.
    Shader shader;
    shader.program = glCreateProgram();
    // Position is read from location 0 and the UV from location 2. Every vertex has UV (0.5, 0.5),
    // so each sampler reads a single colour.
    GLuint vs = compile(GL_VERTEX_SHADER, R"(#version 450 core
        layout(location = 0) in vec3 aPos;
        layout(location = 2) in vec2 aUv;
        out vec2 uv;
        void main() { uv = aUv; gl_Position = vec4(aPos, 1.0); })");
    GLuint fs = compile(GL_FRAGMENT_SHADER, R"(#version 450 core
        struct Material { vec3 diffuse_color; float shininess; bool is_solid;
                          bool has_specular; bool has_normal; bool has_emissive; bool has_ao; };
        uniform Material material;
        uniform sampler2D texture_diffuse1, texture_diffuse2, texture_specular1, texture_normal1;
        uniform int mode;
        in vec2 uv;
        out vec4 colour;
        void main() {
            vec3 c = vec3(1.0);
            if (mode == 0) c = vec3(texture(texture_diffuse1, uv).r, texture(texture_specular1, uv).g,
                                    texture(texture_normal1, uv).b);
            if (mode == 1) c = vec3(material.has_specular, material.has_normal, material.has_emissive);
            if (mode == 2) c = vec3(material.has_ao, material.is_solid, material.shininess / 100.0);
            if (mode == 3) c = texture(texture_diffuse1, uv).rgb;
            if (mode == 4) c = texture(texture_diffuse2, uv).rgb;
            if (mode == 5) c = material.diffuse_color;
            colour = vec4(c, 1.0);
        })");
    glAttachShader(shader.program, vs);
    glAttachShader(shader.program, fs);
    glLinkProgram(shader.program);
    // The shaders are deleted once linked. The program keeps what it needs.
    glDeleteShader(vs);
    glDeleteShader(fs);
    return shader;
}

// The rectangles as vertices of two triangles each, indexed in order.
Mesh meshOf(const std::vector<aiVector3D>& corners, std::vector<Texture> textures, Material material) {
    // Each corner becomes its own vertex with index 0, 1, 2 and so on, a normal of (0, 0, 1) and
    // UV (0.5, 0.5). The last two vertex fields are left empty.
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const aiVector3D& c : corners) {
        indices.push_back(static_cast<std::uint32_t>(vertices.size()));
        vertices.push_back({{c.x, c.y, c.z}, {0, 0, 1}, {0.5f, 0.5f}, {}, {}});
    }
    // is_solid is overwritten from the texture list, so the flag in the Material passed in only
    // counts when it agrees.
    material.is_solid = textures.empty();
    return Mesh(vertices, indices, std::move(textures), material, "Mesh", aiMatrix4x4(), false);
}

// Reads one pixel and drops its alpha.
Rgb pixelAt(int x, int y) {
    Rgb rgba = readPixelsRgba8(x, y, 1, 1);
    return {rgba[0], rgba[1], rgba[2]};
}

GLint integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

class MeshDraw : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ready()) << gl.error();
        // An ASSERT failure above returns from SetUp, so no program is built without a context.
        shader = materialShader();
        glUseProgram(shader.program);
    }
    // Clears the window, sets mode on the program in use and draws. A count of 0 draws every
    // index, as the count test shows.
    void drawWithMode(Mesh& mesh, int mode, int count = 0) {
        glClear(GL_COLOR_BUFFER_BIT);
        shader.setInt("mode", mode);
        mesh.draw(&shader, count);
    }

    // 64 × 64, so (32, 32) is the centre of the window.
    GlTestContext gl{64, 64};
    Shader shader;
    // Shininess 40 shows as 40 / 100 × 255 = 102 in the blue of mode 2.
    const Material plain{"plain", {0.25f, 0.5f, 1.0f}, 40.0f, false};
    // A rectangle over all of clip space, so every probe pixel is covered.
    const std::vector<aiVector3D> screen = rectangle(-1, -1, 1, 1);
};

}  // namespace

TEST_F(MeshDraw, TexturesTakeUnitsFromZeroInListOrderWithTheirFlags) {
    const GLuint red = colourTexture({255, 0, 0, 255}), green = colourTexture({0, 255, 0, 255}), blue = colourTexture({0, 0, 255, 255});
    Mesh mesh = meshOf(screen, {{red, "texture_diffuse", "a_d.png"}, {green, "texture_specular", "a_s.png"},
                                {blue, "texture_normal", "a_n.png"}}, plain);
    // Mode 0 gives white only if diffuse, specular and normal each reached their own sampler: red,
    // green and blue.
    drawWithMode(mesh, 0);
    EXPECT_EQ(pixelAt(32, 32), (Rgb{255, 255, 255}));
    // After drawing, the active unit is back at unit 0.
    EXPECT_EQ(integer(GL_ACTIVE_TEXTURE), GL_TEXTURE0);
    drawWithMode(mesh, 1);
    // has_specular and has_normal are on and has_emissive is off, because no emissive texture is
    // listed.
    EXPECT_EQ(pixelAt(32, 32), (Rgb{255, 255, 0}));
    drawWithMode(mesh, 2);
    // has_ao is off, is_solid is off because textures are present, and the blue channel is the
    // shininess of 40 as 102.
    EXPECT_EQ(pixelAt(32, 32), (Rgb{0, 0, 102}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(MeshDraw, TheDiffuseSlotHoldsTheLastDiffuseTexture) {
    const GLuint red = colourTexture({255, 0, 0, 255}), green = colourTexture({0, 255, 0, 255});
    Mesh mesh = meshOf(screen, {{red, "texture_diffuse", "a_d.png"}, {green, "texture_diffuse", "b_d.png"}}, plain);
    // Both the first and the second diffuse samplers read green, the last diffuse texture in the
    // list.
    drawWithMode(mesh, 3);
    EXPECT_EQ(pixelAt(32, 32), (Rgb{0, 255, 0}));
    drawWithMode(mesh, 4);
    EXPECT_EQ(pixelAt(32, 32), (Rgb{0, 255, 0}));
}

TEST_F(MeshDraw, AMeshWithoutTexturesIsSolidAndStillDraws) {
    Mesh mesh = meshOf(screen, {}, {"solid", {0.25f, 0.5f, 1.0f}, 20.0f, true});
    drawWithMode(mesh, 1);
    // Without textures every texture flag is off, giving black.
    EXPECT_EQ(pixelAt(32, 32), (Rgb{0, 0, 0}));
    drawWithMode(mesh, 2);
    // is_solid is on and shininess 20 gives 0.2 × 255 = 51.
    EXPECT_EQ(pixelAt(32, 32), (Rgb{0, 255, 51}));
    drawWithMode(mesh, 5);
    // The diffuse colour (0.25, 0.5, 1) comes out as 64, 128 and 255.
    EXPECT_EQ(pixelAt(32, 32), (Rgb{64, 128, 255}));
}

TEST_F(MeshDraw, ACountDrawsThatManyIndicesAndNeverMoreThanTheMeshHolds) {
    std::vector<aiVector3D> halves = rectangle(-1, -1, 0, 1);
    const std::vector<aiVector3D> right = rectangle(0, -1, 1, 1);
    halves.insert(halves.end(), right.begin(), right.end());
    // Twelve indices: six for the left half, then six for the right half.
    Mesh mesh = meshOf(halves, {}, plain);
    // Probes: below the left half's diagonal (its first triangle), above it, and the right half.
    struct Case {
        int count;
        bool firstTriangle, secondTriangle, right;
    };
    // 3 draws only the left half's first triangle, 6 draws the left half, and 0 draws everything.
    // 12 and 300 both draw all twelve indices. -3 draws nothing and raises no GL error.
    for (const Case& c : {Case{3, true, false, false}, Case{6, true, true, false}, Case{0, true, true, true},
                          Case{12, true, true, true}, Case{300, true, true, true}, Case{-3, false, false, false}}) {
        SCOPED_TRACE(c.count);
        drawWithMode(mesh, 6, c.count);
        EXPECT_EQ(pixelAt(24, 8) == Rgb({255, 255, 255}), c.firstTriangle);
        EXPECT_EQ(pixelAt(8, 56) == Rgb({255, 255, 255}), c.secondTriangle);
        EXPECT_EQ(pixelAt(56, 32) == Rgb({255, 255, 255}), c.right);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

// The first draw sets up the first program. The second program must still get its own samplers and
// flags when the mesh is drawn with it.
TEST_F(MeshDraw, ASecondShaderGetsTheMaterialAndTheFirstSamplersOnItsOwnDraw) {
    const GLuint red = colourTexture({255, 0, 0, 255}), green = colourTexture({0, 255, 0, 255}), blue = colourTexture({0, 0, 255, 255});
    Mesh mesh = meshOf(screen, {{red, "texture_diffuse", "a_d.png"}, {green, "texture_specular", "a_s.png"},
                                {blue, "texture_normal", "a_n.png"}}, plain);
    drawWithMode(mesh, 6);
    Shader second = materialShader();
    // The second program is made current before setInt, so mode reaches it and not the fixture's
    // shader.
    glUseProgram(second.program);
    second.setInt("mode", 0);
    mesh.draw(&second, 0);
    EXPECT_EQ(pixelAt(32, 32), (Rgb{255, 255, 255}));
    second.setInt("mode", 1);
    mesh.draw(&second, 0);
    EXPECT_EQ(pixelAt(32, 32), (Rgb{255, 255, 0}));
}

TEST_F(MeshDraw, ModelsDrawTheirMeshesByNameOrAllButNamed) {
    TempDir folder;
    // Three rectangles: Left covers pixels 0 to 19, Middle pixels 22 to 41 and Right pixels 44 to
    // 63, so the probe columns 8, 32 and 56 each hit one.
    writeModelFixture(folder.path("three.fbx"), {{.name = "Left", .corners = rectangle(-1, -1, -0.4f, 1)},
                                                 {.name = "Middle", .corners = rectangle(-0.3f, -1, 0.3f, 1)},
                                                 {.name = "Right", .corners = rectangle(0.4f, -1, 1, 1)}});
    // Catches anything the model load prints.
    OutputCapture quiet;
    Model model(folder.path("three.fbx"), "three", false, true, false);
    ASSERT_EQ(model.meshes.size(), 3u);
    using Draw = std::function<void()>;
    struct Case {
        const char* what;
        Draw draw;
        std::array<bool, 3> lit;
    };
    // Names must match exactly ("left" draws nothing), the order of names does not matter, an
    // empty list to drawNamed draws nothing, and an empty list to drawExcept draws all.
    const Case cases[] = {
        {"named two", [&] { model.drawNamed(&shader, {"Right", "Left"}); }, {true, false, true}},
        {"named none", [&] { model.drawNamed(&shader, {}); }, {false, false, false}},
        {"named unknown", [&] { model.drawNamed(&shader, {"left"}); }, {false, false, false}},
        {"except one", [&] { model.drawExcept(&shader, {"Middle"}); }, {true, false, true}},
        {"except none", [&] { model.drawExcept(&shader, {}); }, {true, true, true}},
        {"whole", [&] { model.draw(&shader); }, {true, true, true}},
    };
    // Mode 6 paints white, so a lit probe means its mesh was drawn.
    shader.setInt("mode", 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        glClear(GL_COLOR_BUFFER_BIT);
        c.draw();
        const int columns[] = {8, 32, 56};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(pixelAt(columns[i], 32) == Rgb({255, 255, 255}), c.lit[i]) << i;
    }
}
