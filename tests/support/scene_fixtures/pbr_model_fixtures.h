#pragma once
// Fixtures of the physically based model scenes: the showcase's cube and the group logo with its
// physically based texture set, at the paths the scenes load them from, and the built-in sources
// the scenes name.
#include <assimp/matrix4x4.h>

#include <string>
#include <vector>

#include "tests/support/image_fixtures.h"
#include "tests/support/model_fixtures.h"
#include "tests/support/scratch_working_folder.h"

namespace pbr_model_fixtures {
inline const std::vector<std::string> builtInShaders = {
    "./shaders/modelload_vtx.glsl", "./shaders/corvanel_default_fs.glsl", "./shaders/screenquad_vtx.glsl",
    "./shaders/pass_through.glsl", "./shaders/screenquad4_dof_fs.glsl"};
inline const char* const cubePath = "./objects/cube.obj";
inline const char* const logoPath = "./objects/qmlogo_pbr/qmlogo.obj";
inline const aiColor3D cubeColour(0.9f, 0.5f, 0.1f);

// The cube's front, a square of side 2 facing +z round the origin, in the cube's colour.
inline void writeCube(const ScratchWorkingFolder& scratch) {
    writeModelFixture(scratch.write(cubePath, std::string_view()),
                      {{.name = "Front", .corners = rectangle(-1, -1, 1, 1), .diffuse = cubeColour}}, "obj");
}

// The diffuse image and its siblings (its name up to the last "_" and their suffix), each one flat colour: green, a flat normal, not metallic,
// half rough and mid height.
struct LogoImage {
    const char* file;
    Bytes pixel;
};
inline const std::vector<LogoImage>& logoImages() {
    static const std::vector<LogoImage> images = {{"qmlogo_diffuse.png", {40, 200, 60}},
                                                  {"qmlogo_normal.png", {128, 128, 255}},
                                                  {"qmlogo_metallic.png", {0, 0, 0}},
                                                  {"qmlogo_roughness.png", {128, 128, 128}},
                                                  {"qmlogo_height.png", {128, 128, 128}}};
    return images;
}

// The logo, a 4 x 2 panel at x = -6 facing +x: at the scene's half size it stands 3 units ahead
// of its camera, which looks down -x from the origin.
inline void writeLogo(const ScratchWorkingFolder& scratch) {
    aiMatrix4x4 turn, place;
    aiMatrix4x4::RotationY(static_cast<float>(AI_MATH_HALF_PI), turn);
    aiMatrix4x4::Translation({-6.0f, 0.0f, 0.0f}, place);
    writeModelFixture(scratch.write(logoPath, std::string_view()),
                      {{.name = "Logo", .corners = rectangle(-2, -1, 2, 1), .transform = place * turn,
                        .textures = {{aiTextureType_DIFFUSE, "qmlogo_diffuse.png"}}}},
                      "obj");
    constexpr int size = 4;
    for (const LogoImage& image : logoImages())
        scratch.write(std::string("./objects/qmlogo_pbr/") + image.file, encodePng(size, size, 3, filled(size, size, image.pixel)));
}

inline void writeAll(const ScratchWorkingFolder& scratch) {
    scratch.addBuiltInShaders(builtInShaders);
    writeCube(scratch);
    writeLogo(scratch);
}
}  // namespace pbr_model_fixtures
