#pragma once
// The fixtures of the deferred shading scene: the built-in sources it names and the files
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

namespace deferred_shading_fixtures {
inline const char* const statuePath = "./objects/nano/nanosuit.obj";
inline const std::vector<std::string> builtInShaders = {"./shaders/modelload_vtx.glsl", "./shaders/screenquad_vtx.glsl",
                                                 "./shaders/postprocessors/none.glsl"};
inline const glm::vec3 bodyColour(0.8f, 0.75f, 0.7f);
inline const glm::vec3 helmetColour(0.9f, 0.3f, 0.2f);

// A figure facing +x (towards the scene's camera at x = 16.9), eight units tall: a body and a
// helmet in front of it. The deferred picture draws it a quarter size, two units tall.
inline void writeStatue(const ScratchWorkingFolder& scratch) {
    aiMatrix4x4 turn, helmetPlace;
    aiMatrix4x4::RotationY(static_cast<float>(AI_MATH_HALF_PI), turn);
    aiMatrix4x4::Translation({0.2f, 0.0f, 0.0f}, helmetPlace);
    writeModelFixture(scratch.write(statuePath, std::string_view()),
                      {{.name = "Body", .corners = rectangle(-2, 0, 2, 8), .transform = turn, .shininess = 64.0f,
                        .diffuse = aiColor3D(bodyColour.r, bodyColour.g, bodyColour.b)},
                       {.name = "Helmet", .corners = rectangle(-1, 6, 1, 7.5f), .transform = helmetPlace * turn,
                        .shininess = 64.0f, .diffuse = aiColor3D(helmetColour.r, helmetColour.g, helmetColour.b)}},
                      "obj");
}

inline void writeAllFixtures(const ScratchWorkingFolder& scratch) {
    writeStatue(scratch);
    writeMiramarFaces(scratch);
}
}  // namespace deferred_shading_fixtures
