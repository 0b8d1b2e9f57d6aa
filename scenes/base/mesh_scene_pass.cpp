/*
 * Provides the mesh parts' frame steps as free functions over shared global state. RenderParams
 * gives the render size and field of view, and musicTime gives the "time" uniform. The scene
 * framebuffer with sceneColorTexture and sceneDepthTexture carries the image from the model pass
 * to the composite. Each begin step binds its own framebuffer and viewport, but copySceneDepth
 * binds none, so it relies on the scene framebuffer still being bound from the models.
 */
#include "scenes/base/mesh_scene_pass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "audio/music.h"
#include "render/model.h"
#include "render/postprocess/post_pass.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "render/screen_quad.h"
#include "render/shader.h"
#include "render/texture_units.h"
#include "scenes/base/base_demo_screen.h"
#include "scenes/base/camera_view.h"

namespace {
constexpr float clipNear = 0.1f;
constexpr float clipFar = 100.0f;

void useRenderViewport() { glViewport(0, 0, RenderParams.renderWidth, RenderParams.renderHeight); }

glm::mat4 trackProjection() { return meshProjection(usableFieldOfView(RenderParams.global_fov)); }

void compositeWithDepthOfField(Shader* program, const ScreenQuad& quad) {
    program->use();
    program->setCommonUniforms();
    // Both inputs come from the scene framebuffer. The depth is only what copySceneDepth last
    // copied, so a frame that skipped the copy reads an older depth.
    setSampler(program, "depthTex", sceneDepthTexture);
    setSampler(program, "renderTex", sceneColorTexture);
    program->setVec2("resolution", renderSize());
    drawFullScreenQuad(quad);
}

// The pass-through program reads only "renderTexture"; the other two samplers are set as the
// show sets them.
void compositePlainCopy(Shader* program, const ScreenQuad& quad, GLuint backgroundTexture6) {
    setClearColour(passClearColour);
    program->use();
    program->setCommonUniforms();
    setSampler(program, "renderTexture", sceneColorTexture);
    setSampler(program, "backgroundTexture6", backgroundTexture6);
    setSampler(program, "depthTexture", sceneDepthTexture);
    drawFullScreenQuad(quad);
}
}  // namespace

glm::vec2 renderSize() {
    return {static_cast<float>(RenderParams.renderWidth), static_cast<float>(RenderParams.renderHeight)};
}

glm::mat4 meshProjection(float fieldOfViewDegrees) {
    const glm::vec2 size = renderSize();
    // The aspect is width over height: at 1280 x 720 it is 1.78.
    return glm::perspective(glm::radians(fieldOfViewDegrees), size.x / size.y, clipNear, clipFar);
}

glm::mat4 placementMatrix(const Placement& placement) {
    // Worked through with offset (1,0,0), rotation (0,90,0) and scale 2: a vertex at (1,0,0)
    // scales to (2,0,0), turns about Y to (0,0,-2), then moves to (1,0,-2).
    glm::mat4 model = glm::translate(glm::mat4(1.0f), placement.offset);
    model = glm::rotate(model, glm::radians(placement.rotation.x), glm::vec3(1.0f, 0.0f, 0.0f));
    model = glm::rotate(model, glm::radians(placement.rotation.y), glm::vec3(0.0f, 1.0f, 0.0f));
    model = glm::rotate(model, glm::radians(placement.rotation.z), glm::vec3(0.0f, 0.0f, 1.0f));
    return glm::scale(model, placement.scale);
}

MeshFrame beginMeshFrame(BaseDemoScreen& scene) {
    // Updating first means useModelShader later sends this frame's camera position. The view
    // matrix itself still comes from the tracks.
    scene.quatCamera.update();
    return trackMeshFrame(scene);
}

MeshFrame trackMeshFrame(const BaseDemoScreen& scene) { return {trackProjection(), trackView(), scene.pointLightPosition}; }

void beginBackgroundPass(Shader* program, GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    useRenderViewport();
    glEnable(GL_DEPTH_TEST);
    program->use();
    program->setCommonUniforms();
}

void drawFullScreenQuad(const ScreenQuad& quad) {
    glBindVertexArray(quad.vao);
    // Six vertices make two triangles from the quad's own vertex array; that array stays bound
    // afterwards.
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

// The viewport is set here too, so a part without a background pass does not inherit the
// window's viewport from the last frame's final output.
void beginBackdrop(Shader* program, GLuint framebuffer, glm::vec4 clearColour) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    useRenderViewport();
    glEnable(GL_DEPTH_TEST);
    glClearColor(clearColour.r, clearColour.g, clearColour.b, clearColour.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // With the test off, the backdrop quad neither tests nor writes depth, so the models drawn
    // after drawBackdrop meet the depth just cleared.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    program->use();
}

void drawBackdrop(const ScreenQuad& quad) {
    drawFullScreenQuad(quad);
    // Restores the depth test for the models that follow.
    glEnable(GL_DEPTH_TEST);
}

void beginMainPass(Shader* quadShader, const ScreenQuad& quad, GLuint background, glm::vec4 clearColour) {
    beginBackdrop(quadShader, sceneFramebuffer, clearColour);
    setSampler(quadShader, "texChannel0", background);
    drawBackdrop(quad);
}

void useFrameProgram(Shader* shader, const MeshFrame& frame) {
    shader->use();
    shader->setFloat("time", musicTime);
    shader->setMat4("projection", frame.projection);
    shader->setMat4("view", frame.view);
    shader->setVec2("resolution", renderSize());
}

void useModelShader(BaseDemoScreen& scene, Shader* shader, const MeshFrame& frame) {
    useFrameProgram(shader, frame);
    // The copy yields a non-const pointer, which the const frame's array cannot give.
    std::array<glm::vec3, 4> lightPositions = frame.pointLightPositions;
    scene.setLights(shader, lightPositions.data(), false, false);
    shader->setVec3("u_camera_pos", scene.quatCamera.position);
}

void drawNamedMesh(Model* model, const std::string& meshName, Shader* shader) {
    if (!model) return;
    if (Mesh* mesh = model->getMeshByName(meshName)) mesh->draw(shader, 0);
}

void copySceneDepth(DepthCopy rule, bool applyDof) {
    // Under WithDepthOfField, a frame without depth of field skips the copy, and sceneDepthTexture
    // keeps whatever was copied last.
    if (rule == DepthCopy::WithDepthOfField && !applyDof) return;
    // No copy is made when bindToOwnUnit returns false.
    if (!bindToOwnUnit(sceneDepthTexture)) return;
    // Reads from the framebuffer bound for reading, so this must run before compositeScene binds
    // fbos[0]. Each copy defines the texture anew at the render size.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, 0, 0, RenderParams.renderWidth,
                     RenderParams.renderHeight, 0);
}

void compositeScene(const CompositePrograms& programs, const ScreenQuad& quad, bool applyDof,
                    const std::vector<GLuint>& fbos, const std::vector<GLuint>& rtTextures) {
    // fbos[0] is the composite target and rtTextures[5] is the picture sent as
    // "backgroundTexture6", so rtTextures needs at least six entries.
    constexpr int compositeTarget = 0;
    constexpr int backgroundTexture6 = 5;
    useRenderViewport();
    // The clear is given the program that will draw, chosen by the same applyDof test as the
    // branch below.
    clearTargetForPass(fbos[compositeTarget], applyDof ? programs.depthOfField : programs.passThrough,
                       RenderParams.renderWidth, RenderParams.renderHeight);
    if (applyDof)
        compositeWithDepthOfField(programs.depthOfField, quad);
    else
        compositePlainCopy(programs.passThrough, quad, rtTextures[backgroundTexture6]);
}
