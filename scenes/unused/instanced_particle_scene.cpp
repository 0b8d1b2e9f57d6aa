#include "scenes/unused/instanced_particle_scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <iostream>

#include "render/postprocess/post_pass.h"
#include "render/postprocess/post_processing.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "scenes/base/camera_view.h"
#include "scenes/base/mesh_scene_pass.h"
#include "scenes/unused/particle_scene_pieces.h"
#include "scenes/unused/program_table.h"
#include "sync/sync_tracks.h"

namespace {
using S = InstancedParticleScene;
const ProgramFiles<S> programFiles[] = {
    {&S::particleShader, "./shaders/instance4.vs", "./shaders/instance4.fs"},
    {&S::backgroundShader, screenQuadVertex, "./shaders/partbg.glsl"},
    {&S::dofShader, screenQuadVertex, "./shaders/screenquad4_dof_fs.glsl"},
};

const std::vector<int> texturesToBind{42, 10, 48};
constexpr int numbersImage = 42;
constexpr int overlayImage = 10;
constexpr int cardImage = 48;
constexpr int gridHalf = 16;  // cells each side of 0 on every axis
constexpr float gridSpacing = 8.0f;
constexpr float clipNear = 0.1f;
constexpr float clipFar = 100.0f;
constexpr glm::vec4 black(0.0f, 0.0f, 0.0f, 1.0f);
}  // namespace

void InstancedParticleScene::init(int) {
    BaseDemoScreen::init(0);
    buildPrograms<S>(*this, programFiles, {&S::particleShader, &S::backgroundShader, &S::dofShader});
    setParticleSceneSwitches(*this);
    grainAmount = 0.025;
    loadLogoCloud(*this);
    particlePositions.clear();
    particlePositions.insert(particlePositions.end(), pointCloud.positions.begin(), pointCloud.positions.end());
    particleAngles.insert(particleAngles.end(), pointCloud.angles.begin(), pointCloud.angles.end());
    for (std::size_t i = 0; i < pointCloud.angles.size(); ++i) particleIndices.push_back(static_cast<float>(i));
    printParticleCount(particlePositions.size(), cloudWidth, cloudHeight);
    fillGrid();
    std::cout << "NUMPART: " << particlePositions.size() << "\n";
    buildParticleQuad(*this);
    screenQuad.initFullscreen();
    glBindVertexArray(0);  // the quad's set-up leaves its own bound
}

// The logo's points give way to the grid: for a, then b, then c from -16 to 15 (c innermost), a
// dot at (8c, 8a, 8b), numbered in that order.
void InstancedParticleScene::fillGrid() {
    particlePositions.clear();
    particleAngles.clear();
    particleIndices.clear();
    int number = 0;
    for (int a = -gridHalf; a < gridHalf; ++a)
        for (int b = -gridHalf; b < gridHalf; ++b)
            for (int c = -gridHalf; c < gridHalf; ++c) {
                particlePositions.push_back(glm::vec3(static_cast<float>(c), static_cast<float>(a), static_cast<float>(b)) *
                                            gridSpacing);
                particleAngles.push_back(randomParticleAngle());
                particleIndices.push_back(static_cast<float>(number++));
            }
}

void InstancedParticleScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                                    std::vector<GLuint> assetTextures) {
    const glm::vec2 size = renderSize();
    const glm::mat4 projection = glm::perspective(glm::radians(45.0f), size.x / size.y, clipNear, clipFar);
    const glm::mat4 view = syncActive ? trackView() : cameraView(defaultCameraPosition, defaultCameraRotation);
    bindTextures(assetTextures);
    int bufferIterator = 0;
    int textureIterator = 0;

    const GLuint target = applyDof ? sceneFramebuffer : fbos[0];
    const GLuint targetTexture = applyDof ? sceneColorTexture : rtTextures[0];
    // A background drawn into the very texture it would read samples unit 0, where none is bound.
    const GLuint matrixTexture = rtTextures[static_cast<std::size_t>(matrixTextureIndex)];
    drawBackground(target, matrixTexture == targetTexture ? 0 : matrixTexture, assetTextures);
    drawInstancedQuads({particleShader.get(), particleVao, particlePositions.size(), assetTextures[cardImage], view,
                        projection, glm::vec2(static_cast<float>(cloudWidth), static_cast<float>(cloudHeight))});
    if (applyDof) {
        copySceneDepth(DepthCopy::EveryFrame, applyDof);
        compositeScene({dofShader.get(), nullptr}, screenQuad, applyDof, fbos, rtTextures);
        setClearColour(passClearColour);
    }

    if (applyBloom) applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Bloom, fbos, rtTextures);
    if (applyFxaa) applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    renderFinalOutput(bufferIterator, textureIterator, fbos, rtTextures, 0);
}

// The dot-matrix numbers over the tape background, lit per cell by the "matrix" picture (the
// render target whose index nothing sets: rtTextures[0], the last picture left there). Drawn with
// the depth test off, as it is after the last frame's final output: the quad lies on the far
// plane, which the scene framebuffer's depth, just cleared, would reject.
void InstancedParticleScene::drawBackground(GLuint target, GLuint matrixTexture,
                                            const std::vector<GLuint>& assetTextures) {
    Shader* shader = backgroundShader.get();
    beginBackdrop(shader, target, black);
    shader->setCommonUniforms();
    setSampler(shader, "matrixTexture", matrixTexture);
    setSampler(shader, "numbersTexture", assetTextures[numbersImage]);
    setSampler(shader, "overlayTexture", assetTextures[overlayImage]);
    drawBackdrop(screenQuad);
}

void InstancedParticleScene::bindTextures(std::vector<GLuint> assetTextures) {
    bindTextureList(texturesToBind, assetTextures);
}

void InstancedParticleScene::hotReload() {
    BaseDemoScreen::hotReload();
    buildPrograms<S>(*this, programFiles, {&S::backgroundShader, &S::particleShader, &S::dofShader});
    reloadPostProcessShaders();
}
