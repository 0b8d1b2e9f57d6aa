/*
 * Creates a cube-map texture and fills up to six faces, each decoded from the pack or from a file
 * and repacked to three bytes per pixel before upload. A face that fails to decode is reported and
 * skipped, so that face gets no image. Sampling is set once for the texture after all faces are
 * done.
 */
#include "scenes/unused/rgb_cube_map.h"

#include <stb_image.h>

#include <algorithm>
#include <cstddef>
#include <iostream>

#include "assets/demo_state.h"
#include "render/texture_loader.h"
#include "scenes/base/skybox.h"

namespace {
constexpr std::size_t cubeFaces = 6;

// From the pack the face is found by its file name; either way with the image's own channels.
DecodedImage decodeFace(const std::string& path, CubeFaceSource source) {
    // The pack is used only when the caller asks for it and the show runs from the pack. The name
    // is the text after the last slash, or the whole path when it has no slash, since npos + 1
    // wraps to 0.
    if (source == CubeFaceSource::packInPackMode && usePackedResources) {
        TextureLoader loader(usePackedResources);
        return loader.loadImageFromPack(decompressedPackPath, path.substr(path.find_last_of('/') + 1), false);
    }
    // No flip, so rows are uploaded in the order the file stores them.
    stbi_set_flip_vertically_on_load(false);
    DecodedImage image;
    image.data.reset(stbi_load(path.c_str(), &image.width, &image.height, &image.nrChannels, 0));
    return image;
}

// Three bytes a pixel, so that the upload reads no more than the decoder returned.
std::vector<unsigned char> rgbPixels(const DecodedImage& image) {
    const auto pixels = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    const auto channels = static_cast<std::size_t>(image.nrChannels);
    std::vector<unsigned char> rgb(pixels * 3);
    for (std::size_t p = 0; p < pixels; ++p)
        for (std::size_t c = 0; c < 3; ++c) rgb[p * 3 + c] = image.data.get()[p * channels + (channels < 3 ? 0 : c)];
    return rgb;
}

void uploadFace(std::size_t face, const DecodedImage& image) {
    const std::vector<unsigned char> rgb = rgbPixels(image);
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    // Alignment 1 is set because a row of 3 * width bytes need not be a multiple of 4 (width 5
    // gives 15); the former value is restored afterwards.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face), 0, GL_RGB, image.width, image.height, 0,
                 GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}
}  // namespace

GLuint loadRgbCubemap(const std::vector<std::string>& faces, CubeFaceSource source) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_CUBE_MAP, texture);
    for (std::size_t i = 0; i < std::min(faces.size(), cubeFaces); ++i) {
        const DecodedImage image = decodeFace(faces[i], source);
        if (image)
            uploadFace(i, image);
        else
            std::cout << "Cubemap texture failed to load at path: " << faces[i] << std::endl;
    }
    setSkyCubeMapSampling();
    return texture;
}
