#pragma once
// A picture read back from a texture or the window as floats, and its PNG for a person to look at.
#include <GL/glew.h>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

// A texture's pixels, bottom row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<glm::vec4> pixels;
    glm::vec4 at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    // No channel of any pixel is NaN or infinite.
    bool allFinite() const;
    // How many pixels differ from the colour by more than the tolerance in some channel of r, g, b.
    int pixelsUnlike(glm::vec4 colour, float tolerance = 0.02f) const;
    // How many pixels differ from the same pixel of another picture of this size, in the same way.
    int pixelsUnlike(const Picture& other, float tolerance = 0.02f) const;
    // The mean colour of the rectangle [x0, x1) x [y0, y1).
    glm::vec4 mean(int x0, int y0, int x1, int y1) const;
    glm::vec4 mean() const { return mean(0, 0, width, height); }
};

// Of a grid of columns x rows blocks laid over both pictures (of any sizes), how many differ in
// their mean colour (r, g, b) by more than the tolerance: the window against the render-size
// picture it shows, say, where single pixels do not line up.
int blocksUnlike(const Picture& a, const Picture& b, int columns = 16, int rows = 9, float tolerance = 0.03f);

GLint textureSize(GLuint texture, GLenum which);
Picture readTexture(GLuint texture);
// An image file, bottom row first as GL reads pictures back; empty when it cannot be read.
Picture readPng(const std::string& path);
// The default framebuffer's back buffer.
Picture readWindow(int width, int height);

// The channel in 256 levels, as the PNG holds it: clamped to [0, 1], not finite as 1.
unsigned char channelLevel(float value);
// Compression levels of the PNG writer: pictures kept in the repository are written small,
// pictures of a test run fast.
constexpr int keptPngCompression = 8;
constexpr int quickPngCompression = 1;
// Writes the picture as an 8-bit RGB PNG, top row first, making its folder. False on failure.
bool writePng(const Picture& picture, const std::string& path, int compression = keptPngCompression);
