#include "scenes/unused/billboard_particle_scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <iostream>

#include "audio/music.h"
#include "render/blink_grid.h"
#include "render/postprocess/post_pass.h"
#include "render/render_params.h"
#include "render/texture_units.h"
#include "scenes/base/mesh_scene_pass.h"
#include "scenes/unused/particle_scene_pieces.h"
#include "scenes/unused/program_table.h"
#include "scenes/unused/screen_pass.h"
#include "scenes/unused/tone_map_to_window.h"

namespace {
using S = BillboardParticleScene;
const ProgramFiles<S> programFiles[] = {
    {&S::particleShader, "./shaders/blurp.vs", "./shaders/blurp.fs"},
    {&S::blurPass1Shader, screenQuadVertex, "./shaders/postprocessors/bl_pass1.fs"},
    {&S::blurPass2Shader, screenQuadVertex, "./shaders/postprocessors/bl_pass2.fs"},
    {&S::blurPass3Shader, screenQuadVertex, "./shaders/postprocessors/bl_pass3.fs"},
    {&S::finalShader, screenQuadVertex, "./shaders/postprocessors/amigaborders_tonemap.glsl"},
    {&S::fxaaShader, screenQuadVertex, "./shaders/postprocessors/fxaa.glsl"},
    {&S::backgroundShader, screenQuadVertex, "./shaders/partbg.glsl"},
    {&S::bokehShader, screenQuadVertex, "./shaders/postprocessors/bokeh.glsl"},
    {&S::noneShader, screenQuadVertex, "./shaders/postprocessors/none.glsl"},
    {&S::dof2Shader, screenQuadVertex, "./shaders/screenquad2_dof_fs.glsl"},
    {&S::modelShader, "./shaders/modelload_vtx.glsl", "./shaders/modelload_fs.glsl"},
};

constexpr int numbersImage = 42;
constexpr int cardImage = 48;
constexpr float modelScale = 5.0f;
constexpr float clipNear = 1.0f;
constexpr float clipFar = 10000.0f;
constexpr glm::vec4 black(0.0f, 0.0f, 0.0f, 1.0f);
constexpr glm::vec4 windowRed(1.0f, 0.1f, 0.1f, 1.0f);

// The first and second blur steps: the picture through the program into the bound target.
void drawBlurStep(Shader* program, const ScreenQuad& quad, GLuint picture) {
    program->use();
    program->setCommonUniforms();
    glBindVertexArray(quad.vao);
    setSampler(program, "renderTexture", picture);
    program->setFloat("time", musicTime);
    drawQuad();
}
}  // namespace

void BillboardParticleScene::init(int) {
    BaseDemoScreen::init(0);
    buildPrograms<S>(*this, programFiles,
                     {&S::modelShader, &S::particleShader, &S::blurPass1Shader, &S::blurPass2Shader, &S::blurPass3Shader,
                      &S::finalShader, &S::fxaaShader, &S::backgroundShader, &S::bokehShader, &S::noneShader,
                      &S::dof2Shader});
    setParticleSceneSwitches(*this);
    loadLogoCloud(*this);
    placeParticles();
    printParticleCount(particlePositions.size(), cloudWidth, cloudHeight);
    buildParticleQuad(*this);
    camera = Camera(glm::vec3(0.0f, 0.0f, 150.901f), glm::vec3(0.0f, 1.0f, 0.0f), -90.0f, 0.0f);
    camera.pitch = -0.4498f;
    camera.yaw = -79.0f;
    camera.update();
    screenQuad.initFullscreen();
    glBindVertexArray(0);  // the quad's set-up leaves its own bound
}

// One particle on every vertex of the model's first mesh, in vertex order; a model without meshes
// gives none.
void BillboardParticleScene::placeParticles() {
    particlePositions.clear();
    cityModel = std::make_unique<Model>("./objects/cube2.obj", "city", false, true, false);
    if (cityModel->meshes.empty()) return;
    const std::vector<Vertex>& vertices = cityModel->meshes[0].vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        particlePositions.push_back(vertices[i].position);
        particleAngles.push_back(randomParticleAngle());
        particleIndices.push_back(static_cast<float>(i));
    }
}

void BillboardParticleScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                                    std::vector<GLuint> assetTextures) {
    const float windowAspect =
        static_cast<float>(RenderParams.windowWidth) / static_cast<float>(RenderParams.windowHeight);
    const glm::mat4 projection = glm::perspective(glm::radians(45.0f), windowAspect, clipNear, clipFar);
    const glm::mat4 modelView = camera.viewMatrix() * modelMatrix();

    int bufferIterator = 0;
    int textureIterator = 0;
    drawBackground(fbos[static_cast<std::size_t>(bufferIterator)], assetTextures);
    drawInstancedQuads({particleShader.get(), particleVao, particlePositions.size(), assetTextures[cardImage], modelView,
                        projection, glm::vec2(static_cast<float>(cloudWidth), static_cast<float>(cloudHeight))});
    copyDepth();
    if (applyBloom) blur(&bufferIterator, &textureIterator, fbos, rtTextures);
    if (applyFxaa) antiAlias(&bufferIterator, &textureIterator, fbos, rtTextures);
    toneMapToWindow(finalShader.get(), screenQuad, rtTextures[static_cast<std::size_t>(textureIterator)], windowRed);
}

// Placed at the object offset, scaled five times the object scale and turned by the rotation's y
// degrees about the rotation itself as an axis. A zero rotation has no axis to turn about (the
// turn would be NaN): no turn then.
glm::mat4 BillboardParticleScene::modelMatrix() const {
    glm::mat4 model = glm::translate(glm::mat4(1.0f), object1Position);
    model = glm::scale(model, object1Scale * modelScale);
    if (glm::dot(object1Rotation, object1Rotation) > 0.0f)
        model = glm::rotate(model, glm::radians(object1Rotation.y), object1Rotation);
    return model;
}

// The dot-matrix numbers lit by the engine's blinking cells, over the render size. The program's
// two samplers this scene does not send read unit 0: it is emptied first, so that no texture a
// model left there shows through.
void BillboardParticleScene::drawBackground(GLuint target, const std::vector<GLuint>& assetTextures) {
    bindToOwnUnit(0);
    beginBackdrop(backgroundShader.get(), target, black);
    backgroundShader->setCommonUniforms();
    backgroundShader->setFloatArray("matrix", blinkGrid.data(), static_cast<int>(blinkGrid.size()));
    setSampler(backgroundShader.get(), "numbersTexture", assetTextures[numbersImage]);
    drawBackdrop(screenQuad);
}

// The depth copy would read fbos[0], which has no depth buffer (GL_INVALID_OPERATION): it is
// left out, and that is said once.
void BillboardParticleScene::copyDepth() {
    if (depthCopySkipReported) return;
    depthCopySkipReported = true;
    std::cerr << "BillboardParticleScene: fbos[0] has no depth buffer to copy; the depth copy is skipped\n";
}

// Across into fbos[1], down into fbos[2], then added to the picture in fbos[1].
void BillboardParticleScene::blur(int* bufferIterator, int* textureIterator, const std::vector<GLuint>& fbos,
                                  const std::vector<GLuint>& rtTextures) {
    *bufferIterator = 1;
    setClearColour(opaqueBlack);
    clearTarget(fbos[1]);
    drawBlurStep(blurPass1Shader.get(), screenQuad, rtTextures[0]);
    glBindFramebuffer(GL_FRAMEBUFFER, fbos[2]);
    drawBlurStep(blurPass2Shader.get(), screenQuad, rtTextures[1]);
    Shader* compose = blurPass3Shader.get();
    beginScreenPass(compose, screenQuad, fbos[static_cast<std::size_t>(*bufferIterator)], "renderTexture", rtTextures[2]);
    setSampler(compose, "orgTexture", rtTextures[static_cast<std::size_t>(*textureIterator)]);
    compose->setFloat("time", musicTime);
    drawQuad();
    *textureIterator = 1;
}

void BillboardParticleScene::antiAlias(int* bufferIterator, int* textureIterator, const std::vector<GLuint>& fbos,
                                       const std::vector<GLuint>& rtTextures) {
    *bufferIterator = nextPingPong(*bufferIterator);
    beginScreenPass(fxaaShader.get(), screenQuad, fbos[static_cast<std::size_t>(*bufferIterator)], "renderTexture",
                    rtTextures[static_cast<std::size_t>(*textureIterator)]);
    fxaaShader->setFloat("time", musicTime);
    drawQuad();
    *textureIterator = nextPingPong(*textureIterator);
}

void BillboardParticleScene::reloadShaders() {
    std::cout << "HOTRELOAD\n!";
    buildPrograms<S>(*this, programFiles, {&S::backgroundShader, &S::particleShader});
}
