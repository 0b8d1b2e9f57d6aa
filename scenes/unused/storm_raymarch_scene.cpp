/*
 * Ray-marches a storm and takes it to the window. init places the camera and loads two programs.
 * Each render binds its textures once, draws the storm with the camera and the program-wide
 * stormTuning values, copies it with the composite program into the first framebuffer, and runs
 * the post-effect chain. hotReload rebuilds this scene's programs and the post-process ones.
 */
#include "scenes/unused/storm_raymarch_scene.h"

#include "render/postprocess/post_pass.h"
#include "render/postprocess/post_processing.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "render/texture_units.h"
#include "scenes/base/ray_march_pass.h"
#include "scenes/base/scene_chain.h"
#include "scenes/unused/asset_texture_lookup.h"

StormTuning stormTuning;

namespace {
const std::vector<int> texturesToBind{36, 79, 31, 8};
constexpr int noiseImage = 8;
constexpr int lensDirtImage = 79;
constexpr glm::vec4 grey(0.1f, 0.1f, 0.1f, 1.0f);
const glm::vec3 cameraStart(0.8246f, 0.257809f, -1.09031f);
}  // namespace

void StormRaymarchScene::loadShaders(bool reload) {
    if (reload) {
        // On reload the old programs are freed before new ones replace the pointers; init passes
        // false, so nothing is deleted before the members hold programs.
        delete rayMarchShader;
        delete compositeShader;
    }
    rayMarchShader = new Shader("./shaders/raymarch_cam.vs", "./shaders/vornak_storm3_fs.glsl", "", true);
    compositeShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/postprocessors/none.glsl", "", true);
}

void StormRaymarchScene::init(int) {
    BaseDemoScreen::init(0);
    camera = Camera(cameraStart, glm::vec3(0.0f, 1.0f, 0.0f), -90.0f, 0.0f);
    loadShaders(false);
    applyBloom = true;
    applyFxaa = true;
}

void StormRaymarchScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                                std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    // Both start at 0 each frame and go by address to each effect in turn; their values after the
    // last effect go to finishToWindow.
    int bufferIterator = 0;
    int textureIterator = 0;

    drawStorm(assetTextures);
    copyPicture(compositeShader, screenQuad, fbos[static_cast<std::size_t>(bufferIterator)], sceneColorTexture);
    setClearColour(passClearColour);

    if (applyBloom) {
        // Looked up just before the bloom pass, and only when bloom runs.
        lensDirtTexture = assetTextureAt(assetTextures, lensDirtImage);
        applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Bloom, fbos, rtTextures);
    }
    if (applyFxaa) applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    // Chromatic blur runs every frame, after whichever of bloom and FXAA are on.
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
}

// The projection takes the window's aspect, not the render size's: in a window of another shape
// than the render targets the storm is stretched.
void StormRaymarchScene::drawStorm(const std::vector<GLuint>& assetTextures) {
    const float windowAspect =
        static_cast<float>(RenderParams.windowWidth) / static_cast<float>(RenderParams.windowHeight);
    beginCameraRayMarch(rayMarchShader, {camera.viewMatrix(), camera.position}, grey, windowAspect);
    // Besides the view and position sent with the shared ray-march setup, the program also gets
    // the camera's forward vector and position under its own names.
    rayMarchShader->setVec3("u_cameraForward", camera.front);
    rayMarchShader->setVec3("u_camera", camera.position);
    sendObjectAndLightColours(rayMarchShader, *this);
    sendLightPositions(rayMarchShader, pointLightPosition);
    setSampler(rayMarchShader, "noiseTexture", assetTextures[noiseImage]);
    rayMarchShader->setFloat("r_ofs", stormTuning.r_ofs);
    rayMarchShader->setFloat("g_ofs", stormTuning.g_ofs);
    rayMarchShader->setFloat("b_ofs", stormTuning.b_ofs);
    rayMarchShader->setFloat("r_ofs2", stormTuning.r_ofs2);
    rayMarchShader->setFloat("g_ofs2", stormTuning.g_ofs2);
    rayMarchShader->setFloat("b_ofs2", stormTuning.b_ofs2);
    rayMarchShader->setFloat("sun_x", stormTuning.sun_x);
    rayMarchShader->setFloat("sun_y", stormTuning.sun_y);
    rayMarchShader->setFloat("sun_z", stormTuning.sun_z);
    drawRayMarchQuad(screenQuad);
}

void StormRaymarchScene::bindTextures(std::vector<GLuint> assetTextures) {
    // texturesBound makes the binding happen once per scene object; any index whose lookup yields
    // 0 is skipped.
    if (texturesBound) return;
    texturesBound = true;
    for (int index : texturesToBind)
        if (const GLuint texture = assetTextureAt(assetTextures, index)) bindToOwnUnit(texture);
}

void StormRaymarchScene::hotReload() {
    // Base reload first, then this scene's programs, then the shared post-process ones.
    BaseDemoScreen::hotReload();
    loadShaders(true);
    reloadPostProcessShaders();
}
