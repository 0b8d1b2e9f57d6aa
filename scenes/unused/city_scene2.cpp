/*
 * Draws one room model the forward way into render target 5, then a full-screen ray-mix pass into
 * fbos[0], then bloom. The sequence is loadShaders to build the programs, then init to load the
 * models and the sky, then render for each frame. In render, texture binding comes first, then the
 * forward picture of the room, then a depth copy, and the ray-mix pass only after that copy. Most
 * of the set-up, texture binding, reloading and lighting is handed to shared warehouse and
 * forward-picture helpers, which take the scene itself as their state.
 */
#include "scenes/unused/city_scene2.h"

#include <glm/gtc/matrix_transform.hpp>

#include <iostream>

#include "render/postprocess/post_processing.h"
#include "scenes/base/mesh_scene_pass.h"
#include "scenes/unused/asset_texture_lookup.h"
#include "scenes/unused/depth_aware_pass.h"
#include "scenes/unused/forward_model_picture.h"
#include "scenes/unused/rgb_cube_map.h"
#include "scenes/unused/warehouse_family.h"

namespace {
// Asset indices passed to bindWarehouseTextures on every frame, in this order.
const std::vector<int> texturesToBind{52, 53, 54, 55, 51, 31, 39, 38, 35, 34, 5, 6, 79};
constexpr int logoAsset = 34;
// Used as an index into both fbos and rtTextures, so both vectors need at least six entries.
constexpr int skyTarget = 5;
// One uniform scale for the room's model matrix, with no turn or offset.
constexpr float roomScale = 12.0f;
const char* const logoPath = "./objects/logotest/logotest.obj";
}  // namespace

// Both colours are set in one chained assignment, so each starts as (1, 1, 1).
CityScene2::CityScene2() { object1Color = object2Color = glm::vec3(1.0f); }

// The reload flag is ignored, so every call rebuilds every program and destroys the ones held
// before.
void CityScene2::loadShaders(bool) {
    modelShader = std::make_unique<Shader>("./shaders/modelload_vtx.glsl", "./shaders/modelload3_fs.glsl", "", true);
    skyboxShader = std::make_unique<Shader>("./shaders/skybox.vs", "./shaders/skybox.fs", "", true);
    loadWarehousePrograms(dofShader, effectMixShader, passThroughShader, "./shaders/postprocessors/none.glsl",
                          greetzFloorShader, floorShader);
    cubeMeshShader = std::make_unique<Shader>("./shaders/cube_mesh_vtx.glsl", "./shaders/cube_mesh_frag.glsl", "", true);
    rayMixShader = std::make_unique<Shader>("./shaders/stubdepth.vs", "./shaders/raymix.glsl", "", true);
}

void CityScene2::init(int) {
    // The shared warehouse set-up runs before any model loads, and the sky set-up runs after all
    // three.
    beginWarehouseInit(*this);
    cityModel = std::make_unique<Model>("./objects/room_or/MinusZForward.obj", "city", false, true, false);
    std::cout << "\n\n";
    // Loaded under the same "statue" name as statueModel.
    logoModel = std::make_unique<Model>(logoPath, "statue", false, true, false);
    statueModel = std::make_unique<Model>("./objects/nano/nanosuit.obj", "statue", false, true, false);
    std::cout << "\n\n" << "\n\n";
    printModelCounts(*cityModel, "city", "city");
    printModelCounts(*logoModel, "statue", "statue");
    finishOwnSkyInit(*this);
}

void CityScene2::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    // The lens follows camera.zoom.
    const glm::mat4 projection = meshProjection(camera.zoom);
    const ForwardPicture picture = forwardPictureOf(*this);
    // The view this returns is handed on to endForwardPicture so both halves of the picture use
    // the same camera.
    const glm::mat4 view = beginForwardPicture(*this, picture, fbos[skyTarget], projection, MeshMaps::on);
    modelShader->setMat4("model", glm::scale(glm::mat4(1.0f), glm::vec3(roomScale)));
    cityModel->draw(modelShader.get());
    endForwardPicture(*this, picture, projection, view, rtTextures[skyTarget], assetTextureAt(assetTextures, logoAsset));
    // Runs every frame, and the ray-mix pass below needs it before it can read the scene's depth.
    copySceneDepth(DepthCopy::EveryFrame, applyDof);

    // Draws straight into fbos[0] after the depth copy, so the traced spheres meet the room at its
    // stored depth.
    drawRayMix(projection, fbos[0]);
    // Bloom is the only effect in this chain.
    runLensDirtChain({PostEffect::Bloom}, fbos, rtTextures, assetTextures);
}

void CityScene2::drawRayMix(const glm::mat4& projection, GLuint target) {
    Shader* shader = rayMixShader.get();
    beginDepthAwarePass(*this, shader, target, projection);
    // The light positions go in as a raw pointer into the scene's own array.
    setFixedLights(shader, pointLightPosition.data());
    // Six vertices make two triangles; no vertex buffer is bound in this method.
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

void CityScene2::bindTextures(std::vector<GLuint> assetTextures) {
    bindWarehouseTextures(*this, texturesToBind, assetTextures);
}

void CityScene2::hotReload() { reloadWarehouseScene(*this); }

GLuint CityScene2::loadCubemap(std::vector<std::string> faces) { return loadRgbCubemap(faces); }

void CityScene2::setFixedLights(Shader* shader, glm::vec3* pointLightPositions) {
    setCameraLights(*this, shader, pointLightPositions);
}
