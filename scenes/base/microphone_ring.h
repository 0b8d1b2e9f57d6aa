#pragma once
// The ring of eight microphones of parts 9 and 10, the two image billboards hung before it and the
// graffiti wall behind it.
// Each microphone of the shared model "mic" stands turned about Z by 45 degrees more than the
// one before, so that the eight form a star; the whole ring spins about Y with the music.
#include <GL/glew.h>
#include <glm/glm.hpp>

#include <array>
#include <vector>

#include "scenes/base/mesh_scene_pass.h"

class BaseDemoScreen;
class Model;
class ScreenQuad;
class Shader;

inline constexpr int microphoneCount = 8;
using MicrophonePlacements = std::array<glm::mat4, microphoneCount>;

// Microphone i: scaled by scales[i], then turned about X by mic:mic_rotation_x, about Y by
// mic:mic_rotation_y + the music time and about Z by mic:mic_rotation_z + 45 i (degrees).
MicrophonePlacements microphoneRing(const std::array<float, microphoneCount>& scales);

// The heads lit with the default program, the bodies blended over them with the microphone
// program.
struct MicrophonePrograms {
    Shader* heads;
    Shader* bodies;
};

// Draws the heads ("MeshTop") and then the bodies ("Mesh") blended by their alpha, at the
// placements; leaves blending and face culling off (the culling while they draw is the
// caller's). A missing model or mesh draws nothing of it.
void drawMicrophoneRing(BaseDemoScreen& scene, const MicrophonePrograms& programs, Model* micModel,
                        const MeshFrame& frame, const MicrophonePlacements& placements);

// An image on a full-screen quad, placed by scale x Rz(turnDegrees) x T(offset): the offset acts
// first, so a turn spins the image about its own centre line.
struct Billboard {
    const ScreenQuad* quad;
    GLuint image;
    float scale;
    float turnDegrees;
    glm::vec3 offset;
};

// The billboards, in order, blended over whatever is drawn whatever its depth; "time" is the part
// time. Leaves blending off and the depth function GL_LESS.
void drawBillboards(BaseDemoScreen& scene, Shader* program, const MeshFrame& frame,
                    const std::array<Billboard, 2>& billboards);

// The graffiti wall ("corvanel_mic2.fs") over the whole framebuffer at the render size: the wall
// image (asset 11) with the two microphone elements (assets 12 and 13) sprayed on.
void drawGraffitiWall(Shader* program, const ScreenQuad& quad, GLuint framebuffer,
                      const std::vector<GLuint>& assetTextures);
