#pragma once
// The fixtures of the sci-fi buildings scene: the built-in sources it names and the files
// it reads, at the paths it reads them from, for its own tests and the test of every unused scene.
// Its window shows the sky picture alone, so its sky faces are shaded rather than flat.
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

namespace sci_fi_buildings_fixtures {
inline const std::vector<std::string> builtInShaders = {"./shaders/modelload_vtx.glsl", "./shaders/screenquad_vtx.glsl",
                                                 "./shaders/postprocessors/none.glsl", "./shaders/raymarch_cam.vs"};

// A wall facing the quaternion camera (at z = -1, looking down +z): at half scale it stands 4
// units away, 4 wide, from 1.3 below the eye to 0.7 above.
inline void writeBuilding(const ScratchWorkingFolder& scratch) {
    aiMatrix4x4 turn, place;
    aiMatrix4x4::RotationY(static_cast<float>(AI_MATH_PI), turn);
    aiMatrix4x4::Translation({0.0f, 0.0f, 8.0f}, place);
    writeModelFixture(scratch.write("./objects/scifiscene/SCIFIbuildings.fbx", std::string_view()),
                      {{.name = "Tower", .corners = rectangle(-4, -3, 4, 1), .transform = place * turn,
                        .diffuse = aiColor3D(0.5f, 0.45f, 0.4f)}});
}

constexpr int skyFaceSize = 16;

// The share of its miramar colour a sky face has at a texel (column, row from the top of the file):
// 1 at the top left, falling evenly to 0.3 at the bottom right.
inline float skyShade(float column, float row) {
    return 1.0f - 0.7f * (column + row) / (2.0f * static_cast<float>(skyFaceSize - 1));
}

// The six miramar faces at the paths the scene reads, each its colour shaded by skyShade (alpha
// kept), in the channels of the miramar face.
inline void writeSky(const ScratchWorkingFolder& scratch) {
    for (const SkyFace& face : miramarFaces()) {
        Bytes pixels;
        for (int row = 0; row < skyFaceSize; ++row)
            for (int column = 0; column < skyFaceSize; ++column)
                for (int c = 0; c < face.channels; ++c) {
                    const float shade = c == 3 ? 1.0f : skyShade(static_cast<float>(column), static_cast<float>(row));
                    pixels.push_back(static_cast<unsigned char>(std::lround(face.pixel[c] * shade)));
                }
        scratch.write(face.path, encodePng(skyFaceSize, skyFaceSize, face.channels, pixels));
    }
}
}  // namespace sci_fi_buildings_fixtures
