/*
 * Moves float RGBA pictures in and out of GL and PNG files and measures how far they differ.
 * Pictures are read from textures, the window's back buffer or PNG files, compared pixel by pixel
 * or by block means against a colour or another picture, and written as 8-bit RGB PNGs. Rows run
 * bottom first, as glReadPixels returns them: readPng flips while decoding, and writePng emits
 * rows from the last to the first.
 */
#include "tests/support/picture.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

extern "C" int stbi_write_png(const char* filename, int w, int h, int comp, const void* data, int stride_in_bytes);
extern "C" int stbi_write_png_compression_level;

bool Picture::allFinite() const {
    return std::all_of(pixels.begin(), pixels.end(), [](const glm::vec4& p) {
        return std::isfinite(p.r) && std::isfinite(p.g) && std::isfinite(p.b) && std::isfinite(p.a);
    });
}

// Alpha is ignored, and a channel must differ by more than tolerance: against (1, 0, 0.5) with
// tolerance 0.2, the pixel (0.9, 0, 0.5) is not counted.
int Picture::pixelsUnlike(glm::vec4 colour, float tolerance) const {
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [&](const glm::vec4& p) {
        return std::fabs(p.r - colour.r) > tolerance || std::fabs(p.g - colour.g) > tolerance ||
               std::fabs(p.b - colour.b) > tolerance;
    }));
}

int Picture::pixelsUnlike(const Picture& other, float tolerance) const {
    // Pictures of different sizes count every pixel of this one as unlike.
    if (other.pixels.size() != pixels.size()) return static_cast<int>(pixels.size());
    int count = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        const glm::vec4 d = glm::abs(pixels[i] - other.pixels[i]);
        count += std::max({d.r, d.g, d.b}) > tolerance ? 1 : 0;
    }
    return count;
}

glm::vec4 Picture::mean(int x0, int y0, int x1, int y1) const {
    glm::dvec4 sum(0.0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) sum += glm::dvec4(at(x, y));
    // An empty rectangle divides by 1, so its mean is zero rather than NaN.
    const double count = std::max(1, (x1 - x0) * (y1 - y0));
    return glm::vec4(sum / count);
}

GLint textureSize(GLuint texture, GLenum which) {
    GLint value = 0;
    glGetTextureLevelParameteriv(texture, 0, which, &value);
    return value;
}

Picture readTexture(GLuint texture) {
    Picture picture{textureSize(texture, GL_TEXTURE_WIDTH), textureSize(texture, GL_TEXTURE_HEIGHT), {}};
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    // llvmpipe with rasterizer threads may hand back a render target's texture before the draws
    // queued into it have finished: after a frame whose last pass sampled it, the picture of the
    // frame before came back. Waiting for every queued draw first reads what was drawn.
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The byte size passed bounds what GL may write into pixels.
    glGetTextureImage(texture, 0, GL_RGBA, GL_FLOAT, static_cast<GLsizei>(picture.pixels.size() * sizeof(glm::vec4)),
                      picture.pixels.data());
    return picture;
}

Picture readPng(const std::string& path) {
    // Every decode sets the flip it needs.
    stbi_set_flip_vertically_on_load(true);
    int width = 0, height = 0, channels = 0;
    // Three channels are requested whatever the file holds, so alpha is set to 1 below.
    const std::unique_ptr<unsigned char, void (*)(void*)> rgb(stbi_load(path.c_str(), &width, &height, &channels, 3),
                                                              stbi_image_free);
    // A file that fails to decode gives an empty picture of width and height 0.
    if (!rgb) return {};
    Picture picture{width, height, {}};
    picture.pixels.reserve(static_cast<std::size_t>(width) * height);
    for (const unsigned char* p = rgb.get(); p != rgb.get() + 3 * width * height; p += 3)
        picture.pixels.push_back(glm::vec4(p[0], p[1], p[2], 255.0f) / 255.0f);
    return picture;
}

Picture readWindow(int width, int height) {
    Picture picture{width, height, std::vector<glm::vec4>(static_cast<size_t>(width) * height)};
    // Reading leaves the default framebuffer bound for reading and the pack alignment at 1.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_FLOAT, picture.pixels.data());
    return picture;
}

// Block edges come from integer division, so a and b may differ in size: width 64 in 3 columns
// gives 0..21, 21..42 and 42..64, and a block counts when the RGB distance between the two means
// exceeds tolerance.
int blocksUnlike(const Picture& a, const Picture& b, int columns, int rows, float tolerance) {
    int count = 0;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            const auto block = [&](const Picture& p) {
                return glm::vec3(p.mean(i * p.width / columns, j * p.height / rows, (i + 1) * p.width / columns,
                                        (j + 1) * p.height / rows));
            };
            count += glm::length(block(a) - block(b)) > tolerance;
        }
    return count;
}

unsigned char channelLevel(float value) {
    // NaN and infinities become full level 255; other values clamp to 0..1 and round, so 0.5 gives
    // 127.5 and then 128.
    const float v = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f;
    return static_cast<unsigned char>(std::lround(v * 255.0f));
}

bool writePng(const Picture& picture, const std::string& path, int compression) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::vector<unsigned char> rgb;
    rgb.reserve(static_cast<size_t>(picture.width) * picture.height * 3);
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            const glm::vec4 p = picture.at(x, y);
            for (int c = 0; c < 3; ++c) rgb.push_back(channelLevel(p[c]));
        }
    }
    // The level is a global in stb, so it holds for every later PNG write in the process.
    stbi_write_png_compression_level = compression;
    return stbi_write_png(path.c_str(), picture.width, picture.height, 3, rgb.data(), picture.width * 3) != 0;
}
