// The deferred shading scene: its cube and quad, its g-buffer and seeded lights, the deferred
// picture of nine statues with the depth copy to the window, the forward picture, and frames over
// fixtures (a two-mesh statue, six flat sky faces) and without them.
#include <gtest/gtest.h>

#include <assimp/matrix4x4.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>

#include "render/asset_textures.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "scenes/base/mesh_scene_pass.h"
#include "scenes/unused/deferred_shading_scene.h"
#include "scenes/unused/geometry_buffer.h"
#include "tests/support/geometry_buffer_checks.h"
#include "tests/support/gl_pieces.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/model_fixtures.h"
#include "tests/support/output_capture.h"
#include "tests/support/scene_fixtures/deferred_shading_fixtures.h"
#include "tests/support/scene_harness.h"
#include "tests/support/uniform_values.h"
#include "tests/support/vertex_layout.h"
#include "tests/support/warehouse_fixtures.h"

namespace {
using namespace deferred_shading_fixtures;
const char* const folder = "deferred_shading";
// Vertex i of renderCube's data.
struct CubeVertex {
    glm::vec3 position, normal;
    glm::vec2 uv;
};
CubeVertex cubeVertex(int i) {
    const float* v = DeferredShadingScene::cubeVertices().data() + 8 * i;
    return {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}, {v[6], v[7]}};
}

// Where a point of the world shows in the render-size pictures.
glm::ivec2 pixelOf(glm::vec3 world, Camera& camera) {
    const glm::vec3 p = glm::project(world, camera.viewMatrix(), meshProjection(camera.zoom),
                                     glm::vec4(0, 0, RenderParams.renderWidth, RenderParams.renderHeight));
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

// The same in the window, which the final output fills with the render-size picture.
glm::ivec2 windowPixelOf(glm::vec3 world, Camera& camera) {
    const glm::ivec2 render = pixelOf(world, camera);
    return {render.x * SceneHarness::windowWidth / RenderParams.renderWidth,
            render.y * SceneHarness::windowHeight / RenderParams.renderHeight};
}

float brightness(glm::vec3 colour) { return colour.r + colour.g + colour.b; }

void expectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-5f) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(actual[c], expected[c], tolerance) << "component " << c;
}

// The window's depth at a pixel (bottom row first).
float windowDepth(int x, int y) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    float depth = -1.0f;
    glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    return depth;
}

void clearWindowDepth() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
}

// A depth format equal to the window's, or GL_NONE when none of these is.
GLenum windowDepthFormat() {
    GLint depthBits = 0, stencilType = GL_NONE, stencilBits = 0;
    glGetNamedFramebufferAttachmentParameteriv(0, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
    glGetNamedFramebufferAttachmentParameteriv(0, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &stencilType);
    if (stencilType != GL_NONE)
        glGetNamedFramebufferAttachmentParameteriv(0, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &stencilBits);
    if (stencilBits == 8 && depthBits == 24) return GL_DEPTH24_STENCIL8;
    if (stencilBits != 0) return GL_NONE;
    switch (depthBits) {
        case 16: return GL_DEPTH_COMPONENT16;
        case 24: return GL_DEPTH_COMPONENT24;
        case 32: return GL_DEPTH_COMPONENT32;
        default: return GL_NONE;
    }
}

// The statues' middles as the deferred picture places them, and a point above them all.
constexpr std::array<glm::vec3, 9> statueMiddles = {
    glm::vec3(-3, 0, -3), glm::vec3(0, 0, -3), glm::vec3(3, 0, -3), glm::vec3(-3, 0, 0), glm::vec3(0, 0, 0),
    glm::vec3(3, 0, 0),   glm::vec3(-3, 0, 3), glm::vec3(0, 0, 3),  glm::vec3(3, 0, 3)};
constexpr glm::vec3 aboveStatues(3.0f, 2.5f, 0.0f);
}  // namespace

// renderCube's data: the faces in order, each corner as its face lists it, the face's outward
// normal, counter-clockwise triangles seen from outside, and texture coordinates from the corners.
TEST(DeferredShadingCube, CornersNormalsWindingAndTextureCoordinates) {
    struct Face {
        const char* name;
        glm::vec3 normal;
        std::array<glm::vec3, 6> corners;
        glm::vec2 (*uv)(glm::vec3);
    };
    auto xy = [](glm::vec3 p) { return glm::vec2((p.x + 1) / 2, (p.y + 1) / 2); };
    auto yz = [](glm::vec3 p) { return glm::vec2((p.y + 1) / 2, (1 - p.z) / 2); };
    auto xz = [](glm::vec3 p) { return glm::vec2((p.x + 1) / 2, (1 - p.z) / 2); };
    const std::array<Face, 6> faces = {{
        {"back", {0, 0, -1}, {{{-1, -1, -1}, {1, 1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, -1, -1}, {-1, 1, -1}}}, xy},
        {"front", {0, 0, 1}, {{{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}}}, xy},
        {"left", {-1, 0, 0}, {{{-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}}}, yz},
        {"right", {1, 0, 0}, {{{1, 1, 1}, {1, -1, -1}, {1, 1, -1}, {1, -1, -1}, {1, 1, 1}, {1, -1, 1}}}, yz},
        {"bottom", {0, -1, 0}, {{{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {1, -1, 1}, {-1, -1, 1}, {-1, -1, -1}}}, xz},
        {"top", {0, 1, 0}, {{{-1, 1, -1}, {1, 1, 1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, -1}, {-1, 1, 1}}}, xz},
    }};
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const Face& face = faces[f];
        SCOPED_TRACE(face.name);
        for (int corner = 0; corner < 6; ++corner) {
            const CubeVertex v = cubeVertex(static_cast<int>(6 * f) + corner);
            EXPECT_EQ(v.position, face.corners[static_cast<std::size_t>(corner)]) << corner;
            EXPECT_EQ(v.normal, face.normal) << corner;
            EXPECT_EQ(v.uv, face.uv(v.position)) << corner;
        }
        for (int triangle = 0; triangle < 2; ++triangle) {
            const int first = static_cast<int>(6 * f) + 3 * triangle;
            const glm::vec3 a = cubeVertex(first).position, b = cubeVertex(first + 1).position,
                            c = cubeVertex(first + 2).position;
            EXPECT_GT(glm::dot(glm::cross(b - a, c - a), face.normal), 0.0f) << "counter-clockwise from outside";
        }
    }
}

// Both are built on the first call and only drawn afterwards: the cube's twelve triangles and
// the quad's four strip vertices, each from its vertex array, which is unbound again.
TEST(DeferredShadingCube, CubeAndQuadAreBuiltOnceAndDrawn) {
    constexpr int size = 32;
    GlTestContext gl(size, size);
    ASSERT_TRUE(gl.ready()) << gl.error();
    glUseProgram(linkProgram(R"(#version 450 core
        layout(location = 0) in vec3 position;
        void main() { gl_Position = vec4(position.xy, 0.0, 1.0); })",
                             R"(#version 450 core
        out vec4 colour;
        void main() { colour = vec4(1.0); })"));
    DeferredShadingScene scene;
    struct Case {
        const char* name;
        void (DeferredShadingScene::*draw)();
        GLuint DeferredShadingScene::*vao;
        GLuint DeferredShadingScene::*vbo;
        GLuint triangles;
        std::vector<AttributeLayout> layout;
        std::vector<float> data;
    };
    const std::array<float, 36 * 8>& cube = DeferredShadingScene::cubeVertices();
    const std::array<float, 20>& quad = QuadStrip::vertexData();
    for (const Case& c : {Case{"cube", &DeferredShadingScene::renderCube, &DeferredShadingScene::cubeVao,
                               &DeferredShadingScene::cubeVbo, 12, {{3, 32, 0}, {3, 32, 12}, {2, 32, 24}},
                               {cube.begin(), cube.end()}},
                          Case{"quad", &DeferredShadingScene::renderQuad, &DeferredShadingScene::quadVao,
                               &DeferredShadingScene::quadVbo, 2, {{3, 20, 0}, {2, 20, 12}}, {quad.begin(), quad.end()}}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(scene.*c.vao, 0u) << "nothing before the first call";
        GLuint vao = 0, vbo = 0;
        for (int call = 0; call < 2; ++call) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            EXPECT_EQ(primitivesDrawn([&] { (scene.*c.draw)(); }), c.triangles);
            if (call == 0) {
                vao = scene.*c.vao;
                vbo = scene.*c.vbo;
            }
            EXPECT_EQ(scene.*c.vao, vao) << "built once";
            EXPECT_EQ(scene.*c.vbo, vbo);
            EXPECT_EQ(boundVertexArray(), 0);
            EXPECT_EQ(readWindow(size, size).pixelsUnlike(glm::vec4(1.0f)), 0) << "the whole window covered";
        }
        EXPECT_NE(vao, 0u);
        EXPECT_EQ(enabledAttributes(vao), c.layout);
        EXPECT_EQ(bufferContents<float>(vbo), c.data);
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The whole scene over its fixtures: set-up messages and the g-buffer, the seeded lights, the
// deferred picture and its depth copy to the window, the forward picture, a scene without
// lights, and the hot reload.
TEST(DeferredShadingScene, LightsNineStatuesAndDrawsTheForwardPicture) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    ScratchWorkingFolder scratch;
    scratch.addBuiltInShaders(builtInShaders);
    writeAllFixtures(scratch);

    DeferredShadingScene scene;
    {
        OutputCapture capture;
        scene.init(0);
        const std::string& out = capture.out();
        EXPECT_NE(out.find("\n\n\n\nmeshes statue: 2\nvertices nano: 12\n"), std::string::npos) << out;
        EXPECT_EQ(occurrences(out, "Framebuffer not complete!"), 0);
        EXPECT_EQ(occurrences(out, "Cubemap texture failed to load"), 0);
        EXPECT_EQ(occurrences(capture.err(), "ERROR::"), 0) << capture.err();
    }
    EXPECT_TRUE(show.glErrors().empty());
    EXPECT_EQ(boundVertexArray(), 0);
    EXPECT_NE(scene.cube.vao, 0u);
    EXPECT_EQ(scene.cubeVao, 0u) << "renderCube builds its own on first use";
    EXPECT_EQ(scene.camera.position, glm::vec3(16.8757f, 1.22552f, 3.9614f));
    EXPECT_EQ(scene.quatCamera.position, glm::vec3(0.0f)) << "left as the base left it";

    expectGeometryBufferLayout(scene.gBuffer, scene.gPosition, scene.gNormal, scene.gAlbedoSpec, GL_RGB16F);

    // The lights of the g-buffer warehouse for the same count.
    std::vector<glm::vec3> positions, colours;
    appendSeededLights(32, positions, colours);
    EXPECT_EQ(scene.lightPositions, positions);
    EXPECT_EQ(scene.lightColors, colours);
    expectNear(scene.lightPositions[0], {1.86f, 0.56f, 2.76f});

    // The deferred picture, as the window's last final output left the viewport. With a depth
    // buffer unlike the window's (float depth) the copy is skipped, said once.
    glNamedRenderbufferStorage(scene.rboDepth, GL_DEPTH_COMPONENT32F, RenderParams.renderWidth,
                               RenderParams.renderHeight);
    glViewport(0, 0, SceneHarness::windowWidth, SceneHarness::windowHeight);
    clearWindowDepth();
    OutputCapture skipped;
    scene.render(fbos, rtTextures, assetTextures);
    scene.render(fbos, rtTextures, assetTextures);
    skipped.stop();
    EXPECT_TRUE(show.glErrors().empty());
    EXPECT_EQ(occurrences(skipped.err(), "Depth not copied to the window"), 1) << skipped.err();
    EXPECT_EQ(occurrences(skipped.err(), "Asset texture 79 "), 1) << "the lens dirt and the binding";
    expectLeftAtTheWindow();
    const glm::ivec2 above = pixelOf(aboveStatues, scene.camera);
    EXPECT_EQ(windowDepth(above.x, above.y), 1.0f);

    const Picture litWindow = show.window();
    show.screenshot(litWindow, folder, "deferred_window");
    EXPECT_TRUE(litWindow.allFinite());
    EXPECT_TRUE(show.target(0).allFinite());

    // The g-buffer: three rows of three statues a quarter size, facing the camera with their own
    // colour; what they leave uncovered stays cleared.
    const Picture worldPositions = readTexture(scene.gPosition);
    const Picture normals = readTexture(scene.gNormal);
    const Picture albedo = readTexture(scene.gAlbedoSpec);
    for (const std::size_t front : {2u, 5u, 8u}) {
        const glm::vec3 middle = statueMiddles[front];
        SCOPED_TRACE(testing::Message() << "front statue at z " << middle.z);
        const glm::ivec2 at = pixelOf(middle, scene.camera);
        expectNear(glm::vec3(worldPositions.at(at.x, at.y)), middle, 0.05f);
        expectNear(glm::vec3(normals.at(at.x, at.y)), {1, 0, 0}, 1e-3f);
        expectNear(glm::vec3(albedo.at(at.x, at.y)), bodyColour, 1.0f / 255.0f);
    }
    for (const float row : {0.0f, -3.0f}) {
        int seen = 0;
        for (int y = 0; y < worldPositions.height; ++y)
            for (int x = 0; x < worldPositions.width; ++x)
                seen += glm::length(glm::vec3(normals.at(x, y))) > 0.5f && std::abs(worldPositions.at(x, y).x - row) < 0.1f;
        EXPECT_GT(seen, 100) << "statues of the row at x " << row << " show between the nearer ones";
    }
    expectNear(glm::vec3(normals.at(above.x, above.y)), glm::vec3(0.0f));
    expectNear(glm::vec3(albedo.at(above.x, above.y)), glm::vec3(0.0f));

    // With the window's own depth format the statues' depth reaches the window.
    if (const GLenum matchingDepth = windowDepthFormat(); matchingDepth != GL_NONE) {
        glNamedRenderbufferStorage(scene.rboDepth, matchingDepth, RenderParams.renderWidth, RenderParams.renderHeight);
        clearWindowDepth();
        scene.render(fbos, rtTextures, assetTextures);
        EXPECT_TRUE(show.glErrors().empty());
        const glm::ivec2 statue = pixelOf(statueMiddles[5], scene.camera);
        EXPECT_LT(windowDepth(statue.x, statue.y), 1.0f);
        EXPECT_EQ(windowDepth(above.x, above.y), 1.0f);
    } else {
        ADD_FAILURE() << "no depth format like the window's to copy from";
    }

    // The forward picture: the sky picture, the statue lit by the fixed lights seen from the camera,
    // the floor below it and the sky behind.
    scene.renderForward(fbos, rtTextures, assetTextures);
    EXPECT_TRUE(show.glErrors().empty());
    expectLeftAtTheWindow();
    EXPECT_EQ(glInteger(GL_DEPTH_FUNC), GL_LESS) << "after the sky pass";
    const auto [sky, forward, window] = warehousePictures(show, "deferred_shading/forward", 5);
    const glm::vec3 skyAhead = miramarFaces()[1].colour() * 0.35f;  // looking down -x: the "rt" face
    expectNear(glm::vec3(sky.at(450, 253)), skyAhead, 2e-3f);
    expectNear(glm::vec3(forward.at(450, 495)), skyAhead, 2e-3f);
    const glm::ivec2 helmet = pixelOf(scene.object1Position + glm::vec3(0.05f, 0.85f, 0.0f), scene.camera);
    const glm::vec3 helmetSeen(forward.at(helmet.x, helmet.y));
    EXPECT_GT(helmetSeen.r, 2.0f * helmetSeen.g) << "the helmet's own colour, lit";
    EXPECT_GT(brightness(helmetSeen), brightness(helmetColour * 0.4f));
    const glm::ivec2 floor = pixelOf(glm::vec3(12.0f, -0.56f, 4.0f), scene.camera);
    EXPECT_GT(forward.at(floor.x, floor.y).g, 0.15f) << "the green sky mirrored in the floor";
    const GLuint model = scene.modelShader->program;
    expectNear(uniformValue<glm::vec3>(model, "viewPos"), scene.camera.position);
    EXPECT_EQ(uniformInt(model, "u_use_normal_map"), 0);

    // Without lights no light uniform is set.
    DeferredShadingScene unlit;
    unlit.lightCount = 0;
    {
        OutputCapture quiet;
        unlit.init(0);
    }
    EXPECT_TRUE(unlit.lightPositions.empty() && unlit.lightColors.empty());
    unlit.render(fbos, rtTextures, assetTextures);
    EXPECT_TRUE(show.glErrors().empty());
    expectNear(uniformValue<glm::vec3>(unlit.lightingShader->program, "lights[0].Color"), glm::vec3(0.0f));
    expectNear(uniformValue<glm::vec3>(unlit.lightingShader->program, "viewPos"), unlit.camera.position);
    const Picture unlitWindow = show.window();
    show.screenshot(unlitWindow, folder, "deferred_window_without_lights");
    // The lights brighten statues; the uncovered background is alike in both.
    float brightening = 0.0f;
    for (const glm::vec3& middle : statueMiddles) {
        const glm::ivec2 at = windowPixelOf(middle, scene.camera);
        brightening = std::max(brightening, brightness(glm::vec3(litWindow.at(at.x, at.y) - unlitWindow.at(at.x, at.y))));
    }
    EXPECT_GT(brightening, 0.2f);
    const glm::ivec2 corner = windowPixelOf(aboveStatues, scene.camera);
    expectNear(glm::vec3(unlitWindow.at(corner.x, corner.y)), glm::vec3(litWindow.at(corner.x, corner.y)), 0.02f);

    expectHotReloadRebuilds(scene, {&scene.modelShader, &scene.skyboxShader, &scene.dofShader, &scene.cubeMeshShader,
                                    &scene.floorShader, &scene.gBufferShader, &scene.lightingShader,
                                    &scene.lightBoxShader, &scene.effectMixShader, &scene.passThroughShader,
                                    &scene.greetzFloorShader});
}

// Without the statue and sky files, and without any shader file, set-up reports what is missing
// and the frame is still drawn.
TEST(DeferredShadingScene, ReportsMissingFilesAndDrawsOn) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    expectDrawnWithoutFiles<DeferredShadingScene>(
        show, folder, {builtInShaders, writeStatue},
        {"meshes statue: 0\nvertices nano: 0\n",
         "Cubemap texture failed to load at path: ./textures/skyboxes/miramar/miramar_lf.png"},
        {"ERROR::SHADER_COMPILATION_ERROR of type: ", "meshes statue: 2\n"});
}
