// The lights every lit scene sends: one directional light and four point lights.
#include <string>

#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"
#include "scenes/base/scene_lights.h"
#include "scenes/base/track_choice.h"
#include "render/render_params.h"
#include "sync/sync_tracks.h"

namespace {
// Member pointers to one point light's x, y, z and state tracks, so the loop in setLights can read
// any light from RenderParams by index.
struct LightTracks {
    float RenderParamRecord::*x;
    float RenderParamRecord::*y;
    float RenderParamRecord::*z;
    float RenderParamRecord::*state;
};
using R = RenderParamRecord;
// Entry i feeds pointLights[i] in the shader.
constexpr LightTracks lightTracks[4] = {
    {&R::pl1_pos_x, &R::pl1_pos_y, &R::pl1_pos_z, &R::pl1_state},
    {&R::pl2_pos_x, &R::pl2_pos_y, &R::pl2_pos_z, &R::pl2_state},
    {&R::pl3_pos_x, &R::pl3_pos_y, &R::pl3_pos_z, &R::pl3_state},
    {&R::pl4_pos_x, &R::pl4_pos_y, &R::pl4_pos_z, &R::pl4_state},
};
}  // namespace

// Positions come from the tracks only while sync runs and useGivenPositions is false. Otherwise
// pointLightPositions is read, and it must then hold four entries. Active flags come from the
// tracks only while sync runs and useOwnActiveFlags is false.
void BaseDemoScreen::setLights(Shader* shader, glm::vec3* pointLightPositions, bool useOwnActiveFlags,
                               bool useGivenPositions) {
    // Read once, so all four lights take their values from the same source.
    const bool tracksRun = syncActive;
    shader->setVec3("viewPos", quatCamera.position);
    shader->setVec3("dirLight.direction", dirLightDirection);
    shader->setVec3("dirLight.ambient", dirLightAmbient);
    shader->setVec3("dirLight.diffuse", dirLightDiffuse);
    shader->setVec3("dirLight.specular", dirLightSpecular);
    for (int i = 0; i < 4; ++i) {
        const LightTracks& track = lightTracks[i];
        const std::string light = "pointLights[" + std::to_string(i) + "].";
        glm::vec3 position =
            tracksRun && !useGivenPositions
                ? finiteOrZero(glm::vec3(RenderParams.*track.x, RenderParams.*track.y, RenderParams.*track.z))
                : pointLightPositions[i];
        shader->setVec3(light + "position", position);
        // Only light 0 takes a scene-set ambient and a scale; the other three get a fixed ambient
        // of 0.05.
        if (i == 0)
            shader->setVec3(light + "ambient", pointLightAmbient[0]);
        else
            shader->setVec3(light + "ambient", 0.05f, 0.05f, 0.05f);
        shader->setVec3(light + "diffuse", pointLightDiffuse[i]);
        shader->setVec3(light + "specular", 1.0f, 1.0f, 1.0f);
        shader->setFloat(light + "constant", 1.0f);
        shader->setFloat(light + "linear", 0.09f);
        shader->setFloat(light + "quadratic", 0.032f);
        if (i == 0) shader->setFloat(light + "scale", pointLightScale);
        // This parses as (useOwnActiveFlags || !tracksRun) ? own flag : track compare. The track
        // compare is exact, so a state of 0.5 or NaN leaves the light off.
        bool active = useOwnActiveFlags || !tracksRun ? pointLightActive[i] : RenderParams.*track.state == 1.0f;
        shader->setBool(light + "isactive", active);
    }
}

void setStandardLights(BaseDemoScreen& scene) {
    // The ambient of lights 1 to 3 and the directional specular keep their old values; setLights
    // never reads those three ambients.
    scene.pointLightPosition = {glm::vec3(0.7f, 0.2f, 2.0f), glm::vec3(2.3f, -3.3f, -4.0f),
                                glm::vec3(-4.0f, 2.0f, -12.0f), glm::vec3(0.0f, 0.0f, -3.0f)};
    scene.pointLightDiffuse.fill(glm::vec3(1.0f));
    scene.pointLightAmbient[0] = glm::vec3(0.05f);
    scene.dirLightDirection = glm::vec3(-0.2f, -1.0f, -0.3f);
    scene.dirLightDiffuse = glm::vec3(0.05f);
    scene.dirLightAmbient = glm::vec3(0.4f);
}
