#pragma once
// A small RGBA float picture for checking post-processing programs against values computed on
// the CPU: sampled the way GL_LINEAR with clamp-to-edge samples a texture.
#include <glm/glm.hpp>

#include <vector>

struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<float> texels;  // four floats per pixel, bottom row first, as GL uploads and reads them

    RgbaPicture() = default;
    RgbaPicture(int width, int height) : width(width), height(height), texels(4 * width * height, 0.0f) {}

    // The pixel at (x, y), the nearest edge pixel outside.
    glm::vec4 texel(int x, int y) const;
    void setTexel(int x, int y, glm::vec4 value);
    // Bilinear sample at a texture coordinate, 0..1 over the whole picture.
    glm::vec4 sample(glm::vec2 uv) const;
    glm::vec2 size() const { return {float(width), float(height)}; }
};

// Every pixel the one colour.
RgbaPicture flatPicture(int width, int height, glm::vec4 colour);

// Every channel uniform in lo..hi, rounded to what a half float holds so that an RGBA16F upload
// keeps it exactly.
RgbaPicture randomPicture(int width, int height, unsigned seed, float lo, float hi);
