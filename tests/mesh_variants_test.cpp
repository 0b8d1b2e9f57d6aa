// The two mesh variants drawn for real: the untextured four-vector mesh, and the physically based
// texture set of a model's meshes (units from 0, its samplers and "material.has_" flags).
#include <gtest/gtest.h>

#include "render/model.h"
#include "render/shader.h"
#include "scenes/unused/simple_mesh.h"
#include "tests/support/gl_pieces.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/model_fixtures.h"
#include "tests/support/output_capture.h"
#include "tests/support/picture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/vertex_layout.h"

namespace {
// A 32 × 32 window: (16, 16) is the centre and columns 8 and 24 fall in the left and right halves.
constexpr int size = 32;
// Alpha is part of each comparison, so both colours carry alpha 1.
const glm::vec4 white(1.0f), black(0, 0, 0, 1);

// Wraps an already linked program in a Shader, so setInt and the mesh draws can use it.
Shader shaderOf(GLuint program) {
    Shader shader;
    shader.program = program;
    return shader;
}

// Shows, by "mode", what the physically based draw handed it: 0 the diffuse red, normal green and
// metallic blue channels; 1 the normal, metallic and roughness flags; 2 the ambient-occlusion and
// height flags and is_solid; 3 the bare "texture_specular" green and both height samplers' blue;
// 4 the roughness green and lightmap blue; 5 plain white.
Shader pbrShader() {
    // Mode 3 multiplies the blue of texture_height1 by that of texture_heightmap1. Blue is 1 only
    // if both samplers read the blue height texture.
    return shaderOf(linkProgram(R"(#version 450 core
        layout(location = 0) in vec3 aPos;
        layout(location = 2) in vec2 aUv;
        out vec2 uv;
        void main() { uv = aUv; gl_Position = vec4(aPos, 1.0); })",
                                R"(#version 450 core
        struct Material { vec3 diffuse_color; float shininess; bool is_solid; bool has_normal;
                          bool has_metallic; bool has_roughness; bool has_ao; bool has_heightmap; };
        uniform Material material;
        uniform sampler2D texture_diffuse1, texture_normal1, texture_metallic1, texture_roughness1,
                          texture_lightmap1, texture_heightmap1, texture_height1, texture_specular;
        uniform int mode;
        in vec2 uv;
        out vec4 colour;
        void main() {
            vec3 c = vec3(1.0);
            if (mode == 0) c = vec3(texture(texture_diffuse1, uv).r, texture(texture_normal1, uv).g,
                                    texture(texture_metallic1, uv).b);
            if (mode == 1) c = vec3(material.has_normal, material.has_metallic, material.has_roughness);
            if (mode == 2) c = vec3(material.has_ao, material.has_heightmap, material.is_solid);
            if (mode == 3) c = vec3(0.0, texture(texture_specular, uv).g,
                                    texture(texture_height1, uv).b * texture(texture_heightmap1, uv).b);
            if (mode == 4) c = vec3(0.0, texture(texture_roughness1, uv).g, texture(texture_lightmap1, uv).b);
            colour = vec4(c, 1.0);
        })"));
}

// Built like the plain meshes, with a white diffuse colour and shininess 32. The mesh is solid
// exactly when it has no textures.
Mesh pbrMeshOf(const std::vector<aiVector3D>& corners, std::vector<Texture> textures) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const aiVector3D& c : corners) {
        indices.push_back(static_cast<std::uint32_t>(vertices.size()));
        vertices.push_back({{c.x, c.y, c.z}, {0, 0, 1}, {0.5f, 0.5f}, {}, {}});
    }
    const bool solid = textures.empty();
    return Mesh(vertices, indices, std::move(textures), {"pbr", {1, 1, 1}, 32.0f, solid}, "Mesh", aiMatrix4x4(), true);
}

// Reads back which unit a sampler uniform was set to.
GLint samplerUnit(const Shader& shader, const char* name) {
    GLint unit = -1;
    glGetUniformiv(shader.program, glGetUniformLocation(shader.program, name), &unit);
    return unit;
}

class MeshVariants : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gl.ready()) << gl.error(); }
    // Clears to opaque black, runs the draw and returns the centre pixel.
    glm::vec4 centreAfter(const std::function<void()>& draw) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        draw();
        return readWindow(size, size).at(size / 2, size / 2);
    }
    GlTestContext gl{size, size};
};
}  // namespace

TEST_F(MeshVariants, SimpleMeshUploadsFourVectorsAndDrawsWithItsMaterialAlone) {
    // A: position, B: a shift added to it, C: colour times the diffuse colour, D: added when solid.
    Shader shader = shaderOf(linkProgram(R"(#version 450 core
        layout(location = 0) in vec3 a;
        layout(location = 1) in vec3 b;
        layout(location = 2) in vec3 c;
        layout(location = 3) in vec3 d;
        uniform struct Material { vec3 diffuse_color; float shininess; bool is_solid; } material;
        out vec3 shade;
        void main() {
            shade = c * material.diffuse_color + (material.is_solid ? d : vec3(0.0));
            gl_Position = vec4(a + b, 1.0);
        })",
                                         R"(#version 450 core
        in vec3 shade;
        out vec4 colour;
        void main() { colour = vec4(shade, 1.0); })"));
    glUseProgram(shader.program);
    // The left half of the window, shifted right by B onto the right half.
    const glm::vec3 shift(1, 0, 0), tint(1, 0.5f, 0), extra(0, 0, 1);
    std::vector<SimpleVertex> vertices;
    // Every vertex carries the same shift, tint and extra.
    for (const aiVector3D& corner : rectangle(-1, -1, 0, 1)) vertices.push_back({{corner.x, corner.y, 0}, shift, tint, extra});
    SimpleMesh mesh(vertices, {0, 1, 2, 3, 4, 5}, {"m", {1, 0.5f, 1}, 8.0f, true}, "half");
    // Four attributes of three floats each, 48 bytes apart, at offsets 0, 12, 24 and 36: one vec3
    // after another.
    EXPECT_EQ(enabledAttributes(mesh.vao),
              (std::vector<AttributeLayout>{{3, 48, 0}, {3, 48, 12}, {3, 48, 24}, {3, 48, 36}}));
    EXPECT_EQ(bufferContents<unsigned>(mesh.ebo), (std::vector<unsigned>{0, 1, 2, 3, 4, 5}));
    // Six vertices of 12 floats each.
    EXPECT_EQ(bufferContents<float>(mesh.vbo).size(), 6u * 12u);
    // No vertex array is left bound after construction, and none after drawing.
    EXPECT_EQ(boundVertexArray(), 0);

    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    mesh.draw(&shader);
    const Picture picture = readWindow(size, size);
    // a + b moves the left half onto the right half, so exactly half of the 1024 pixels are lit.
    EXPECT_EQ(picture.pixelsUnlike(black, 0.01f), size * size / 2);
    const glm::vec4 right = picture.at(3 * size / 4, size / 2), left = picture.at(size / 4, size / 2);
    // The tint (1, 0.5, 0) times the diffuse (1, 0.5, 1) gives (1, 0.25, 0). is_solid adds extra
    // (0, 0, 1), giving (1, 0.25, 1).
    EXPECT_NEAR(right.r, 1.0f, 0.01f);
    EXPECT_NEAR(right.g, 0.25f, 0.01f);
    EXPECT_NEAR(right.b, 1.0f, 0.01f);
    EXPECT_EQ(left, black);
    EXPECT_EQ(boundVertexArray(), 0);

    // No index: a draw of nothing.
    SimpleMesh empty(vertices, {}, {"m", {1, 1, 1}, 8.0f, true}, "empty");
    GLuint query = 0;
    glGenQueries(1, &query);
    glBeginQuery(GL_PRIMITIVES_GENERATED, query);
    empty.draw(&shader);
    glEndQuery(GL_PRIMITIVES_GENERATED);
    // Starts at 99, so a query that wrote nothing could not pass as 0.
    GLuint primitives = 99;
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &primitives);
    EXPECT_EQ(primitives, 0u);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(MeshVariants, PbrTexturesTakeUnitsInListOrderAndTheHeightMapReachesBothNames) {
    Shader shader = pbrShader();
    glUseProgram(shader.program);
    const GLuint red = colourTexture({255, 0, 0, 255}), green = colourTexture({0, 255, 0, 255}),
                 blue = colourTexture({0, 0, 255, 255});
    // Unit 0 (red) is what an unset sampler reads: every probe below needs another colour.
    Mesh full = pbrMeshOf(rectangle(-1, -1, 1, 1), {{red, "texture_diffuse", "d.png"},
                                                    {green, "texture_specular", "s.png"},
                                                    {green, "texture_normal", "n.png"},
                                                    {blue, "texture_metallic", "m.png"},
                                                    {green, "texture_roughness", "r.png"},
                                                    {blue, "texture_lightmap", "l.png"},
                                                    {blue, "texture_height", "h.png"}});
    struct Case {
        int mode;
        glm::vec4 expected;
    };
    // Mode 2 shows has_ao and has_heightmap on with only a lightmap and a height texture listed,
    // and is_solid off. The final mode 0 checks that a repeated draw gives the same result.
    for (const Case& c : {Case{0, white}, Case{1, white}, Case{2, {1, 1, 0, 1}}, Case{3, {0, 1, 1, 1}},
                          Case{4, {0, 1, 1, 1}}, Case{0, white}}) {
        SCOPED_TRACE(c.mode);
        const glm::vec4 centre = centreAfter([&] {
            shader.setInt("mode", c.mode);
            full.drawPbr(&shader, 0);
        });
        EXPECT_EQ(centre, c.expected);
    }
    // The specular texture kept its unit and a sampler without a number, and no slot.
    EXPECT_EQ(samplerUnit(shader, "texture_specular"), 1);
    // Neither the specular nor the emissive slot is marked present.
    EXPECT_FALSE(full.specular.has);
    EXPECT_FALSE(full.emissive.has);
    // The one height texture sits at unit 6 under both sampler names.
    EXPECT_EQ(samplerUnit(shader, "texture_height1"), 6);
    EXPECT_EQ(samplerUnit(shader, "texture_heightmap1"), 6);
    EXPECT_EQ(samplerUnit(shader, "texture_roughness1"), 4);
    GLint active = 0;
    // After the draw the active unit is back at unit 0.
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    EXPECT_EQ(active, GL_TEXTURE0);

    // A mesh without textures sends the five flags false (after the full mesh set them) and
    // still draws.
    Mesh bare = pbrMeshOf(rectangle(-1, -1, 1, 1), {});
    // Mode 1 is black because the flags are off. Mode 2 shows only is_solid. Mode 5 shows the mesh
    // still draws.
    for (const Case& c : {Case{1, black}, Case{2, {0, 0, 1, 1}}, Case{5, white}}) {
        SCOPED_TRACE(c.mode);
        const glm::vec4 centre = centreAfter([&] {
            shader.setInt("mode", c.mode);
            bare.drawPbr(&shader, 0);
        });
        EXPECT_EQ(centre, c.expected);
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(MeshVariants, PbrCountNeverDrawsPastTheIndicesAndModelsDrawEveryMesh) {
    Shader shader = pbrShader();
    glUseProgram(shader.program);
    shader.setInt("mode", 5);
    std::vector<aiVector3D> halves = rectangle(-1, -1, 0, 1);
    const std::vector<aiVector3D> right = rectangle(0, -1, 1, 1);
    halves.insert(halves.end(), right.begin(), right.end());
    Mesh mesh = pbrMeshOf(halves, {});
    struct Case {
        int count;
        bool left, right;
    };
    // 6 draws the left half only. 0, 12 and 500 all draw both halves, since the mesh holds 12
    // indices. -6 draws nothing and raises no GL error.
    for (const Case& c : {Case{6, true, false}, Case{0, true, true}, Case{12, true, true}, Case{500, true, true},
                          Case{-6, false, false}}) {
        SCOPED_TRACE(c.count);
        glClear(GL_COLOR_BUFFER_BIT);
        mesh.drawPbr(&shader, c.count);
        const Picture picture = readWindow(size, size);
        EXPECT_EQ(picture.at(8, 16) == white, c.left);
        EXPECT_EQ(picture.at(24, 16) == white, c.right);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }

    TempDir folder;
    // Left covers pixels 0 to 12 and Right pixels 19 to 31, so the centre column 16 falls in the
    // gap and stays black.
    writeModelFixture(folder.path("two.fbx"), {{.name = "Left", .corners = rectangle(-1, -1, -0.2f, 1)},
                                               {.name = "Right", .corners = rectangle(0.2f, -1, 1, 1)}});
    OutputCapture quiet;
    Model model(folder.path("two.fbx"), "two", false, true, true);
    ASSERT_EQ(model.meshes.size(), 2u);
    glClear(GL_COLOR_BUFFER_BIT);
    model.drawPbr(&shader);
    const Picture picture = readWindow(size, size);
    EXPECT_EQ(picture.at(4, 16), white);
    EXPECT_EQ(picture.at(16, 16), black);
    EXPECT_EQ(picture.at(28, 16), white);
    // After drawPbr every mesh is marked as having bound its textures, even though these meshes
    // have none.
    for (const Mesh& drawn : model.meshes) EXPECT_TRUE(drawn.texturesBound);
}
