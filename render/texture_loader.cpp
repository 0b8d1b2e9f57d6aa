#include "render/texture_loader.h"

#include <stb_image.h>

#include <cstdio>

#include "assets/pack_directory.h"
#include "assets/printable_text.h"
#include "assets/demo_state.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// How many channels the decoder is to deliver.
enum class DecodeChannels {
    AsStored,   // the file's own count
    ForUpload,  // grey widened to RGB and grey with alpha to RGBA: every upload is RGB or RGBA
    RedOrColour,  // grey kept as one red channel, grey with alpha widened to RGBA
    Rgba,
};

int wantedChannels(DecodeChannels channels, int fileChannels) {
    switch (channels) {
    case DecodeChannels::AsStored: return fileChannels;
    case DecodeChannels::ForUpload: return fileChannels == 1 ? 3 : fileChannels == 2 ? 4 : fileChannels;
    case DecodeChannels::RedOrColour: return fileChannels == 2 ? 4 : fileChannels;
    case DecodeChannels::Rgba: return 4;
    }
    return fileChannels;
}

// Decodes the one image that starts at the file's current position, under the decoder's
// current flip setting.
DecodedImage decodeImage(std::FILE* file, DecodeChannels channels) {
    DecodedImage image;
    int width = 0, height = 0, fileChannels = 0;
    if (!stbi_info_from_file(file, &width, &height, &fileChannels)) return image;
    int wanted = wantedChannels(channels, fileChannels);
    image.data.reset(stbi_load_from_file(file, &width, &height, &fileChannels, wanted));
    if (image) {
        image.width = width;
        image.height = height;
        image.nrChannels = wanted;
    }
    return image;
}

DecodedImage decodePackedImage(const std::string& packPath, const std::string& resname, long offset,
                               bool flipY, DecodeChannels channels) {
    stbi_set_flip_vertically_on_load(flipY);
    File pack(std::fopen(packPath.c_str(), "rb"));
    if (!pack) {
        std::printf("could not open resource %s\n", resname.c_str());
        return {};
    }
    DecodedImage image;
    if (std::fseek(pack.get(), offset, SEEK_SET) == 0) image = decodeImage(pack.get(), channels);
    if (!image) {
        const char* reason = stbi_failure_reason();
        std::printf("could not decode resource %s at offset %ld: %s\n", resname.c_str(), offset,
                    reason ? reason : "no image there");
    }
    return image;
}

DecodedImage decodeImageFile(const std::string& path, DecodeChannels channels) {
    File file(std::fopen(path.c_str(), "rb"));
    DecodedImage image;
    if (file) image = decodeImage(file.get(), channels);
    if (!image) std::printf("could not decode image %s\n", path.c_str());
    return image;
}

GLuint createTexture(const DecodedImage& image, bool clampToEdge, bool repeat, bool mipmap) {
    if (!image) return 0;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows of RGB images are rarely a multiple of four bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLenum format = image.nrChannels == 1 ? GL_RED : image.nrChannels == 3 ? GL_RGB : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, format, image.width, image.height, 0, format, GL_UNSIGNED_BYTE,
                 image.data.get());
    if (repeat || clampToEdge) {
        GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (mipmap) glGenerateMipmap(GL_TEXTURE_2D);
    return texture;
}

std::string fileNameOf(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

}  // namespace

void DecodedImage::Free::operator()(unsigned char* pixels) const {
    stbi_image_free(pixels);
}

int findResourceOffset(std::string name) {
    for (const PackEntry& entry : packTextureTable) {
        if (entry.name == name) return static_cast<int>(entry.offset);
    }
    return -1;
}

GLuint loadPackedTexture(const std::string& packPath, const std::string& resname, long offset, bool flipY,
                         bool clampToEdge, bool repeat, bool mipmap) {
    DecodedImage image = decodePackedImage(packPath, resname, offset, flipY, DecodeChannels::ForUpload);
    return createTexture(image, clampToEdge, repeat, mipmap);
}

GLuint loadModelTexture(const std::string& path) {
    std::printf("%s\n", printable(path).c_str());  // the file name comes from the model file
    stbi_set_flip_vertically_on_load(true);
    const GLuint texture = createTexture(decodeImageFile(path, DecodeChannels::RedOrColour), false, true, true);
    if (texture != 0) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    return texture;
}

GLuint TextureLoader::loadTexture(std::string path, bool flipY, bool clampToEdge, bool repeat, bool mipmap) {
    if (usePack) {
        return loadTextureFromPack(decompressedPackPath, fileNameOf(path), flipY, clampToEdge, repeat, mipmap);
    }
    std::printf("%s\n", path.c_str());
    stbi_set_flip_vertically_on_load(flipY);
    return createTexture(decodeImageFile(path, DecodeChannels::ForUpload), clampToEdge, repeat, mipmap);
}

GLuint TextureLoader::loadTextureFromPack(std::string packPath, std::string resname, bool flipY,
                                          bool clampToEdge, bool repeat, bool mipmap) {
    int offset = findResourceOffset(resname);
    if (offset < 0) {
        std::printf("### Resource %s not found\n", resname.c_str());
        return 0;
    }
    std::printf("## Loading resource: %s,offset: %d\n", resname.c_str(), offset);
    return loadPackedTexture(packPath, resname, offset, flipY, clampToEdge, repeat, mipmap);
}

DecodedImage TextureLoader::loadImageFromPack(std::string packPath, std::string resname, bool flipY) {
    int offset = findResourceOffset(resname);
    if (offset < 0) {
        std::printf("resource %s not found\n", resname.c_str());
        return {};
    }
    std::printf("loading resource: %soffset: %d\n", resname.c_str(), offset);
    return decodePackedImage(packPath, resname, offset, flipY, DecodeChannels::AsStored);
}

std::vector<unsigned char> TextureLoader::loadImageBytes(std::string path, int* width, int* height) {
    stbi_set_flip_vertically_on_load(false);
    DecodedImage image = decodeImageFile(path, DecodeChannels::Rgba);
    *width = image.width;
    *height = image.height;
    if (!image) return {};
    const unsigned char* bytes = image.data.get();
    return std::vector<unsigned char>(bytes, bytes + static_cast<size_t>(image.width) * image.height * 4);
}
