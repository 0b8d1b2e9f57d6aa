/*
 * Tests BaseDemoScreen's shared behaviour against a live GL context. It covers the defaults set by
 * init, binding of listed textures, the light uniforms sent by setLights with and without sync,
 * the skybox drawn from a cube map, and loading cube map faces from files or from the pack. Each
 * test compiles its own small shaders through program, which writes them to a temporary folder and
 * makes them current. The fixture resets the global flags and render parameters afterwards, so no
 * test sees another's settings.
 */
#include <gtest/gtest.h>

#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"
#include "assets/demo_state.h"
#include "assets/pack_directory.h"
#include "render/render_params.h"
#include "sync/sync_tracks.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/output_capture.h"
#include "tests/support/temp_dir.h"

namespace {
// Lists positions 2, 0 and 99 of the asset list. The test expects entries 2 and 0 bound and entry
// 1 left alone.
class ListScene : public BaseDemoScreen {
public:
    void bindTextures(std::vector<GLuint> assetTextures) override { bindTextureList({2, 0, 99}, assetTextures); }
};

// Leaves the given unit active. The tests look up each texture on the unit numbered by its own GL
// name.
GLuint boundOnUnit(GLuint unit) {
    GLint name = 0;
    glActiveTexture(GL_TEXTURE0 + unit);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    return static_cast<GLuint>(name);
}

class SceneGl : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gl.ready()) << gl.error(); }
    // usePackedResources, syncActive and RenderParams are globals, so each test's changes are
    // undone here.
    void TearDown() override {
        usePackedResources = false;
        syncActive = false;
        RenderParams = RenderParamRecord{};
    }
    // A program of the given fragment body (file mode), made current.
    std::unique_ptr<Shader> program(const std::string& vertex, const std::string& fragment) {
        usePackedResources = false;
        // Writes both sources into the temporary folder and builds from those paths, since
        // usePackedResources is off.
        auto shader = std::make_unique<Shader>(dir.write("t.vs", vertex), dir.write("t.fs", fragment), "", true);
        shader->use();
        return shader;
    }
    GlTestContext gl{32, 32};
    TempDir dir;
};
}  // namespace

TEST_F(SceneGl, InitSetsTheSharedDefaults) {
    BaseDemoScreen scene;
    scene.init(0);
    EXPECT_EQ(scene.object1Scale, glm::vec3(0.0f));
    EXPECT_EQ(scene.object2Scale, glm::vec3(1.0f));
    EXPECT_EQ(scene.object4Scale, glm::vec3(1.0f));
    EXPECT_DOUBLE_EQ(scene.grainAmount, 0.025);
    EXPECT_NE(scene.screenQuad.vao, 0u);
    EXPECT_FLOAT_EQ(scene.bloomMix, 0.4f);
    EXPECT_EQ(scene.selectedCameraName(), "");
    EXPECT_EQ(scene.objectName3(), "Object 3");
}

TEST_F(SceneGl, BindTexturesPutsEachListedTextureOnItsOwnUnitOnce) {
    std::vector<GLuint> textures(3);
    glGenTextures(3, textures.data());
    ListScene scene;
    scene.init(0);
    scene.bindTextures(textures);
    EXPECT_EQ(boundOnUnit(textures[0]), textures[0]);
    EXPECT_EQ(boundOnUnit(textures[2]), textures[2]);
    EXPECT_EQ(boundOnUnit(textures[1]), 0u) << "not on the list";

    // Unbinds texture 0 from its unit, so the next check shows whether a second call binds it
    // again.
    glActiveTexture(GL_TEXTURE0 + textures[0]);
    glBindTexture(GL_TEXTURE_2D, 0);
    scene.bindTextures(textures);
    EXPECT_EQ(boundOnUnit(textures[0]), 0u) << "a second call binds nothing";
    scene.init(0);
    scene.bindTextures(textures);
    EXPECT_EQ(boundOnUnit(textures[0]), textures[0]) << "init makes the next call bind again";
}

TEST_F(SceneGl, SetLightsSendsTheLightsFromTheSceneOrTheTracks) {
    const std::string vertex = "#version 450 core\nvoid main() { gl_Position = vec4(0.0); }\n";
    // Every uniform feeds the output, so the compiler keeps each one active. A dropped uniform
    // would have location -1 and read back nothing.
    const std::string fragment = R"(#version 450 core
struct DirLight { vec3 direction; vec3 ambient; vec3 diffuse; vec3 specular; };
struct PointLight { vec3 position; vec3 ambient; vec3 diffuse; vec3 specular; float constant; float linear;
                    float quadratic; float scale; bool isactive; };
uniform vec3 viewPos;
uniform DirLight dirLight;
uniform PointLight pointLights[4];
out vec4 colour;
void main() {
    vec3 sum = viewPos + dirLight.direction + dirLight.ambient + dirLight.diffuse + dirLight.specular;
    for (int i = 0; i < 4; ++i) {
        PointLight l = pointLights[i];
        sum += l.position + l.ambient + l.diffuse + l.specular + vec3(l.constant + l.linear + l.quadratic + l.scale);
        if (l.isactive) sum += 1.0;
    }
    colour = vec4(sum, 1.0);
}
)";
    auto shader = program(vertex, fragment);
    auto vec = [&](const char* name) {
        glm::vec3 v;
        glGetUniformfv(shader->program, glGetUniformLocation(shader->program, name), &v.x);
        return v;
    };
    auto scalar = [&](const char* name) {
        float f = 0;
        glGetUniformfv(shader->program, glGetUniformLocation(shader->program, name), &f);
        return f;
    };
    auto flag = [&](const char* name) {
        GLint b = 0;
        glGetUniformiv(shader->program, glGetUniformLocation(shader->program, name), &b);
        return b != 0;
    };

    BaseDemoScreen scene;
    scene.init(0);
    scene.quatCamera.position = glm::vec3(1, 2, 3);
    scene.dirLightDiffuse = glm::vec3(0.5f);
    scene.pointLightAmbient[0] = glm::vec3(0.3f);
    scene.pointLightAmbient[1] = glm::vec3(0.9f);
    scene.pointLightDiffuse[2] = glm::vec3(0.7f);
    scene.pointLightScale = 2.5f;
    scene.pointLightActive = {true, false, true, true};
    // Positions passed in by the caller, one per point light.
    glm::vec3 given[4] = {glm::vec3(1), glm::vec3(2), glm::vec3(3), glm::vec3(4)};
    // Track values: pl2_pos_x places the light at index 1, and the four states test which values
    // turn a light on.
    RenderParams.pl2_pos_x = 8.0f;
    RenderParams.pl1_state = 1.0f;
    RenderParams.pl2_state = 0.99f;
    RenderParams.pl3_state = 2.0f;
    RenderParams.pl4_state = -1.0f;

    syncActive = false;
    // With sync off, positions come from `given`, and ambient, diffuse and on/off come from the
    // scene. Light 2's linear and quadratic terms come out as 0.09 and 0.032.
    scene.setLights(shader.get(), given, false, false);
    EXPECT_EQ(vec("viewPos"), glm::vec3(1, 2, 3));
    EXPECT_EQ(vec("dirLight.diffuse"), glm::vec3(0.5f));
    EXPECT_EQ(vec("pointLights[1].position"), glm::vec3(2));
    EXPECT_EQ(vec("pointLights[0].ambient"), glm::vec3(0.3f));
    EXPECT_EQ(vec("pointLights[1].ambient"), glm::vec3(0.05f)) << "lights 1 to 3 have a fixed ambient";
    EXPECT_EQ(vec("pointLights[2].diffuse"), glm::vec3(0.7f));
    EXPECT_EQ(vec("pointLights[3].specular"), glm::vec3(1.0f));
    EXPECT_FLOAT_EQ(scalar("pointLights[2].linear"), 0.09f);
    EXPECT_FLOAT_EQ(scalar("pointLights[2].quadratic"), 0.032f);
    EXPECT_FLOAT_EQ(scalar("pointLights[0].scale"), 2.5f);
    EXPECT_FALSE(flag("pointLights[1].isactive"));
    EXPECT_TRUE(flag("pointLights[3].isactive"));

    syncActive = true;
    // With sync on and both flags false, the tracks set positions and on/off. Of the states 1.0,
    // 0.99, 2.0 and -1.0, only 1.0 turns its light on.
    scene.setLights(shader.get(), given, false, false);
    EXPECT_EQ(vec("pointLights[1].position"), glm::vec3(8, 0, 0)) << "the tracks place the lights";
    EXPECT_TRUE(flag("pointLights[0].isactive"));
    EXPECT_FALSE(flag("pointLights[1].isactive")) << "0.99 is off";
    EXPECT_FALSE(flag("pointLights[2].isactive")) << "2.0 is off";
    EXPECT_FALSE(flag("pointLights[3].isactive")) << "-1.0 is off";

    scene.setLights(shader.get(), given, true, true);
    EXPECT_EQ(vec("pointLights[1].position"), glm::vec3(2)) << "given positions win";
    EXPECT_FALSE(flag("pointLights[1].isactive")) << "the scene's own flags win";
    EXPECT_TRUE(flag("pointLights[2].isactive"));
}

// A cube map of six plain faces seen from inside: looking down -z shows the -z face, +x the +x face.
TEST_F(SceneGl, SkyboxShowsTheCubeMapFaceInEachDirection) {
    // Colours are in GL's face order (+x, -x, +y, -y, +z, -z), so face i is loaded as
    // GL_TEXTURE_CUBE_MAP_POSITIVE_X + i.
    const std::array<std::array<unsigned char, 3>, 6> colours{
        {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {255, 0, 255}, {0, 255, 255}}};
    std::vector<std::string> faces;
    for (int i = 0; i < 6; ++i) {
        auto c = colours[i];
        std::string path = dir.path("face" + std::to_string(i) + ".png");
        writeFile(path, encodePng(3, 3, 3, filled(3, 3, Bytes(c.begin(), c.end()))));
        faces.push_back(path);
    }
    usePackedResources = false;
    BaseDemoScreen scene;
    scene.cubemapTexture = scene.loadCubemap(faces);

    // p.xyww gives every sky fragment depth 1.0, the value the depth buffer is cleared to. The
    // depth function must still read GL_LESS after drawing.
    const std::string vertex = R"(#version 450 core
layout (location = 0) in vec3 aPos;
out vec3 dir;
uniform mat4 view, projection;
void main() { dir = aPos; vec4 p = projection * view * vec4(aPos, 1.0); gl_Position = p.xyww; }
)";
    // lightAdd enters at a thousandth, which keeps the uniform active without moving the colour by
    // a whole 8-bit step. flash and u_dim_factor are declared but not used.
    const std::string fragment = R"(#version 450 core
in vec3 dir;
out vec4 colour;
uniform samplerCube skybox;
uniform float lightAdd, flash, u_dim_factor;
void main() { colour = texture(skybox, dir) + vec4(vec3(lightAdd * 0.001), 0.0); }
)";
    auto shader = program(vertex, fragment);
    // The track value 2.0 is read back from the lightAdd uniform as 0.25 below.
    RenderParams.light_add = 2.0f;
    glEnable(GL_DEPTH_TEST);
    glm::mat4 projection = glm::perspective(glm::radians(60.0f), 1.0f, 0.1f, 10.0f);
    struct View {
        glm::vec3 look;
        std::array<unsigned char, 3> colour;
    };
    // Looking down -z should show colours[5], along +x colours[0], and along +z colours[4]. Pixel
    // (16, 16) is read each time.
    for (View v : {View{{0, 0, -1}, colours[5]}, View{{1, 0, 0}, colours[0]}, View{{0, 0, 1}, colours[4]}}) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glm::mat4 view = glm::lookAt(glm::vec3(0), v.look, glm::vec3(0, 1, 0));
        scene.renderSkybox(projection, view, shader.get());
        std::vector<unsigned char> pixel = readPixelsRgba8(16, 16, 1, 1);
        EXPECT_EQ(pixel[0], v.colour[0]);
        EXPECT_EQ(pixel[1], v.colour[1]);
        EXPECT_EQ(pixel[2], v.colour[2]);
    }
    GLint lightAdd = glGetUniformLocation(shader->program, "lightAdd");
    float value = 0;
    glGetUniformfv(shader->program, lightAdd, &value);
    EXPECT_FLOAT_EQ(value, 0.25f);
    GLint depthFunc = 0;
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
    EXPECT_EQ(depthFunc, GL_LESS);
}

// In the show the faces come out of the decompressed pack, found by the file name after the
// last "/" and decoded without the flip: each face holds its own image, top row first.
TEST_F(SceneGl, CubeMapFacesAreFoundInThePackByFileName) {
    decompressedPackPath = dir.path("korrel.qm");
    std::vector<std::string> faces;
    for (int i = 0; i < 6; ++i) {
        const PackEntry& row = packTextureTable[i];
        // Each 2 x 2 face has a top row of (40i, 200, 0) and a bottom row of (0, 0, 40i), so a
        // flip would swap the rows read back.
        Bytes picture = filled(2, 1, {static_cast<unsigned char>(40 * i), 200, 0});
        Bytes below = filled(2, 1, {0, 0, static_cast<unsigned char>(40 * i)});
        picture.insert(picture.end(), below.begin(), below.end());
        writeAt(decompressedPackPath, row.offset, encodePng(2, 2, 3, picture));
        faces.push_back("./textures/skybox/" + row.name);
    }
    usePackedResources = true;
    BaseDemoScreen scene;
    OutputCapture capture;
    const GLuint cubeMap = scene.loadCubemap(faces);
    capture.stop();
    usePackedResources = false;

    glBindTexture(GL_TEXTURE_CUBE_MAP, cubeMap);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        std::array<unsigned char, 12> pixels{};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // With pack alignment 1, the four RGB texels fill 12 bytes. Bytes 0 to 2 are the first
        // texel of the top row, and byte 11 is the blue of the last texel in the bottom row.
        glGetTexImage(GL_TEXTURE_CUBE_MAP_POSITIVE_X + i, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        EXPECT_EQ((std::array<unsigned char, 3>{pixels[0], pixels[1], pixels[2]}),
                  (std::array<unsigned char, 3>{static_cast<unsigned char>(40 * i), 200, 0}))
            << "the image's top row comes first";
        EXPECT_EQ(pixels[11], 40 * i);
        EXPECT_NE(capture.out().find("loading resource: " + packTextureTable[i].name), std::string::npos);
    }
    EXPECT_EQ(capture.out().find("failed to load"), std::string::npos) << capture.out();

    OutputCapture missing;
    usePackedResources = true;
    // A name with no pack row prints the not-found line and then the load failure.
    scene.loadCubemap({"./textures/skybox/not_packed.png"});
    usePackedResources = false;
    EXPECT_EQ(missing.out(), "resource not_packed.png not found\n"
                             "Cubemap texture failed to load at path: ./textures/skybox/not_packed.png\n");
}

TEST_F(SceneGl, ACubeMapFaceThatDoesNotLoadIsReported) {
    usePackedResources = false;
    BaseDemoScreen scene;
    OutputCapture capture;
    // A missing file still yields a texture name, and the failure is printed.
    GLuint texture = scene.loadCubemap({dir.path("nothing.png")});
    EXPECT_NE(texture, 0u);
    EXPECT_NE(capture.out().find("Cubemap texture failed to load at path: " + dir.path("nothing.png") + "\n"),
              std::string::npos);
}
