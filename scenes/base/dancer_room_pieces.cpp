/*
 * Drawing helpers shared by the dancer-room scenes, each working on the scene or shader it is
 * handed. The dance values from RenderParams pass through finiteOrZero, so a NaN or infinite track
 * draws as 0. The helpers leave GL state as they set it. drawDancePattern leaves its framebuffer,
 * viewport and program current, while drawRingsAndVinyl and drawArrows expect the program already
 * in use and overwrite its "model" matrix.
 */
#include "scenes/base/dancer_room_pieces.h"

#include <glm/gtc/matrix_transform.hpp>

#include "render/postprocess/post_pass.h"
#include "render/render_params.h"
#include "render/screen_quad.h"
#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"
#include "scenes/base/mesh_scene_pass.h"
#include "scenes/base/track_choice.h"
#include "sync/part_selection.h"

namespace {
// The vinyl's uniform scale, which does not depend on the ring sizes.
constexpr float vinylScale = 1.5f;
constexpr glm::vec3 dancerGlow{0.1f, 0.1f, 6.0f};
}  // namespace

std::string dancerMeshName(int index) {
    if (index < 0 || index >= dancerPoseCount) return "";
    // Index 0 gives "Mesh01". Names stay two digits wide only up to index 8, the highest index
    // that dancerPoseCount allows.
    return "Mesh0" + std::to_string(index + 1);
}

void placeDancerRoomStartCamera(BaseDemoScreen& scene) {
    scene.quatCamera.setPosition(glm::vec3(0.0457635f, 1.28993f, -1.77194f));
    scene.defaultCameraPosition = glm::vec3(0.0f, -0.5f, -2.647f);
    scene.defaultCameraRotation = glm::vec3(12.353f, 0.0f, 0.0f);
}

glm::mat4 roomMatrix(glm::vec3 scale, glm::vec3 rotation, glm::vec3 translation) {
    // Applied to a vertex, the steps run in reverse: translation first, then the Z, Y and X turns,
    // with scale last. So with scale 2 and no turns, a translation of (0, 0, 1) lands at z = 2.
    glm::mat4 model = glm::scale(glm::mat4(1.0f), scale);
    model = glm::rotate(model, glm::radians(rotation.x), glm::vec3(1.0f, 0.0f, 0.0f));
    model = glm::rotate(model, glm::radians(rotation.y), glm::vec3(0.0f, 1.0f, 0.0f));
    model = glm::rotate(model, glm::radians(rotation.z), glm::vec3(0.0f, 0.0f, 1.0f));
    return glm::translate(model, translation);
}

void drawDancePattern(Shader* ptextureShader, const ScreenQuad& quad, GLuint framebuffer, GLuint background) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, RenderParams.renderWidth, RenderParams.renderHeight);
    glEnable(GL_DEPTH_TEST);
    ptextureShader->use();
    ptextureShader->setFloat("time", partTime);
    ptextureShader->setVec2("resolution", renderSize());
    glBindVertexArray(quad.vao);
    setSampler(ptextureShader, "renderTexture", background);
    drawQuad();
}

void drawRingsAndVinyl(Shader* roomShader, Model* model, const RingAndVinylMeshes& meshes, glm::vec3 ringRotation,
                       glm::vec3 ringOffset, glm::vec3 vinylTilt) {
    const std::array<float, 3> ringSizes{finiteOrZero(RenderParams.dance_circle_1),
                                         finiteOrZero(RenderParams.dance_circle_2),
                                         finiteOrZero(RenderParams.dance_circle_3)};
    const float vinylTurn = finiteOrZero(RenderParams.dance_vinyl_rotation);

    // The rings share one rotation and offset. Because the offset is scaled along with the ring, a
    // ring of size 2 is moved twice as far as a ring of size 1.
    for (std::size_t k = 0; k < ringSizes.size(); ++k) {
        roomShader->setMat4("model", roomMatrix(glm::vec3(ringSizes[k]), ringRotation, ringOffset));
        drawNamedMesh(model, meshes.rings[k], roomShader);
    }
    // Only the tilt's x and z are used; its y is replaced by the turn track.
    const glm::vec3 vinylRotation{vinylTilt.x, vinylTurn, vinylTilt.z};
    roomShader->setMat4("model", roomMatrix(glm::vec3(vinylScale), vinylRotation, glm::vec3(0.0f)));
    for (const std::string& vinyl : meshes.vinyl) drawNamedMesh(model, vinyl, roomShader);
}

void drawArrows(Shader* shader, Model* model, glm::vec3 scale, glm::vec3 rotation, glm::vec3& offset) {
    const std::array<float, 2> arrowDepths{finiteOrZero(RenderParams.dance_arrows_1),
                                           finiteOrZero(RenderParams.dance_arrows_2)};
    for (std::size_t k = 0; k < arrowDepths.size(); ++k) {
        // Only z is overwritten, so the caller's x and y carry into both arrows.
        offset.z = arrowDepths[k];
        shader->setMat4("model", roomMatrix(scale, rotation, offset));
        drawNamedMesh(model, "ArrowsMesh0" + std::to_string(k + 1), shader);
    }
}

void sendDancerSwitches(Shader* shader, glm::vec3 cameraPosition) {
    shader->setVec3("u_camera_pos", cameraPosition);
    shader->setBool("u_use_fog", false);
    shader->setBool("u_use_normal_map", true);
    shader->setBool("u_use_emissive", true);
    shader->setBool("u_use_ao", true);
    shader->setVec3("u_emissive_color", dancerGlow);
}

void placeRoomObjects(BaseDemoScreen& scene) {
    // Objects 1 and 2 are flipped 180 degrees about X. Object 2 sits 0.019 above object 1 at a
    // larger scale, and object 3 stands 30 units back along -Z.
    scene.object1Position = glm::vec3(0.0f);
    scene.object1Scale = glm::vec3(1.5f);
    scene.object1Rotation = glm::vec3(-180.0f, 0.0f, 0.0f);
    scene.object2Position = glm::vec3(0.0f, 0.019f, 0.0f);
    scene.object2Scale = glm::vec3(2.0f);
    scene.object2Rotation = glm::vec3(-180.0f, 0.0f, 0.0f);
    scene.object3Position = glm::vec3(0.0f, 0.0f, -30.0f);
    scene.object3Scale = glm::vec3(3.0f);
    scene.object3Rotation = glm::vec3(0.0f);
}
