/*
 * Sets up the shared state of a full-screen pass that reads the scene's colour and depth. It binds
 * the target, turns on depth testing, selects the program and the scene's quad, then sends the
 * samplers, matrices, clip range, camera position and object uniforms. The caller sends its own
 * lights afterwards and issues the draw.
 */
#include "scenes/unused/depth_aware_pass.h"

#include "render/postprocess/post_pass.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"

namespace {
constexpr float clipNear = 0.1f;
constexpr float clipFar = 100.0f;
}  // namespace

void beginDepthAwarePass(BaseDemoScreen& scene, Shader* program, GLuint target, const glm::mat4& projection) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glEnable(GL_DEPTH_TEST);
    program->use();
    glBindVertexArray(scene.screenQuad.vao);
    program->setCommonUniforms();
    setSampler(program, "u_depth_texture", sceneDepthTexture);
    setSampler(program, "u_screen_texture", sceneColorTexture);
    const glm::mat4 model(1.0f);
    const glm::mat4 view = scene.camera.viewMatrix();
    program->setMat4("model", model);
    // With model as the identity, modelView is the view matrix itself.
    program->setMat4("modelView", model * view);
    program->setMat4("projection", projection);
    program->setMat4("invProjection", glm::inverse(projection));
    program->setMat4("invView", glm::inverse(view));
    // The clip range is fixed here and is not taken from the projection argument.
    program->setFloat("near", clipNear);
    program->setFloat("far", clipFar);
    program->setVec3("cameraPos", scene.camera.position);
    program->setVec3("u_obj_ofs", scene.object1Position);
    program->setVec3("u_obj1_col", scene.object1Color);
    program->setVec3("u_obj2_col", scene.object2Color);
}
