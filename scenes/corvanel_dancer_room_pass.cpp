// part 13's room, drawn into the scene framebuffer behind the dancer layer: the graded background,
// three rings on the floor sized by their tracks, the vinyl turned by its track, and over
// everything, turned against the camera's heading so they face the viewer, two arrows and the
// texts whose tracks stand exactly at 1.
#include <array>

#include "render/render_params.h"
#include "render/shader.h"
#include "scenes/base/camera_view.h"
#include "scenes/base/dancer_room_pieces.h"
#include "scenes/base/track_choice.h"
#include "scenes/corvanel_dancer_room_scene2.h"

namespace {
constexpr int backgroundTarget = 1;
constexpr glm::vec4 roomClearColour{0.1f, 0.1f, 0.1f, 1.0f};
constexpr float arrowScale = 3.0f;

struct RoomText {
    const char* mesh;
    float RenderParamRecord::*visible;
    float y;
};
constexpr std::array<RoomText, 8> texts{{
    {"Text01Mesh", &RenderParamRecord::dance_text1_visible, 0.0f},
    {"Text02Mesh", &RenderParamRecord::dance_text2_visible, 0.0f},
    {"Text03Mesh", &RenderParamRecord::dance_text3_visible, -1.0f},
    {"Text04Mesh", &RenderParamRecord::dance_text4_visible, -0.8f},
    {"Text05Mesh", &RenderParamRecord::dance_text5_visible, -1.0f},
    {"Text06Mesh", &RenderParamRecord::dance_text6_visible, -1.2f},
    {"Text07Mesh", &RenderParamRecord::dance_text7_visible, -0.65f},
    {"Text08Mesh", &RenderParamRecord::dance_text8_visible, -0.65f},
}};
}  // namespace

void CorvanelDancerRoomScene2::renderRoom(std::vector<GLuint>, std::vector<GLuint> rtTextures, std::vector<GLuint>,
                                          std::array<glm::vec3, 4> pointLightPositions, glm::mat4 view) {
    pointLightActive[0] = pointLightActive[1] = true;
    const MeshFrame frame{meshProjection(usableFieldOfView(RenderParams.global_fov)), view, pointLightPositions};
    beginMainPass(quadShader, screenQuad, rtTextures[backgroundTarget], roomClearColour);
    drawRoomObjects(frame);
    glDepthFunc(GL_ALWAYS);
    drawOverlaidObjects(frame);
    glDepthFunc(GL_LESS);
}

// The rings, then the vinyl's label and record under one matrix.
void CorvanelDancerRoomScene2::drawRoomObjects(const MeshFrame& frame) {
    useModelShader(*this, roomShader, frame);
    roomShader->setBool("u_use_fog", false);
    drawRingsAndVinyl(roomShader, dancerModel, {{"RingMesh01", "RingMesh02", "RingMesh03"}, {"VinylMesh", "VinylMesh0"}},
                      object2Rotation, object2Position, object1Rotation);
}

// Drawn whatever the depth: the arrows (still with the room's program) and the shown texts, whose
// program gets no lights.
void CorvanelDancerRoomScene2::drawOverlaidObjects(const MeshFrame& frame) {
    const float facing = -trackCameraRotation().y;
    const float textDepth = finiteOrZero(RenderParams.dance_text_zpos);
    const float textGlow = finiteOrZero(RenderParams.dance_text_emissive);

    glm::vec3 arrowOffset{0.0f};
    drawArrows(roomShader, dancerModel, glm::vec3(arrowScale), {0.0f, facing, 0.0f}, arrowOffset);

    useFrameProgram(textShader, frame);
    textShader->setVec3("u_camera_pos", quatCamera.position);
    textShader->setFloat("text_emissive", textGlow);
    const glm::vec3 textRotation{object3Rotation.x, facing, object3Rotation.z};
    for (const RoomText& text : texts) {
        // Only exactly 1 shows a text: a value on its way between keys does not.
        if (RenderParams.*text.visible != 1.0f) continue;
        textShader->setMat4("model", roomMatrix(object3Scale, textRotation, {0.0f, text.y, textDepth}));
        drawNamedMesh(dancerModel, text.mesh, textShader);
    }
}
