/*
 * Renders the home-computer end screen. A ray-marched background goes into target 0, then one
 * instanced dot per point taken from the end image, then a fixed post chain to the window. init
 * must run before render, since it loads the shaders, fills the per-instance offsets, angles and
 * indices from the image, and builds the VAO and buffers that drawDots uses. In the chain, bloom
 * and FXAA follow the switches init sets, the glitch and chroma blur always run, and slice and
 * crossfade depend on tracks.
 */
#include "scenes/corvanel_c64_scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include "render/postprocess/post_pass.h"
#include "render/postprocess/post_processing.h"
#include "render/render_params.h"
#include "render/shader.h"
#include "scenes/base/instanced_quad.h"
#include "scenes/base/ray_march_pass.h"
#include "scenes/base/scene_chain.h"

namespace {
// The one texture bound each frame is the end image, the same index as endImage.
const std::vector<int> texturesToBind{63};
constexpr int endImage = 63;
const char* const endImageFile = "./textures/qmend2.png";
constexpr glm::vec4 black(0.0f, 0.0f, 0.0f, 1.0f);
}  // namespace

CorvanelC64Scene c64Scene;

// With reload, the current shaders are deleted first; the first load passes false because there
// are none yet.
void CorvanelC64Scene::loadShaders(bool reload) {
    if (reload) {
        delete rayMarchShader;
        delete passThroughShader;
        delete particleShader;
    }
    rayMarchShader = new Shader("./shaders/raymarch_cam.vs", "./shaders/corvanel_c64.glsl", "", true);
    passThroughShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/pass_through.glsl", "", true);
    particleShader = new Shader("./shaders/instance4.vs", "./shaders/instance4.fs", "", true);
}

void CorvanelC64Scene::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    applyBloom = true;
    applyFxaa = true;
    applyDof = false;
    // Points must be loaded first, because buildParticleQuad uploads the instance vectors they
    // fill.
    loadPoints();
    buildParticleQuad();
}

// One instance per point of the end image; an image without bright pixels gives none.
void CorvanelC64Scene::loadPoints() {
    pointCloud.load(endImageFile);
    imageWidth = pointCloud.width;
    imageHeight = pointCloud.height;
    instanceOffsets.clear();
    instanceOffsets.insert(instanceOffsets.end(), pointCloud.positions.begin(), pointCloud.positions.end());
    instanceAngles.insert(instanceAngles.end(), pointCloud.angles.begin(), pointCloud.angles.end());
    // One float index per angle: 0, 1, 2 and so on.
    for (std::size_t i = 0; i < pointCloud.angles.size(); ++i) instanceIndices.push_back(static_cast<float>(i));
}

void CorvanelC64Scene::buildParticleQuad() {
    const InstancedQuad quad = buildInstancedQuad(instanceOffsets, instanceAngles, instanceIndices);
    particleVao = quad.vao;
    quadVbo = quad.quadBuffer;
    offsetVbo = quad.positionBuffer;
    angleVbo = quad.angleBuffer;
    indexVbo = quad.numberBuffer;
    quadEbo = quad.elementBuffer;
}

void CorvanelC64Scene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                              std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    int bufferIterator = 0;
    int textureIterator = 0;

    // bufferIterator is still 0 here, so the background goes into fbos[0].
    drawBackground(fbos[static_cast<std::size_t>(bufferIterator)], assetTextures);
    drawDots(assetTextures);

    // Each effect that runs moves both indices, so the order of these calls is the order of the
    // chain.
    if (applyBloom) applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Bloom, fbos, rtTextures);
    if (applyFxaa) applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::SuperGlitch, fbos, rtTextures);
    sliceWhenSet(&bufferIterator, &textureIterator, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    crossfadeWhenSet(&bufferIterator, &textureIterator, fbos, rtTextures);
    finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
}

// The home-computer screen straight into target 0; the depth test stays as the last frame left it.
void CorvanelC64Scene::drawBackground(GLuint target, const std::vector<GLuint>& assetTextures) {
    beginPlainRayMarch(rayMarchShader, target, false, black);
    setSampler(rayMarchShader, "particleTexture", assetTextures[endImage]);
    drawRayMarchQuad(screenQuad);
}

// The dots blended over the background; target 0 has no depth buffer, so the test rejects nothing.
void CorvanelC64Scene::drawDots(const std::vector<GLuint>& assetTextures) {
    // The aspect comes from the render size; for example, 1920 by 1080 gives about 1.78.
    const float aspect = static_cast<float>(RenderParams.renderWidth) / static_cast<float>(RenderParams.renderHeight);
    const glm::mat4 projectionMatrix = glm::perspective(glm::radians(45.0f), aspect, 0.1f, 100.0f);
    const glm::mat4 model(1.0f);
    // The instance count is the number of offsets, and the image size is passed along with them.
    drawInstancedQuads({particleShader, particleVao, instanceOffsets.size(), assetTextures[endImage],
                        trackCamera().view * model, projectionMatrix,
                        glm::vec2(static_cast<float>(imageWidth), static_cast<float>(imageHeight))});
}

void CorvanelC64Scene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }
