/*
 * Sets up the full-screen ray-march pass. A camera comes either from the tracks or from a
 * quaternion camera, a begin function binds and clears the target and uses the program, the scene
 * adds its uniforms, and drawRayMarchQuad issues the draw. Both begin forms size the viewport from
 * RenderParams. The light helpers send positions and colours under names numbered from 1.
 */
#include "scenes/base/ray_march_pass.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <string>

#include "render/postprocess/post_pass.h"
#include "render/quaternion_camera.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "render/screen_quad.h"
#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"
#include "scenes/base/camera_view.h"
#include "scenes/base/track_choice.h"

namespace {
constexpr float fieldOfViewDegrees = 45.0f;
constexpr float clipNear = 0.1f;
constexpr float clipFar = 100.0f;

void bindRenderTarget(GLuint framebuffer, glm::vec4 clearColour) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, RenderParams.renderWidth, RenderParams.renderHeight);
    glClearColor(clearColour.r, clearColour.g, clearColour.b, clearColour.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void useWithCommonUniforms(Shader* program) {
    program->use();
    program->setCommonUniforms();
}

std::array<glm::vec3, 4> trackLightPositions() {
    return {
        finiteOrZero(glm::vec3(RenderParams.pl1_pos_x, RenderParams.pl1_pos_y, RenderParams.pl1_pos_z)),
        finiteOrZero(glm::vec3(RenderParams.pl2_pos_x, RenderParams.pl2_pos_y, RenderParams.pl2_pos_z)),
        finiteOrZero(glm::vec3(RenderParams.pl3_pos_x, RenderParams.pl3_pos_y, RenderParams.pl3_pos_z)),
        finiteOrZero(glm::vec3(RenderParams.pl4_pos_x, RenderParams.pl4_pos_y, RenderParams.pl4_pos_z)),
    };
}
}  // namespace

RayMarchCamera trackCamera() { return {trackView(), trackCameraOffset()}; }

RayMarchCamera quaternionCamera(QuaternionCamera& camera) {
    const glm::mat4 view = camera.getViewMatrix();
    return {view, camera.position};
}

void beginPlainRayMarch(Shader* program, GLuint framebuffer, bool depthTest, glm::vec4 clearColour) {
    // depthTest can only turn the test on; false leaves whatever state the previous pass set.
    if (depthTest) glEnable(GL_DEPTH_TEST);
    bindRenderTarget(framebuffer, clearColour);
    useWithCommonUniforms(program);
    // The quad is placed by "model": the identity makes it cover the target.
    program->setMat4("model", glm::mat4(1.0f));
}

float renderAspect() {
    return static_cast<float>(RenderParams.renderWidth) / static_cast<float>(RenderParams.renderHeight);
}

void beginCameraRayMarch(Shader* program, const RayMarchCamera& camera, glm::vec4 clearColour, float aspect) {
    glEnable(GL_DEPTH_TEST);
    bindRenderTarget(sceneFramebuffer, clearColour);
    useWithCommonUniforms(program);
    setSampler(program, "u_depth_texture", sceneDepthTexture);
    setSampler(program, "u_screen_texture", sceneColorTexture);
    // The field of view here is a fixed 45 degrees, whereas the mesh parts read theirs from a
    // track.
    const glm::mat4 projection = glm::perspective(glm::radians(fieldOfViewDegrees), aspect, clipNear, clipFar);
    const glm::mat4 model(1.0f);
    program->setMat4("model", model);
    // With an identity model, modelView equals the view.
    program->setMat4("modelView", model * camera.view);
    program->setMat4("projection", projection);
    program->setMat4("invProjection", glm::inverse(projection));
    program->setMat4("invView", glm::inverse(camera.view));
    // These are the same near and far, 0.1 and 100, that the projection uses.
    program->setFloat("u_clipNear", clipNear);
    program->setFloat("u_clipFar", clipFar);
    program->setVec3("cameraPos", camera.position);
}

void sendLightPositions(Shader* program, std::span<const glm::vec3> positions) {
    // Names count from 1, so index 0 sends "u_light_p1". Positions beyond the fourth are ignored.
    for (std::size_t light = 0; light < std::min<std::size_t>(positions.size(), 4); ++light)
        program->setVec3("u_light_p" + std::to_string(light + 1), positions[light]);
}

void sendTrackLightPositions(Shader* program, int lightCount) {
    const std::array<glm::vec3, 4> positions = trackLightPositions();
    // lightCount is clamped to 0 to 4 before the span is cut: 6 sends four lights and -1 sends
    // none.
    sendLightPositions(program, std::span(positions).first(static_cast<std::size_t>(std::clamp(lightCount, 0, 4))));
}

void sendObjectAndLightColours(Shader* program, const BaseDemoScreen& scene) {
    program->setVec3("u_obj_ofs", scene.object1Position);
    program->setVec2("iMouse", RenderParams.mouse);
    // There is one "lcol_" per entry of pointLightDiffuse, numbered from 1.
    for (std::size_t light = 0; light < scene.pointLightDiffuse.size(); ++light)
        program->setVec3("lcol_" + std::to_string(light + 1), scene.pointLightDiffuse[light]);
}

void drawRayMarchQuad(const ScreenQuad& quad) {
    // Culling stays off after the draw, as does the quad's vertex array binding.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(quad.vao);
    glDrawArrays(GL_TRIANGLES, 0, 6);
}
