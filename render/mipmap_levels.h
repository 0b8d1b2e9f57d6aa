#pragma once
// The mipmap levels of an 8-bit image, made on the CPU (on any thread) as llvmpipe's
// glGenerateMipmap makes them on the GL thread, where they cost most of the model loading: each
// level from the one above, one bilinear tap at the centre of every new texel, clamped to the
// edge. Where a side halves exactly that is the mean of two texels.
#include <vector>

struct ImageLevel {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> texels;  // channels bytes per texel, rows one after another
};

// Levels 1 down to 1 x 1 of an image with channels bytes per texel; none for a 1 x 1 image.
std::vector<ImageLevel> mipmapLevels(const unsigned char* texels, int width, int height, int channels);
