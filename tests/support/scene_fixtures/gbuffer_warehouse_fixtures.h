#pragma once
// The fixtures of the g-buffer warehouse scene: the built-in sources it names and the files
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

namespace gbuffer_warehouse_fixtures {
inline const char* const buildingPath = "./objects/sfbuilding/SciFiIndustrial04.fbx";
inline const std::vector<std::string> builtInShaders = {"./shaders/modelload_vtx.glsl", "./shaders/screenquad_vtx.glsl",
                                                 "./shaders/postprocessors/none.glsl"};
inline const glm::vec3 wallColour(0.8f, 0.8f, 0.8f);
inline const glm::vec3 signColour(0.9f, 0.3f, 0.2f);

// A wall facing +x (towards the scene's camera at x = 16.9) and a sign in front of it; at the
// scene's half scale the wall stands 1 to 3.2 high and 4 wide.
inline void writeBuilding(const ScratchWorkingFolder& scratch) {
    aiMatrix4x4 turn, wallPlace, signPlace;
    aiMatrix4x4::RotationY(static_cast<float>(AI_MATH_HALF_PI), turn);
    aiMatrix4x4::Translation({2.0f, 0.0f, 0.0f}, wallPlace);
    aiMatrix4x4::Translation({2.5f, 0.0f, 0.0f}, signPlace);
    writeModelFixture(scratch.write(buildingPath, std::string_view()),
                      {{.name = "Wall", .corners = rectangle(-4, 2, 4, 6), .transform = wallPlace * turn,
                        .diffuse = aiColor3D(wallColour.r, wallColour.g, wallColour.b)},
                       {.name = "Sign", .corners = rectangle(-1, 3, 1, 5), .transform = signPlace * turn,
                        .diffuse = aiColor3D(signColour.r, signColour.g, signColour.b)}});
}

// The scene's programs with their files laid out, over the building and the sky faces.
inline void writeAllFixtures(const ScratchWorkingFolder& scratch) {
    scratch.addBuiltInShaders(builtInShaders);
    writeBuilding(scratch);
    writeMiramarFaces(scratch);
}
}  // namespace gbuffer_warehouse_fixtures
