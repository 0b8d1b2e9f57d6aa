/*
 * Places and draws the microphone ring and what stands around it. microphoneRing turns the mic
 * tracks and the music time into eight model matrices. drawMicrophoneRing draws the model's two
 * meshes at each matrix with two programs set up through useModelShader. drawBillboards lays two
 * images over the result, and drawGraffitiWall fills a background framebuffer. The matrices are
 * computed once and passed in, so heads and bodies share one placement each frame.
 */
#include "scenes/base/microphone_ring.h"

#include <glm/gtc/matrix_transform.hpp>

#include "audio/music.h"
#include "render/postprocess/post_pass.h"
#include "render/render_params.h"
#include "render/screen_quad.h"
#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"
#include "sync/part_selection.h"

namespace {
constexpr int graffitiImage = 11;
constexpr int microphoneElement1 = 12;
constexpr int microphoneElement2 = 13;
constexpr float degreesBetweenMicrophones = 45.0f;
const glm::vec3 xAxis{1.0f, 0.0f, 0.0f};
const glm::vec3 yAxis{0.0f, 1.0f, 0.0f};
const glm::vec3 zAxis{0.0f, 0.0f, 1.0f};

void drawEach(Model* micModel, const char* meshName, Shader* program, const MicrophonePlacements& placements) {
    // Each placement sends a new "model" and draws the one named mesh, so eight placements make
    // eight draws per call.
    for (const glm::mat4& placement : placements) {
        program->setMat4("model", placement);
        drawNamedMesh(micModel, meshName, program);
    }
}

glm::mat4 billboardMatrix(const Billboard& billboard) {
    // Each step multiplies on the right, so a vertex is offset first, then turned about Z around
    // the origin, then scaled. With scale 0.5, turn 90 and offset (1,0,0), the origin goes to
    // (1,0,0), then (0,1,0), then (0,0.5,0).
    glm::mat4 model = glm::scale(glm::mat4(1.0f), glm::vec3(billboard.scale));
    model = glm::rotate(model, glm::radians(billboard.turnDegrees), zAxis);
    return glm::translate(model, billboard.offset);
}
}  // namespace

MicrophonePlacements microphoneRing(const std::array<float, microphoneCount>& scales) {
    // The spin is in degrees, so the Y angle grows by one degree per unit of music time on top of
    // the track's value.
    const float spin = RenderParams.mic_rotation_y + musicTime;
    MicrophonePlacements placements;
    for (int i = 0; i < microphoneCount; ++i) {
        glm::mat4 model = glm::scale(glm::mat4(1.0f), glm::vec3(scales[i]));
        model = glm::rotate(model, glm::radians(RenderParams.mic_rotation_x), xAxis);
        model = glm::rotate(model, glm::radians(spin), yAxis);
        // i runs from 0 to 7, so the Z turns cover 0 to 315 degrees past the track. For example, i
        // = 3 with mic_rotation_z 10 gives 145 degrees.
        placements[i] = glm::rotate(model, glm::radians(RenderParams.mic_rotation_z + degreesBetweenMicrophones * i), zAxis);
    }
    return placements;
}

void drawMicrophoneRing(BaseDemoScreen& scene, const MicrophonePrograms& programs, Model* micModel,
                        const MeshFrame& frame, const MicrophonePlacements& placements) {
    useModelShader(scene, programs.heads, frame);
    drawEach(micModel, "MeshTop", programs.heads, placements);

    glEnable(GL_BLEND);
    // The bodies are drawn second, with alpha blending, so they lie over the heads already drawn.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    useModelShader(scene, programs.bodies, frame);
    drawEach(micModel, "Mesh", programs.bodies, placements);
    glDisable(GL_BLEND);
    // Face culling is turned off whatever the caller had set.
    glDisable(GL_CULL_FACE);
}

void drawBillboards(BaseDemoScreen& scene, Shader* program, const MeshFrame& frame,
                    const std::array<Billboard, 2>& billboards) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // GL_ALWAYS lets every billboard fragment pass whatever the stored depth. The depth mask is
    // left as it is.
    glDepthFunc(GL_ALWAYS);
    program->use();
    program->setMat4("projection", frame.projection);
    program->setMat4("view", frame.view);
    std::array<glm::vec3, 4> lightPositions = frame.pointLightPositions;
    scene.setLights(program, lightPositions.data(), false, false);
    program->setVec2("resolution", renderSize());
    // This is partTime, whereas the model programs get musicTime through useFrameProgram.
    program->setFloat("time", partTime);
    for (const Billboard& billboard : billboards) {
        setSampler(program, "logo_texture", billboard.image);
        program->setMat4("model", billboardMatrix(billboard));
        // Each billboard draws its own quad, with the image and matrix set just before it.
        drawFullScreenQuad(*billboard.quad);
    }
    glDisable(GL_BLEND);
    glDepthFunc(GL_LESS);
}

void drawGraffitiWall(Shader* program, const ScreenQuad& quad, GLuint framebuffer,
                      const std::vector<GLuint>& assetTextures) {
    beginBackgroundPass(program, framebuffer);
    program->setInt("grafitti_bg", static_cast<int>(assetTextures[graffitiImage]));
    program->setInt("texChannel0", static_cast<int>(assetTextures[microphoneElement1]));
    program->setInt("texChannel1", static_cast<int>(assetTextures[microphoneElement2]));
    drawFullScreenQuad(quad);
}
