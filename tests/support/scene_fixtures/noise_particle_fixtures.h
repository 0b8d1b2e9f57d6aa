#pragma once
// The fixtures of the noise particle scene: the built-in sources it names and the files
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

namespace noise_particle_fixtures {
inline const std::vector<std::string> builtInShaders{"./shaders/screenquad_vtx.glsl"};
// The particle logo: two opaque pixels and one clear one.
inline void writeLogo(const ScratchWorkingFolder& scratch) {
    scratch.write("./textures/plogo.png", encodePng(3, 1, 4, {255, 0, 0, 255, 0, 0, 0, 0, 0, 255, 0, 255}));
}
}  // namespace noise_particle_fixtures
