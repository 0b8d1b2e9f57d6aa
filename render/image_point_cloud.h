#pragma once
// A picture turned into points: one for every pixel whose green value is above 48, at the
// pixel's column and row, each with a random angle. Scenes draw it as instanced particles.
#include <glm/vec3.hpp>

#include <string>
#include <vector>

class ImagePointCloud {
public:
    int width = 0;
    int height = 0;
    std::vector<float> indices;       // ordinal of each point
    std::vector<glm::vec3> positions; // (x, y, 0)
    std::vector<float> angles;        // radians in [0, 3.14159265359)

    // Appends the points of the image; with packed resources the file extracted into the
    // pack's "textures" folder is read instead of path.
    void load(std::string path);
};
