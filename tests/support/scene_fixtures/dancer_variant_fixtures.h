#pragma once
// Fixtures of the dancer variants (the VU dance, the first dancer room and the pose-morph dancer):
// nine flat poses side by side, so the pose drawn shows by where it stands, the room round them,
// at the paths the scenes load them from, and the built-in sources the scenes name.
#include <assimp/matrix4x4.h>
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "tests/support/model_fixtures.h"
#include "tests/support/scratch_working_folder.h"

namespace dancer_variant_fixtures {
inline const std::vector<std::string> builtInShaders = {
    "./shaders/modelload_vtx.glsl",         "./shaders/screenquad_vtx.glsl",
    "./shaders/screenquad_fs.glsl",         "./shaders/screenquad4_dof_fs.glsl",
    "./shaders/postprocessors/radial.fs",   "./shaders/dance_room_fs.glsl",
    "./shaders/dance_alpha2_fs.glsl",       "./shaders/modelload_geo_vtx.glsl",
    "./shaders/geom_dancer.glsl",           "./shaders/corvanel_dancer_room.fs",
    "./shaders/corvanel_dance_ptexture.glsl"};
inline constexpr int poseMeshes = 9;

// Pose k (0 to 8) is a square 0.25 wide at x = -1.6 + 0.4 k, y from 0.3 to 0.55, one square
// higher for every pose (so consecutive poses pair a square with its right-hand, higher
// neighbour). Facing +z, or -z when turned.
inline glm::vec2 poseCorner(int k) { return {-1.6f + 0.4f * static_cast<float>(k), 0.3f + 0.05f * static_cast<float>(k)}; }
inline glm::vec3 poseCentre(int k) { return glm::vec3(poseCorner(k) + glm::vec2(0.125f), 0.0f); }
inline std::vector<FixtureMesh> poseFixtures(bool facingMinusZ) {
    std::vector<FixtureMesh> meshes;
    for (int k = 0; k < poseMeshes; ++k) {
        const glm::vec2 c = poseCorner(k);
        const float x0 = facingMinusZ ? c.x + 0.25f : c.x;
        const float x1 = facingMinusZ ? c.x : c.x + 0.25f;
        meshes.push_back({.name = "Mesh0" + std::to_string(k + 1), .corners = rectangle(x0, c.y, x1, c.y + 0.25f),
                          .diffuse = aiColor3D(0.9f, 0.7f, 0.2f)});
    }
    return meshes;
}

inline void writeDancer(const ScratchWorkingFolder& scratch) {
    writeModelFixture(scratch.write("./objects/dance/DanceDance03.fbx", std::string_view()), poseFixtures(true));
}

// The room: the rings and the vinyl flat on the floor round the origin (the scene turns them over
// half a revolution about X), the two arrows upright, and the dancer's poses facing the camera.
inline void writeRoom(const ScratchWorkingFolder& scratch) {
    std::vector<FixtureMesh> meshes = poseFixtures(false);
    aiMatrix4x4 flat;
    aiMatrix4x4::RotationX(static_cast<float>(AI_MATH_HALF_PI), flat);  // facing down, up once turned
    for (int k = 1; k <= 3; ++k)
        meshes.push_back({.name = "RingMesh0" + std::to_string(k) + ".001", .corners = rectangle(-0.3f, -0.3f, 0.3f, 0.3f),
                          .transform = flat, .diffuse = aiColor3D(0.2f, 0.4f, 0.9f)});
    meshes.push_back({.name = "VinylMesh", .corners = rectangle(-0.2f, -0.2f, 0.2f, 0.2f), .transform = flat,
                      .diffuse = aiColor3D(0.1f, 0.1f, 0.1f)});
    meshes.push_back({.name = "ArrowsMesh01", .corners = rectangle(-0.1f, 0.0f, 0.1f, 0.2f),
                      .diffuse = aiColor3D(0.9f, 0.1f, 0.1f)});
    meshes.push_back({.name = "ArrowsMesh02", .corners = rectangle(-0.1f, -0.2f, 0.1f, 0.0f),
                      .diffuse = aiColor3D(0.9f, 0.1f, 0.1f)});
    writeModelFixture(scratch.write("./objects/dancescene/DanceAll.fbx", std::string_view()), meshes);
}
}  // namespace dancer_variant_fixtures
