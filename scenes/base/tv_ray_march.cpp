/*
 * Shared steps of the television parts. beginTvRayMarch starts the camera ray-march on dark grey.
 * depthOfFieldCopy copies sceneColorTexture through the depth-of-field program after three reach
 * passes, so it follows the drawing of the ray-march. sendTvRoomUniforms fills the room's object,
 * light and test-picture uniforms.
 */
#include "scenes/base/tv_ray_march.h"

#include <string>

#include "render/screen_quad.h"

#include "render/postprocess/post_pass.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"
#include "scenes/base/ray_march_pass.h"
#include "scenes/base/scene_chain.h"
#include "scenes/base/track_choice.h"

namespace {
constexpr glm::vec4 darkGrey(0.1f, 0.1f, 0.1f, 1.0f);
constexpr int testPicture = 40;
// Two targets at an eighth of the render size.
constexpr int reachTarget = 8;
constexpr int reachScratch = 14;

namespace ReachStep {
constexpr int Gather = 0, TileLargestBlur = 1, SpreadAcross = 2, SpreadUp = 3;
}

// Draws source into framebuffer with the program in the mode that step selects through
// u_reach_step; it does not clear first.
void reachStep(Shader* dofCopy, const ScreenQuad& quad, GLuint framebuffer, GLuint source, int step) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    dofCopy->use();
    glBindVertexArray(quad.vao);
    dofCopy->setInt("u_reach_step", step);
    setSampler(dofCopy, "renderTexture", source);
    drawQuad();
}
}  // namespace

void beginTvRayMarch(Shader* rayMarch) { beginCameraRayMarch(rayMarch, trackCamera(), darkGrey); }

void depthOfFieldCopy(Shader* dofCopy, const ScreenQuad& quad, GLuint framebuffer, const std::vector<GLuint>& fbos,
                      const std::vector<GLuint>& rtTextures) {
    // How far each tile's gather reaches, found at an eighth of the size in targets the bloom
    // overwrites later in the frame.
    reachStep(dofCopy, quad, fbos[reachTarget], sceneColorTexture, ReachStep::TileLargestBlur);
    // Each step reads the previous step's target, going from 8 to 14 and back to 8, so the result
    // ends in target 8.
    reachStep(dofCopy, quad, fbos[reachScratch], rtTextures[reachTarget], ReachStep::SpreadAcross);
    reachStep(dofCopy, quad, fbos[reachTarget], rtTextures[reachScratch], ReachStep::SpreadUp);
    // Gather mode and the reach texture are set on the same program that copyPicture then draws
    // with.
    dofCopy->use();
    dofCopy->setInt("u_reach_step", ReachStep::Gather);
    setSampler(dofCopy, "reachTexture", rtTextures[reachTarget]);
    copyPicture(dofCopy, quad, framebuffer, sceneColorTexture);
    // copyPicture cleared with whatever colour was in force, so the post passes' colour is put
    // back here.
    setClearColour(passClearColour);
}

void sendTvRoomUniforms(Shader* rayMarch, const BaseDemoScreen& scene, const std::vector<GLuint>& assetTextures) {
    rayMarch->setVec3("u_obj_ofs", scene.object1Position);
    rayMarch->setVec2("iMouse", RenderParams.mouse);
    for (int light = 0; light < 4; ++light)
        rayMarch->setVec3("lcol_" + std::to_string(light + 1), scene.pointLightDiffuse[static_cast<std::size_t>(light)]);
    rayMarch->setFloat("u_light_fade", finiteOrZero(RenderParams.pl1_intensity));
    sendTrackLightPositions(rayMarch, 3);
    // The fourth position is the scene's own, not a track.
    rayMarch->setVec3("u_light_p4", scene.pointLightPosition[3]);
    rayMarch->setInt("testbild_text", static_cast<int>(assetTextures[testPicture]));
}
