#pragma once
// The fixtures of the monk warehouse scene: the built-in sources it names and the files
// it reads, at the paths it reads them from, for its own tests and the test of every unused scene.
#include <assimp/matrix4x4.h>
#include <glm/glm.hpp>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/image_fixtures.h"
#include "tests/support/model_fixtures.h"
#include "tests/support/scratch_working_folder.h"
#include "tests/support/warehouse_fixtures.h"

namespace monk_warehouse_fixtures {
inline const std::vector<std::string> builtInShaders = {"./shaders/modelload_vtx.glsl", "./shaders/screenquad_vtx.glsl"};

// The scene turns the building half a revolution about Y (-180 about X and about Z) at half size,
// so a face at z = -8 facing +z stands 4 units before the quaternion camera, facing it. A second
// face in front of it, wound the other way, faces away and must be culled.
inline void writeBuildingAndMonk(const ScratchWorkingFolder& scratch) {
    aiMatrix4x4 front, turn, back;
    aiMatrix4x4::Translation({0.0f, 0.0f, -8.0f}, front);
    aiMatrix4x4::RotationY(static_cast<float>(AI_MATH_PI), turn);
    aiMatrix4x4::Translation({0.0f, 0.0f, -6.0f}, back);
    writeModelFixture(scratch.write("./objects/scifiscene/SCIFIbuildings.fbx", std::string_view()),
                      {{.name = "Front", .corners = rectangle(-4, -3, 4, 1), .transform = front,
                        .diffuse = aiColor3D(0.35f, 0.35f, 0.4f)},
                       {.name = "Back", .corners = rectangle(-1, -1, 1, 0), .transform = back * turn,
                        .diffuse = aiColor3D(0.9f, 0.1f, 0.1f)}});
    // A flat yellow square 0.4 wide lying face up round the monk's origin.
    aiMatrix4x4 lying;
    aiMatrix4x4::RotationX(static_cast<float>(-AI_MATH_HALF_PI), lying);
    writeModelFixture(scratch.write("./objects/monk/Munk01.fbx", std::string_view()),
                      {{.name = "Monk", .corners = rectangle(-0.2f, -0.2f, 0.2f, 0.2f), .transform = lying,
                        .diffuse = aiColor3D(0.9f, 0.8f, 0.2f)}});
}
}  // namespace monk_warehouse_fixtures
