#pragma once
// The fixtures of the storm ray-march scene: the built-in sources it names and the files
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

namespace storm_fixtures {
inline const std::vector<std::string> builtInShaders{"./shaders/raymarch_cam.vs", "./shaders/screenquad_vtx.glsl",
                                              "./shaders/postprocessors/none.glsl"};
}  // namespace storm_fixtures
