#pragma once
// Fixtures of the warehouse scenes' tests: the six miramar sky faces, each one flat colour, at
// the paths the scenes load them from (an RGBA and a grey one among them), and the scenes'
// messages counted.
#include <glm/glm.hpp>

#include <array>
#include <string>

#include "tests/support/image_fixtures.h"
#include "tests/support/scratch_working_folder.h"

struct SkyFace {
    const char* path;
    int channels;
    Bytes pixel;
    // The colour a sampler reads from it.
    glm::vec3 colour() const {
        if (channels == 1) return glm::vec3(pixel[0] / 255.0f);
        return glm::vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    }
};

// In the order of the cube map's faces: +x, -x, +y, -y, +z, -z.
inline const std::array<SkyFace, 6>& miramarFaces() {
    static const std::array<SkyFace, 6> faces = {{
        {"./textures/skyboxes/miramar/miramar_lf.png", 3, {230, 60, 40}},
        {"./textures/skyboxes/miramar/miramar_rt.png", 3, {40, 200, 60}},
        {"./textures/skyboxes/miramar/miramar_up.png", 3, {240, 240, 250}},
        {"./textures/skyboxes/miramar/miramar_dn.png", 1, {90}},
        {"./textures/skyboxes/miramar/miramar_ft.png", 4, {50, 100, 230, 255}},
        {"./textures/skyboxes/miramar/miramar_bk.png", 3, {220, 200, 40}},
    }};
    return faces;
}

constexpr int frontFace = 4;  // +z, what the quaternion camera of the warehouses looks at

inline void writeMiramarFaces(const ScratchWorkingFolder& folder) {
    constexpr int size = 8;
    for (const SkyFace& face : miramarFaces())
        folder.write(face.path, encodePng(size, size, face.channels, filled(size, size, face.pixel)));
}

inline int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}
