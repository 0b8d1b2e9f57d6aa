#include "scenes/corvanel_c64_scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>

#include "render/postprocess/post_pass.h"
#include "render/postprocess/post_processing.h"
#include "render/render_params.h"
#include "render/shader.h"
#include "scenes/base/ray_march_pass.h"
#include "scenes/base/scene_chain.h"

namespace {
const std::vector<int> texturesToBind{63};
constexpr int endImage = 63;
const char* const endImageFile = "./textures/qmend2.png";
constexpr glm::vec4 black(0.0f, 0.0f, 0.0f, 1.0f);

// Position x, y, z and texture coordinate u, v of the dot's four corners.
constexpr std::array<float, 20> quadVertices{
    0.5f, 0.5f, 0.0f, 1.0f, 1.0f,    //
    0.5f, -0.5f, 0.0f, 1.0f, 0.0f,   //
    -0.5f, -0.5f, 0.0f, 0.0f, 0.0f,  //
    -0.5f, 0.5f, 0.0f, 0.0f, 1.0f,   //
};
constexpr std::array<GLuint, 6> indices{0, 1, 3, 1, 2, 3};

template <class T>
GLuint staticArrayBuffer(const std::vector<T>& values) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return buffer;
}

// One value per instance from the buffer, tightly packed floats.
void instanceAttribute(GLuint attribute, GLuint buffer, GLint components) {
    glEnableVertexAttribArray(attribute);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glVertexAttribPointer(attribute, components, GL_FLOAT, GL_FALSE, components * static_cast<GLsizei>(sizeof(float)),
                          nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribDivisor(attribute, 1);
}

}  // namespace

CorvanelC64Scene c64Scene;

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
    for (std::size_t i = 0; i < pointCloud.angles.size(); ++i) instanceIndices.push_back(static_cast<float>(i));
}

void CorvanelC64Scene::buildParticleQuad() {
    offsetVbo = staticArrayBuffer(instanceOffsets);
    angleVbo = staticArrayBuffer(instanceAngles);
    indexVbo = staticArrayBuffer(instanceIndices);

    glGenVertexArrays(1, &particleVao);
    glGenBuffers(1, &quadVbo);
    glBindVertexArray(particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(quadVertices), quadVertices.data(), GL_STATIC_DRAW);
    constexpr GLsizei stride = 5 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    instanceAttribute(2, offsetVbo, 3);
    instanceAttribute(3, angleVbo, 1);
    instanceAttribute(4, indexVbo, 1);

    // Bound while the vertex array is, so the array keeps it.
    glGenBuffers(1, &quadEbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadEbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(indices), indices.data(), GL_STATIC_DRAW);
    // Unbound, so that a later element-buffer bind elsewhere cannot rewire it.
    glBindVertexArray(0);
}

void CorvanelC64Scene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                              std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    int bufferIterator = 0;
    int textureIterator = 0;

    drawBackground(fbos[static_cast<std::size_t>(bufferIterator)], assetTextures);
    drawDots(assetTextures);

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
    const float aspect = static_cast<float>(RenderParams.renderWidth) / static_cast<float>(RenderParams.renderHeight);
    const glm::mat4 projectionMatrix = glm::perspective(glm::radians(45.0f), aspect, 0.1f, 100.0f);
    const glm::mat4 model(1.0f);
    const glm::mat4 modelViewMatrix = trackCamera().view * model;

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    particleShader->use();
    particleShader->setCommonUniforms();
    setSampler(particleShader, "particleTexture", assetTextures[endImage]);
    particleShader->setMat4("modelViewMatrix", modelViewMatrix);
    particleShader->setMat4("projectionMatrix", projectionMatrix);
    particleShader->setVec2("textureResolution", static_cast<float>(imageWidth), static_cast<float>(imageHeight));
    glBindVertexArray(particleVao);
    glDrawElementsInstanced(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(instanceOffsets.size()));
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

void CorvanelC64Scene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }
