#pragma once
// Turns image assets into GL textures or pixels in memory. In pack mode an image is found by
// its file name in the packed-texture directory and decoded in place from the decompressed pack.
#include <GL/glew.h>

#include <memory>
#include <string>
#include <vector>

#include "render/mipmap_levels.h"

// Offset of the packed texture whose file name equals name exactly, or -1.
int findResourceOffset(std::string name);

// Pixels as the decoder returned them, released with the decoder's own free function.
struct DecodedImage {
    struct Free {
        void operator()(unsigned char* pixels) const;
    };
    std::unique_ptr<unsigned char, Free> data;
    int width = 0;
    int height = 0;
    int nrChannels = 0;  // bytes per pixel in data

    explicit operator bool() const { return data != nullptr; }
};

// An image decoded off the GL thread, with the lines its loading prints: the GL thread prints
// them and uploads the image (finishTexture, finishModelTexture), in loading order. A mipmapped
// one brings its levels 1 and on, made as glGenerateMipmap makes them.
struct PendingTexture {
    std::string report;
    DecodedImage image;
    std::vector<ImageLevel> mipmaps;
    bool flipY = false;
};

// Decodes the image at offset in the pack file into a new 2D texture with the load flags
// (see TextureLoader::loadTexture). 0 when the pack does not open or the image does not decode;
// both are reported on standard output.
GLuint loadPackedTexture(const std::string& packPath, const std::string& resname, long offset, bool flipY,
                         bool clampToEdge, bool repeat, bool mipmap);

// A model's image file, named on standard output and decoded with the flip on: one channel
// uploads as red (GL_RED), grey with alpha widened to RGBA, the rest as stored; repeating,
// mipmapped, minified with GL_LINEAR_MIPMAP_LINEAR. 0 when it does not decode.
GLuint loadModelTexture(const std::string& path);
// Its two halves: the decoding, on any thread, and the report and upload on the GL thread.
PendingTexture decodeModelTexture(const std::string& path);
GLuint finishModelTexture(PendingTexture pending);

class TextureLoader {
public:
    explicit TextureLoader(bool usePack) : usePack(usePack) {}

    // Pack mode looks the file name after the last "/" up in the pack; file mode reads the path.
    // Grey images load as GL_RGB, grey with alpha as GL_RGBA, the rest as stored. Wrap: repeat
    // wins over clampToEdge, neither keeps GL's default; filters GL_LINEAR, also with mipmaps.
    // 0 when the image is not found, does not open or does not decode.
    GLuint loadTexture(std::string path, bool flipY, bool clampToEdge, bool repeat, bool mipmap);
    // Its two halves: the decoding, on any thread, and the report and upload on the GL thread.
    PendingTexture decodeTexture(std::string path, bool flipY, bool mipmap);
    GLuint finishTexture(PendingTexture pending, bool clampToEdge, bool repeat);
    GLuint loadTextureFromPack(std::string packPath, std::string resname, bool flipY, bool clampToEdge,
                               bool repeat, bool mipmap);
    // The packed image with the file's own channel count; empty when it cannot be had.
    DecodedImage loadImageFromPack(std::string packPath, std::string resname, bool flipY);
    // RGBA bytes of a plain image file, unflipped, row by row from the top: pixel (x, y) is
    // element y * width + x. Width and height are 0 and the list empty when it does not decode.
    std::vector<unsigned char> loadImageBytes(std::string path, int* width, int* height);

private:
    bool usePack;
};
