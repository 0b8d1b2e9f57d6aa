/*
 * Draws a scene's own sky cube as 36 vertices around the camera. The depth test is loosened for
 * the draw and reset to GL_LESS afterwards, so later draws get the usual test.
 */
#include "scenes/unused/own_sky_scene.h"

#include "render/camera.h"
#include "render/render_params.h"
#include "render/shader.h"

namespace {
constexpr glm::vec4 skyClearColour(0.1f, 0.1f, 0.1f, 1.0f);
constexpr float skyDim = 0.35f;
constexpr float skyLightShare = 0.125f;  // of the track light_add
}  // namespace

void drawOwnSky(const OwnSky& sky, const glm::mat4& projection, Camera& camera) {
    glDepthFunc(GL_LEQUAL);
    sky.shader->use();
    sky.shader->setMat4("view", rotationOnly(camera.viewMatrix()));
    sky.shader->setMat4("projection", projection);
    // For example, a light_add of 2.0 gives a lightAdd of 0.25.
    sky.shader->setFloat("lightAdd", static_cast<float>(RenderParams.light_add * skyLightShare));
    glBindVertexArray(sky.vao);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, sky.cubemap);
    glDrawArrays(GL_TRIANGLES, 0, 36);
    glBindVertexArray(0);
    glDepthFunc(GL_LESS);
}

void drawOwnSkyPicture(const OwnSky& sky, GLuint framebuffer, const glm::mat4& projection, Camera& camera) {
    beginWarehouseTarget(framebuffer, skyClearColour);
    sky.shader->use();
    // The dim value is set before drawOwnSky calls use again on the same program, so it stays in
    // effect.
    sky.shader->setFloat("u_dim_factor", skyDim);
    drawOwnSky(sky, projection, camera);
}
