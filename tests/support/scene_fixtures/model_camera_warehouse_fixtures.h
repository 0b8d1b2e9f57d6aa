#pragma once
// The fixtures of the model-camera warehouse scene: the built-in sources it names and the files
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

namespace model_camera_warehouse_fixtures {
inline const char* const warehousePath = "./objects/whouse5/Warehouse05.obj";
inline const char* const camerasPath = "./objects/whouse5/Warehouse05_cameras.fbx";
inline const std::vector<std::string> builtInShaders = {"./shaders/modelload_vtx.glsl", "./shaders/modelload_geo_vtx.glsl",
                                                 "./shaders/geom_wireframe.glsl", "./shaders/screenquad_vtx.glsl",
                                                 "./shaders/postprocessors/none.glsl"};

// The scene draws the warehouse twice as large and looks at it down -x from x = 16.9, z = 4.
inline constexpr float warehouseScale = 2.0f;
inline constexpr float pieceX = 4.5f;
inline constexpr float pieceY = 0.75f;

// Facing +x (towards the camera), at x and z.
inline aiMatrix4x4 facingCamera(float x, float z) {
    aiMatrix4x4 turn, place;
    aiMatrix4x4::RotationY(static_cast<float>(AI_MATH_HALF_PI), turn);
    aiMatrix4x4::Translation({x, 0.0f, z}, place);
    return place * turn;
}

enum class Program { body, eyes, cubes };

// Squares in front of the wall, at z, and the program that must draw each.
struct Piece {
    const char* name;
    float z;
    Program drawnBy;
};
inline const std::vector<Piece> pieces = {
    {"EyesMesh_Sphere.000", 0.3f, Program::eyes},  {"EyesMesh_Sphere.002", 0.9f, Program::eyes},
    {"EyesMesh_Sphere.003", 1.5f, Program::body},  // not one of the eyes the scene names
    {"CubeMesh_Cube.001", 2.5f, Program::cubes},   {"CubeMesh_Cube.002", 3.1f, Program::cubes},
};

// A wall facing the camera with the pieces before it, written as OBJ (with its material file).
inline void writeWarehouse(const ScratchWorkingFolder& scratch) {
    std::vector<FixtureMesh> meshes{{.name = "Body", .corners = rectangle(-5.0f, -0.28f, 1.0f, 2.0f),
                                     .transform = facingCamera(4.0f, 0.0f), .diffuse = aiColor3D(0.6f, 0.6f, 0.6f)}};
    for (const Piece& piece : pieces)
        meshes.push_back({.name = piece.name, .corners = rectangle(-0.15f, pieceY - 0.15f, 0.15f, pieceY + 0.15f),
                          .transform = facingCamera(pieceX, piece.z), .diffuse = aiColor3D(0.8f, 0.4f, 0.1f)});
    writeModelFixture(scratch.write(warehousePath, std::string_view()), meshes, "obj");
}

// The model camera at its position: applied, the camera looks along that vector.
inline const glm::vec3 cameraVector(-4.0f, -0.2f, 0.4f);

inline void writeCameraFile(const std::string& path, const std::vector<FixtureCamera>& cameras) {
    writeCameraFixture(path, {{.name = "Statue"}}, cameras);
}

inline void writeOneCamera(const ScratchWorkingFolder& scratch) {
    writeCameraFile(scratch.write(camerasPath, std::string_view()),
                    {{"Cam01", {cameraVector.x, cameraVector.y, cameraVector.z}}});
}

inline void writeAllFixtures(const ScratchWorkingFolder& scratch) {
    writeWarehouse(scratch);
    writeOneCamera(scratch);
}
}  // namespace model_camera_warehouse_fixtures
