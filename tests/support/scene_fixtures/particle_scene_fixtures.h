#pragma once
// The fixtures of the billboard and instanced particle scenes: the built-in sources it names and the files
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

namespace particle_scene_fixtures {
inline const std::vector<std::string> builtInShaders = {
    "./shaders/screenquad_vtx.glsl",          "./shaders/modelload_vtx.glsl",
    "./shaders/postprocessors/bl_pass1.fs",   "./shaders/postprocessors/bl_pass2.fs",
    "./shaders/postprocessors/bl_pass3.fs",   "./shaders/postprocessors/bokeh.glsl",
    "./shaders/postprocessors/none.glsl",     "./shaders/instance4.vs",
    "./shaders/instance4.fs",                 "./shaders/screenquad4_dof_fs.glsl"};

// The group logo: 3 x 2 pixels, four of them with green above 48.
inline void writeLogo(const ScratchWorkingFolder& scratch) {
    scratch.write("./textures/qmlogo.png", encodePng(3, 2, 3, {0, 200, 0, 0, 49, 0, 0, 48, 0,  //
                                                               9, 90, 9, 0, 0, 0, 255, 255, 255}));
}

// Two meshes: the first a square of side 20 around the origin (its corners place the cards), the
// second far off (it places none).
inline void writeCube(const ScratchWorkingFolder& scratch) {
    writeModelFixture(scratch.write("./objects/cube2.obj", std::string_view()),
                      {{.name = "Corners", .corners = rectangle(-10.0f, -10.0f, 10.0f, 10.0f)},
                       {.name = "Elsewhere", .corners = rectangle(500.0f, 500.0f, 510.0f, 510.0f)}},
                      "obj");
}

inline void writeAllFiles(const ScratchWorkingFolder& scratch) {
    scratch.addBuiltInShaders(builtInShaders);
    writeLogo(scratch);
    writeCube(scratch);
}
}  // namespace particle_scene_fixtures
