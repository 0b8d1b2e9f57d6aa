#pragma once
// The fixtures of the city scene: the built-in sources it names and the files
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
#include "render/embedded_shader_key.h"
#include "render/embedded_shader_table.h"

namespace city_fixtures {
inline const char* const dronePath = "./objects/drone/drone.obj";
inline const char* const statuePath = "./objects/lucy/Stanford's Lucy Angel.obj";
inline const char* const billboardPath = "./objects/billboard/billboard.obj";

// The sky faces in the cube map's order (+x first): of 3, 1, 2, 3, 4 and 3 channels.
struct TgaFace {
    const char* path;
    int channels;
    Bytes pixel;
    std::array<int, 3> stored;
};
inline const std::array<TgaFace, 6> skyFaces = {{
    {"./textures/skyboxes/miramar/miramar_rt.tga", 3, {200, 40, 30}, {200, 40, 30}},
    {"./textures/skyboxes/miramar/miramar_lf.tga", 1, {90}, {90, 90, 90}},
    {"./textures/skyboxes/miramar/miramar_up.tga", 2, {150, 20}, {150, 150, 150}},
    {"./textures/skyboxes/miramar/miramar_dn.tga", 3, {10, 200, 70}, {10, 200, 70}},
    {"./textures/skyboxes/miramar/miramar_ft.tga", 4, {30, 60, 220, 128}, {30, 60, 220}},
    {"./textures/skyboxes/miramar/miramar_bk.tga", 3, {240, 220, 40}, {240, 220, 40}},
}};

// The built-in sources the scene names. "logoquad.vs" comes with part 13's programs: until the
// table holds it, the logo program (built, not drawn) is left without its vertex stage.
inline std::vector<std::string> builtInShaders() {
    std::vector<std::string> paths = {"./shaders/screenquad_vtx.glsl", "./shaders/modelload_vtx.glsl",
                                      "./shaders/postprocessors/none.glsl", "./shaders/postprocessors/downsample.fs",
                                      "./shaders/postprocessors/bright.glsl", "./shaders/postprocessors/bloomblur.fs",
                                      "./shaders/postprocessors/bloom_composition.fs"};
    if (!EmbeddedShaderTable().get(embeddedShaderKey("./shaders/logoquad.vs")).empty())
        paths.push_back("./shaders/logoquad.vs");
    return paths;
}

// The scene's camera sits at (8.18, 7.8, 26.93); the building at the object offset.
inline const glm::vec3 cameraPosition(8.18f, 7.8f, 26.93f);
inline const glm::vec3 buildingPlace(-4.947f, -0.676f, 5.018f);
inline const glm::vec3 panelColour(0.9f, 0.5f, 0.2f);

// A 2 x 1.4 panel (50 x 35 before the scene's scale of 0.04) at the model's origin, turned to
// face the camera.
inline void writeDrone(const ScratchWorkingFolder& scratch) {
    const glm::vec3 toCamera = glm::normalize(cameraPosition - buildingPlace);
    aiMatrix4x4 yaw, pitch;
    aiMatrix4x4::RotationY(std::atan2(toCamera.x, toCamera.z), yaw);
    aiMatrix4x4::RotationX(-std::asin(toCamera.y), pitch);
    writeModelFixture(scratch.write(dronePath, std::string_view()),
                      {{.name = "Panel", .corners = rectangle(-25.0f, -17.5f, 25.0f, 17.5f), .transform = yaw * pitch,
                        .shininess = 16.0f, .diffuse = aiColor3D(panelColour.r, panelColour.g, panelColour.b)}},
                      "obj");
}

inline void writeCityFiles(const ScratchWorkingFolder& scratch) {
    writeDrone(scratch);
    writeModelFixture(scratch.write(statuePath, std::string_view()), {{.name = "Angel"}, {.name = "Wings"}}, "obj");
    writeModelFixture(scratch.write(billboardPath, std::string_view()),
                      {{.name = "Board", .corners = rectangle(0.0f, 0.0f, 2.0f, 1.0f)}}, "obj");
    constexpr int size = 4;
    for (const TgaFace& face : skyFaces)
        scratch.write(face.path, encodeTga(size, size, face.channels, filled(size, size, face.pixel)));
}
}  // namespace city_fixtures
