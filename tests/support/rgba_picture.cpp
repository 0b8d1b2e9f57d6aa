/*
 * Gives RgbaPicture its pixel access, bilinear sampling and two picture makers; sample reads only
 * through texel, whose clamping stands in for clamp-to-edge.
 */
#include "tests/support/rgba_picture.h"

#include <glm/gtc/packing.hpp>

#include <algorithm>
#include <cmath>
#include <random>

glm::vec4 RgbaPicture::texel(int x, int y) const {
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    // Pixels are stored row after row, four floats each, with the index computed in size_t.
    const float* p = &texels[4 * (static_cast<size_t>(y) * width + x)];
    return {p[0], p[1], p[2], p[3]};
}

// Unlike texel this does not clamp, so x and y must lie inside the picture.
void RgbaPicture::setTexel(int x, int y, glm::vec4 value) {
    float* p = &texels[4 * (static_cast<size_t>(y) * width + x)];
    for (int c = 0; c < 4; ++c) p[c] = value[c];
}

RgbaPicture flatPicture(int width, int height, glm::vec4 colour) {
    RgbaPicture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setTexel(x, y, colour);
    return picture;
}

glm::vec4 RgbaPicture::sample(glm::vec2 uv) const {
    // Texel centres sit at half-integers: on a 4-wide picture u = 0.5 gives 1.5, base 1 and f 0.5,
    // an even mix of texels 1 and 2.
    glm::vec2 position = uv * size() - 0.5f;
    glm::vec2 base = glm::floor(position);
    glm::vec2 f = position - base;
    int x = static_cast<int>(base.x), y = static_cast<int>(base.y);
    glm::vec4 bottom = glm::mix(texel(x, y), texel(x + 1, y), f.x);
    glm::vec4 top = glm::mix(texel(x, y + 1), texel(x + 1, y + 1), f.x);
    return glm::mix(bottom, top, f.y);
}

RgbaPicture randomPicture(int width, int height, unsigned seed, float lo, float hi) {
    RgbaPicture picture(width, height);
    std::mt19937 generator(seed);
    std::uniform_real_distribution<float> value(lo, hi);
    for (float& channel : picture.texels) channel = glm::unpackHalf1x16(glm::packHalf1x16(value(generator)));
    return picture;
}
