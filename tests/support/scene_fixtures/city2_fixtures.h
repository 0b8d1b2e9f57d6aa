#pragma once
// The fixtures of the second city scene: the built-in sources it names and the files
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

namespace city2_fixtures {
inline const char* const roomPath = "./objects/room_or/MinusZForward.obj";
inline const char* const logoPath = "./objects/logotest/logotest.obj";
inline const char* const statuePath = "./objects/nano/nanosuit.obj";
inline const std::vector<std::string> builtInShaders = {"./shaders/modelload_vtx.glsl", "./shaders/screenquad_vtx.glsl",
                                                 "./shaders/postprocessors/none.glsl"};

// Facing +x (towards the scene's camera at x = 16.9), at x.
inline aiMatrix4x4 facingCamera(float x) {
    aiMatrix4x4 turn, place;
    aiMatrix4x4::RotationY(static_cast<float>(AI_MATH_HALF_PI), turn);
    aiMatrix4x4::Translation({x, 0.0f, 0.0f}, place);
    return place * turn;
}

// The room, drawn twelve times as large: a back wall six units behind the origin, up to six units
// high, and a side panel; the sky shows above the wall.
inline void writeRoom(const ScratchWorkingFolder& scratch) {
    writeModelFixture(scratch.write(roomPath, std::string_view()),
                      {{.name = "Wall", .corners = rectangle(-2.0f, -0.05f, 2.0f, 0.5f), .transform = facingCamera(-0.5f),
                        .shininess = 32.0f, .diffuse = aiColor3D(0.6f, 0.6f, 0.55f)},
                       {.name = "Panel", .corners = rectangle(1.0f, -0.05f, 2.0f, 0.3f), .transform = facingCamera(-0.4f),
                        .shininess = 32.0f, .diffuse = aiColor3D(0.3f, 0.5f, 0.6f)}},
                      "obj");
}

// A square right before the camera: drawn at the room's scale it would hide everything.
inline std::vector<FixtureMesh> blocker(int meshes) {
    std::vector<FixtureMesh> squares;
    for (int i = 0; i < meshes; ++i)
        squares.push_back({.name = "Blocker" + std::to_string(i), .corners = rectangle(-1.0f, -1.0f, 1.0f, 1.0f),
                           .transform = facingCamera(1.3f), .diffuse = aiColor3D(1.0f, 0.0f, 1.0f)});
    return squares;
}

inline void writeModels(const ScratchWorkingFolder& scratch) {
    writeRoom(scratch);
    writeModelFixture(scratch.write(logoPath, std::string_view()), blocker(1), "obj");
    writeModelFixture(scratch.write(statuePath, std::string_view()), blocker(3), "obj");
}
}  // namespace city2_fixtures
