#pragma once
// The fixtures of the particle warehouse scene: the built-in sources it names and the files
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

namespace particle_warehouse_fixtures {
inline const char* const buildingPath = "./objects/template/Template0_0_1.fbx";
inline const std::vector<std::string> builtInShaders = {"./shaders/modelload_vtx.glsl", "./shaders/screenquad_vtx.glsl"};

// A wall facing the scene's quaternion camera (at z = -1, looking down +z): at half scale it
// stands 4 units away, 4 wide, from 1.5 below the eye to 0.5 above.
inline void writeBuilding(const ScratchWorkingFolder& scratch) {
    aiMatrix4x4 turn, place;
    aiMatrix4x4::RotationY(static_cast<float>(AI_MATH_PI), turn);
    aiMatrix4x4::Translation({0.0f, 0.0f, 8.0f}, place);
    writeModelFixture(scratch.write(buildingPath, std::string_view()),
                      {{.name = "Front", .corners = rectangle(-4, -3, 4, 1), .transform = place * turn,
                        .diffuse = aiColor3D(0.35f, 0.35f, 0.4f)}});
}
}  // namespace particle_warehouse_fixtures
