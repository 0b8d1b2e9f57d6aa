/*
 * Draws nine statues by deferred shading. A geometry pass writes their positions, normals and
 * albedo into a g-buffer. A lighting pass then lights every pixel from the seeded light list into
 * fbos[0]. The g-buffer's depth is copied to the window, and bloom, FXAA and a HUD overlay follow.
 * init builds the g-buffer and the lights, so it must run before render. renderForward is a second
 * path that draws one statue the forward way and finishes it with the shared warehouse frame.
 * renderCube and renderQuad build their vertex arrays the first time they are drawn.
 */
#include "scenes/unused/deferred_shading_scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <iostream>

#include "render/postprocess/overlay_passes.h"
#include "render/postprocess/post_processing.h"
#include "render/render_params.h"
#include "scenes/base/mesh_scene_pass.h"
#include "scenes/base/scene_chain.h"
#include "scenes/unused/asset_texture_lookup.h"
#include "scenes/unused/float_vertex_arrays.h"
#include "scenes/unused/forward_model_picture.h"
#include "scenes/unused/geometry_buffer.h"
#include "scenes/unused/rgb_cube_map.h"
#include "scenes/unused/warehouse_family.h"
#include "scenes/unused/window_depth_copy.h"

namespace {
// Asset indices passed to bindWarehouseTextures on every frame.
const std::vector<int> texturesToBind{52, 53, 54, 55, 51, 31, 39, 38, 35, 34, 5, 6, 79};
constexpr int logoAsset = 34;
constexpr int lensDirtAsset = 79;
constexpr int hudAsset = 62;
// The HUD overlay's weight, passed with the asset's texture.
constexpr double hudWeight = 0.25;
constexpr int skyTarget = 5;
// Applied to every grid statue and, multiplied by object1Scale, to the forward path's statue.
constexpr float statueScale = 0.25f;
// The forward path copies depth only with depth of field and runs bloom alone.
const WarehouseFinish forwardFinish{DepthCopy::WithDepthOfField, {PostEffect::Bloom}};

// The nine statues of the deferred picture, on a grid three apart.
constexpr std::array<glm::vec3, 9> statuePositions = {
    glm::vec3(-3.0f, -1.0f, -3.0f), glm::vec3(0.0f, -1.0f, -3.0f), glm::vec3(3.0f, -1.0f, -3.0f),
    glm::vec3(-3.0f, -1.0f, 0.0f),  glm::vec3(0.0f, -1.0f, 0.0f),  glm::vec3(3.0f, -1.0f, 0.0f),
    glm::vec3(-3.0f, -1.0f, 3.0f),  glm::vec3(0.0f, -1.0f, 3.0f),  glm::vec3(3.0f, -1.0f, 3.0f)};

// One face of renderCube's cube: the axis it lies across, its side (-1 or 1) and its six corners
// in the plane of the two other axes (in x, y, z order), as drawn.
struct CubeFace {
    // 0 for x, 1 for y and 2 for z.
    int axis;
    float side;
    std::array<glm::vec2, 6> corners;
};
// Six faces of six corners give the 36 vertices that cubeVertices lays out.
constexpr CubeFace cubeFaces[] = {
    {2, -1.0f, {{{-1, -1}, {1, 1}, {1, -1}, {1, 1}, {-1, -1}, {-1, 1}}}},  // back (x, y)
    {2, 1.0f, {{{-1, -1}, {1, -1}, {1, 1}, {1, 1}, {-1, 1}, {-1, -1}}}},   // front (x, y)
    {0, -1.0f, {{{1, 1}, {1, -1}, {-1, -1}, {-1, -1}, {-1, 1}, {1, 1}}}},  // left (y, z)
    {0, 1.0f, {{{1, 1}, {-1, -1}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}}}},   // right (y, z)
    {1, -1.0f, {{{-1, -1}, {1, -1}, {1, 1}, {1, 1}, {-1, 1}, {-1, -1}}}},  // bottom (x, z)
    {1, 1.0f, {{{-1, -1}, {1, 1}, {1, -1}, {1, 1}, {-1, -1}, {-1, 1}}}},   // top (x, z)
};
}  // namespace

// The static array is built once, on the first call, and every later call returns that same array.
const std::array<float, 36 * 8>& DeferredShadingScene::cubeVertices() {
    static const std::array<float, 36 * 8> vertices = [] {
        std::array<float, 36 * 8> data{};
        float* out = data.data();
        for (const CubeFace& face : cubeFaces) {
            // Picks the two axes other than face.axis in rising order: axis 0 gives (1, 2), axis 1
            // gives (0, 2) and axis 2 gives (0, 1).
            const int first = face.axis == 0 ? 1 : 0;
            const int second = face.axis == 2 ? 1 : 2;
            for (const glm::vec2 corner : face.corners) {
                // Every coordinate starts at the face's side. The two in the plane are then
                // replaced, which leaves the side on face.axis.
                glm::vec3 position(face.side);
                position[first] = corner.x;
                position[second] = corner.y;
                glm::vec3 normal(0.0f);
                // The normal points out along the face's axis, with the face's sign.
                normal[face.axis] = face.side;
                // u runs along the first axis; v up the y axis on the z faces, against z elsewhere.
                const glm::vec2 uv((corner.x + 1.0f) / 2.0f,
                                   face.axis == 2 ? (corner.y + 1.0f) / 2.0f : (1.0f - corner.y) / 2.0f);
                // Each vertex is eight floats: position, then normal, then uv. This matches the
                // {3, 3, 2} layout in renderCube.
                for (float value : {position.x, position.y, position.z, normal.x, normal.y, normal.z, uv.x, uv.y})
                    *out++ = value;
            }
        }
        return data;
    }();
    return vertices;
}

// The reload flag is ignored, and every call replaces all the programs.
void DeferredShadingScene::loadShaders(bool) {
    modelShader = std::make_unique<Shader>("./shaders/modelload_vtx.glsl", "./shaders/modelload3_fs.glsl", "", true);
    skyboxShader = std::make_unique<Shader>("./shaders/skybox.vs", "./shaders/skybox.fs", "", true);
    loadWarehousePrograms(dofShader, effectMixShader, passThroughShader, "./shaders/postprocessors/none.glsl",
                          greetzFloorShader, floorShader);
    cubeMeshShader = std::make_unique<Shader>("./shaders/cube_mesh_vtx.glsl", "./shaders/cube_mesh_frag.glsl", "", true);
    gBufferShader = std::make_unique<Shader>("./shaders/ds_gbuffer_vs.glsl", "./shaders/ds_gbuffer_fs.glsl", "", true);
    lightingShader =
        std::make_unique<Shader>("./shaders/ds_gbuffer_light_vs.glsl", "./shaders/ds_gbuffer_light_fs.glsl", "", true);
    lightBoxShader =
        std::make_unique<Shader>("./shaders/ds_gbuffer_lbox_vs.glsl", "./shaders/ds_gbuffer_lbox_fs.glsl", "", true);
}

void DeferredShadingScene::init(int) {
    beginWarehouseInit(*this);
    statueModel = std::make_unique<Model>("./objects/nano/nanosuit.obj", "statue", false, true, false);
    std::cout << "\n\n" << "\n\n";
    printModelCounts(*statueModel, "statue", "nano");
    finishOwnSkyInit(*this);

    // The g-buffer handles are copied into the scene's fields, which render reads on every frame.
    const GeometryBuffer buffer = createGeometryBuffer(GL_RGB16F);
    gBuffer = buffer.framebuffer;
    gPosition = buffer.position;
    gNormal = buffer.normal;
    gAlbedoSpec = buffer.albedoSpec;
    rboDepth = buffer.depth;
    // lightCount and the two lists are handed over here, and sendLightList reads the lists on
    // every frame.
    appendSeededLights(lightCount, lightPositions, lightColors);
}

void DeferredShadingScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                                  std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    const glm::mat4 projection = meshProjection(camera.zoom);
    // Draws into fbos[5] before that picture is cleared below.
    drawOwnSkyPicture({skyboxShader.get(), skyboxVao, skyboxCubemap}, fbos[skyTarget], projection, camera);
    // The sky picture is wiped again: only the g-buffer's picture goes on.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The g-buffer is bound and cleared before the geometry pass writes to it.
    glBindFramebuffer(GL_FRAMEBUFFER, gBuffer);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Geometry: the nine statues' positions, normals and albedo.
    gBufferShader->use();
    gBufferShader->setMat4("projection", projection);
    gBufferShader->setMat4("view", camera.viewMatrix());
    for (const glm::vec3& position : statuePositions) {
        // Translate, then scale: each statue shrinks about its own origin at its grid point.
        // Example: a statue vertex at (0, 8, 0) placed at (3, -1, -3) lands at (3, 1, -3).
        gBufferShader->setMat4("model", glm::scale(glm::translate(glm::mat4(1.0f), position), glm::vec3(statueScale)));
        statueModel->draw(gBufferShader.get());
    }

    // Lighting: every pixel of the g-buffer lit into fbos[0].
    int bufferIterator = 0;
    int textureIterator = 0;
    // The lighting result goes into fbos[0], where the post chain below starts.
    glBindFramebuffer(GL_FRAMEBUFFER, fbos[bufferIterator]);
    lightingShader->use();
    // The samplers are set after use(), with the program active.
    setGeometryBufferSamplers(lightingShader.get());
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    bindGeometryBuffer(gPosition, gNormal, gAlbedoSpec);
    sendLightList(lightingShader.get(), lightPositions, lightColors, camera.position);
    // One full-screen strip runs the lighting for every pixel.
    renderQuad();

    // Copies at the render size rather than the window's.
    copyDepthToWindow(gBuffer, RenderParams.renderWidth, RenderParams.renderHeight);

    // Stored on the scene before the bloom step runs.
    lensDirtTexture = assetTextureAt(assetTextures, lensDirtAsset);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Bloom, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    // The HUD goes on after FXAA, at a quarter weight.
    hudOverlayPass(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextureAt(assetTextures, hudAsset),
                   hudWeight);
    finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
}

void DeferredShadingScene::renderForward(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                                         std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    const glm::mat4 projection = meshProjection(camera.zoom);
    const ForwardPicture picture = forwardPictureOf(*this);
    const glm::mat4 view = beginForwardPicture(*this, picture, fbos[skyTarget], projection, MeshMaps::off);
    // object1's transform is used, with its scale multiplied by the statue scale.
    modelShader->setMat4("model", warehouseModelMatrix(object1Position, object1Scale * statueScale, object1Rotation));
    statueModel->draw(modelShader.get());
    endForwardPicture(*this, picture, projection, view, rtTextures[skyTarget], assetTextureAt(assetTextures, logoAsset));
    // The forward picture's composite is always the plain copy.
    constexpr bool applyDepthOfField = false;
    // Pass-through composite, depth copy only with depth of field, then bloom.
    finishWarehouseFrame(forwardFinish, {dofShader.get(), passThroughShader.get()}, screenQuad, applyDepthOfField,
                         fbos, rtTextures, assetTextures);
}

void DeferredShadingScene::bindTextures(std::vector<GLuint> assetTextures) {
    bindWarehouseTextures(*this, texturesToBind, assetTextures);
}

void DeferredShadingScene::hotReload() { reloadWarehouseScene(*this); }

GLuint DeferredShadingScene::loadCubemap(std::vector<std::string> faces) { return loadRgbCubemap(faces); }

void DeferredShadingScene::setFixedLights(Shader* shader, glm::vec3* pointLightPositions) {
    setCameraLights(*this, shader, pointLightPositions);
}

void DeferredShadingScene::renderCube() {
    // The vertex array and buffer are made on the first call and reused afterwards. Each vertex is
    // laid out as 3 position, 3 normal and 2 uv floats.
    drawBuiltOnFirstUse(cubeVao, cubeVbo, cubeVertices(), {3, 3, 2}, GL_TRIANGLES);
}

void DeferredShadingScene::renderQuad() {
    // Built the same way, with 3 position and 2 uv floats, and drawn as a triangle strip.
    drawBuiltOnFirstUse(quadVao, quadVbo, QuadStrip::vertexData(), {3, 2}, GL_TRIANGLE_STRIP);
}
