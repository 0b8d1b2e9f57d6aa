#pragma once
// The fixtures of the sci-fi buildings scene: the built-in sources it names and the files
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

namespace sci_fi_buildings_fixtures {
inline const std::vector<std::string> builtInShaders = {"./shaders/modelload_vtx.glsl", "./shaders/screenquad_vtx.glsl",
                                                 "./shaders/postprocessors/none.glsl", "./shaders/raymarch_cam.vs"};

// A wall facing the quaternion camera (at z = -1, looking down +z): at half scale it stands 4
// units away, 4 wide, from 1.3 below the eye to 0.7 above.
inline void writeBuilding(const ScratchWorkingFolder& scratch) {
    aiMatrix4x4 turn, place;
    aiMatrix4x4::RotationY(static_cast<float>(AI_MATH_PI), turn);
    aiMatrix4x4::Translation({0.0f, 0.0f, 8.0f}, place);
    writeModelFixture(scratch.write("./objects/scifiscene/SCIFIbuildings.fbx", std::string_view()),
                      {{.name = "Tower", .corners = rectangle(-4, -3, 4, 1), .transform = place * turn,
                        .diffuse = aiColor3D(0.5f, 0.45f, 0.4f)}});
}
}  // namespace sci_fi_buildings_fixtures
