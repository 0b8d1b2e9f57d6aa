#include "scenes/base/tv_ray_march.h"

#include <string>

#include "render/postprocess/post_pass.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"
#include "scenes/base/ray_march_pass.h"
#include "scenes/base/scene_chain.h"

namespace {
constexpr glm::vec4 darkGrey(0.1f, 0.1f, 0.1f, 1.0f);
constexpr int testPicture = 40;
}  // namespace

void beginTvRayMarch(Shader* rayMarch) { beginCameraRayMarch(rayMarch, trackCamera(), darkGrey); }

void depthOfFieldCopy(Shader* dofCopy, const ScreenQuad& quad, GLuint framebuffer) {
    copyPicture(dofCopy, quad, framebuffer, sceneColorTexture);
    setClearColour(passClearColour);
}

void sendTvRoomUniforms(Shader* rayMarch, const BaseDemoScreen& scene, const std::vector<GLuint>& assetTextures) {
    rayMarch->setVec3("u_obj_ofs", scene.object1Position);
    rayMarch->setVec2("iMouse", RenderParams.mouse);
    for (int light = 0; light < 4; ++light)
        rayMarch->setVec3("lcol_" + std::to_string(light + 1), scene.pointLightDiffuse[static_cast<std::size_t>(light)]);
    rayMarch->setFloat("u_light_fade", RenderParams.pl1_intensity);
    sendTrackLightPositions(rayMarch, 3);
    rayMarch->setVec3("u_light_p4", scene.pointLightPosition[3]);
    rayMarch->setInt("testbild_text", static_cast<int>(assetTextures[testPicture]));
}
