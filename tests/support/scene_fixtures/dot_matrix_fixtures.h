#pragma once
// The fixtures of the dot-matrix test scene: the built-in sources it names and the files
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

namespace dot_matrix_fixtures {
inline const std::vector<std::string> builtInShaders{
    "./shaders/raymarch_cam.vs",
    "./shaders/screenquad_vtx.glsl",
    "./shaders/postprocessors/none.glsl",
    "./shaders/postprocessors/dotmatrix.glsl",
    "./shaders/postprocessors/dotmatrix_pp.glsl",
    "./shaders/postprocessors/crash.glsl",
    "./shaders/corvanel_skull.fs",
    "./shaders/postprocessors/disintegration.glsl",
};
}  // namespace dot_matrix_fixtures
