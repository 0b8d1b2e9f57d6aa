/*
 * Decodes images with stb_image, from loose files or from an offset in the decompressed pack, and
 * uploads them as 2D textures. Each load has two steps. A decode step builds a PendingTexture with
 * the pixels, optional precomputed mipmap levels, the flip flag and the text to print. A finish
 * step on the GL thread prints that text, restores the decoder's process-wide flip and creates the
 * texture. The one-call loaders run both steps in a row, and pack lookups search packTextureTable
 * by exact file name.
 */
#include "render/texture_loader.h"

#include <stb_image.h>

#include <cstdio>
#include <string>
#include <utility>

#include "assets/ordered_jobs.h"
#include "assets/pack_directory.h"
#include "assets/printable_text.h"
#include "render/mipmap_levels.h"
#include "assets/demo_state.h"

namespace {

struct FileCloser {
    // unique_ptr calls its deleter only for a non-null pointer, so fclose never gets a null file.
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
    // A grey file (1) is asked for as 3 and grey with alpha (2) as 4; RGB and RGBA stay 3 and 4.
    case DecodeChannels::ForUpload: return fileChannels == 1 ? 3 : fileChannels == 2 ? 4 : fileChannels;
    case DecodeChannels::RedOrColour: return fileChannels == 2 ? 4 : fileChannels;
    case DecodeChannels::Rgba: return 4;
    }
    return fileChannels;
}

// The decoder's flip is process-wide, and the GL thread's decodes (the skybox's too) rely on it.
// A worker thread sets its own thread's flip instead, so it never changes it under them.
void setDecoderFlip(bool flipY) {
    if (onWorkerThread()) {
        stbi_set_flip_vertically_on_load_thread(flipY);
    } else {
        stbi_set_flip_vertically_on_load(flipY);
    }
}

// Decodes the one image that starts at the file's current position.
DecodedImage decodeImage(std::FILE* file, DecodeChannels channels, bool flipY) {
    setDecoderFlip(flipY);
    DecodedImage image;
    int width = 0, height = 0, fileChannels = 0;
    // The info call reads the header and returns the stream to where it was, so the load below
    // starts at the same image; it yields the stored channel count that wantedChannels needs.
    if (!stbi_info_from_file(file, &width, &height, &fileChannels)) return image;
    int wanted = wantedChannels(channels, fileChannels);
    // Given a non-zero requested count the decoder converts to it, which is why nrChannels records
    // wanted rather than the file's count.
    image.data.reset(stbi_load_from_file(file, &width, &height, &fileChannels, wanted));
    if (image) {
        image.width = width;
        image.height = height;
        image.nrChannels = wanted;
    }
    return image;
}

// Failures are added to the report.
DecodedImage decodePackedImage(const std::string& packPath, const std::string& resname, long offset,
                               bool flipY, DecodeChannels channels, std::string& report) {
    File pack(std::fopen(packPath.c_str(), "rb"));
    if (!pack) {
        report += "could not open resource " + resname + "\n";
        return {};
    }
    DecodedImage image;
    // A failed seek leaves the image empty and is reported like a failed decode.
    if (std::fseek(pack.get(), offset, SEEK_SET) == 0) image = decodeImage(pack.get(), channels, flipY);
    if (!image) {
        // When the decoder gives no reason, the report says "no image there".
        const char* reason = stbi_failure_reason();
        report += "could not decode resource " + resname + " at offset " + std::to_string(offset) + ": " +
                  (reason ? reason : "no image there") + "\n";
    }
    return image;
}

DecodedImage decodeImageFile(const std::string& path, DecodeChannels channels, bool flipY, std::string& report) {
    File file(std::fopen(path.c_str(), "rb"));
    DecodedImage image;
    if (file) image = decodeImage(file.get(), channels, flipY);
    // A file that does not open gets the same report line as one that does not decode.
    if (!image) report += "could not decode image " + path + "\n";
    return image;
}

PendingTexture pendingWithFlip(bool flipY) {
    PendingTexture pending;
    pending.flipY = flipY;
    return pending;
}

// Prints the report and sets the process-wide flip as a decode on the GL thread would have left it.
void printReport(const PendingTexture& pending) {
    std::fputs(pending.report.c_str(), stdout);
    // A worker decode set only its own thread's flip, so here, on the GL thread, the process-wide
    // setting is brought to this texture's flip.
    stbi_set_flip_vertically_on_load(pending.flipY);
}

// The levels glGenerateMipmap would make, made here so the GL thread only uploads them.
void addMipmaps(PendingTexture& pending) {
    const DecodedImage& image = pending.image;
    // An image that failed to decode gets no levels.
    if (image) pending.mipmaps = mipmapLevels(image.data.get(), image.width, image.height, image.nrChannels);
}

PendingTexture decodePackedTexture(const std::string& packPath, const std::string& resname, bool flipY, bool mipmap) {
    PendingTexture pending = pendingWithFlip(flipY);
    int offset = findResourceOffset(resname);
    // A name missing from the table gives only a report line; finishing it prints that line and
    // returns 0.
    if (offset < 0) {
        pending.report = "### Resource " + resname + " not found\n";
        return pending;
    }
    pending.report = "## Loading resource: " + resname + ",offset: " + std::to_string(offset) + "\n";
    pending.image = decodePackedImage(packPath, resname, offset, flipY, DecodeChannels::ForUpload, pending.report);
    if (mipmap) addMipmaps(pending);
    return pending;
}

// The pending texture's mipmaps, when it has them, follow the filters.
GLuint createTexture(const PendingTexture& pending, bool clampToEdge, bool repeat) {
    const DecodedImage& image = pending.image;
    // No pixels means no texture object: 0 is returned and nothing is bound.
    if (!image) return 0;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows of RGB images are rarely a multiple of four bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The ForUpload and RedOrColour decodes deliver only 1, 3 or 4 channels; any other count would
    // be sent as GL_RGBA. The same enum is used as internal and pixel format.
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
    // Entry i of the list becomes GL level i + 1, level 0 being the image uploaded above.
    for (std::size_t level = 0; level < pending.mipmaps.size(); ++level) {
        const ImageLevel& mipmap = pending.mipmaps[level];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level + 1), format, mipmap.width, mipmap.height, 0, format,
                     GL_UNSIGNED_BYTE, mipmap.texels.data());
    }
    // The texture is left bound to GL_TEXTURE_2D on the active unit, and the unpack alignment
    // stays 1 for later uploads; finishModelTexture relies on that binding.
    return texture;
}

std::string fileNameOf(const std::string& path) {
    // Without a "/", find_last_of gives npos and npos + 1 wraps to 0, keeping the whole path;
    // "./textures/vhs_loading.png" gives "vhs_loading.png". Backslashes do not split.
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
    // Uses the caller's offset as is, without a table lookup, and writes no "## Loading" line.
    PendingTexture pending = pendingWithFlip(flipY);
    pending.image = decodePackedImage(packPath, resname, offset, flipY, DecodeChannels::ForUpload, pending.report);
    if (mipmap) addMipmaps(pending);
    printReport(pending);
    return createTexture(pending, clampToEdge, repeat);
}

// Both halves run on the calling thread, which therefore has to have the GL context current.
GLuint loadModelTexture(const std::string& path) { return finishModelTexture(decodeModelTexture(path)); }

// Model images are decoded with the flip on, as everything loaded during the loading screen.
PendingTexture decodeModelTexture(const std::string& path) {
    PendingTexture pending = pendingWithFlip(true);
    pending.report = printable(path) + "\n";  // the name comes from the model file
    pending.image = decodeImageFile(path, DecodeChannels::RedOrColour, true, pending.report);
    // Model textures are always mipmapped.
    addMipmaps(pending);
    return pending;
}

GLuint finishModelTexture(PendingTexture pending) {
    printReport(pending);
    const GLuint texture = createTexture(pending, false, true);
    // Acts on the texture createTexture left bound, switching minification to the uploaded mipmap
    // levels.
    if (texture != 0) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    return texture;
}

GLuint TextureLoader::loadTexture(std::string path, bool flipY, bool clampToEdge, bool repeat, bool mipmap) {
    return finishTexture(decodeTexture(std::move(path), flipY, mipmap), clampToEdge, repeat);
}

PendingTexture TextureLoader::decodeTexture(std::string path, bool flipY, bool mipmap) {
    // Pack mode drops the directories of path and reads the pack path set when the data pack was
    // unpacked.
    if (usePack) return decodePackedTexture(decompressedPackPath, fileNameOf(path), flipY, mipmap);
    PendingTexture pending = pendingWithFlip(flipY);
    pending.report = path + "\n";
    pending.image = decodeImageFile(path, DecodeChannels::ForUpload, flipY, pending.report);
    if (mipmap) addMipmaps(pending);
    return pending;
}

GLuint TextureLoader::finishTexture(PendingTexture pending, bool clampToEdge, bool repeat) {
    printReport(pending);
    return createTexture(pending, clampToEdge, repeat);
}

GLuint TextureLoader::loadTextureFromPack(std::string packPath, std::string resname, bool flipY,
                                          bool clampToEdge, bool repeat, bool mipmap) {
    return finishTexture(decodePackedTexture(packPath, resname, flipY, mipmap), clampToEdge, repeat);
}

DecodedImage TextureLoader::loadImageFromPack(std::string packPath, std::string resname, bool flipY) {
    int offset = findResourceOffset(resname);
    if (offset < 0) {
        // This miss is printed directly, not through printReport, so the process-wide flip is left
        // unchanged.
        std::printf("resource %s not found\n", resname.c_str());
        return {};
    }
    PendingTexture pending = pendingWithFlip(flipY);
    pending.report = "loading resource: " + resname + "offset: " + std::to_string(offset) + "\n";
    pending.image = decodePackedImage(packPath, resname, offset, flipY, DecodeChannels::AsStored, pending.report);
    printReport(pending);
    return std::move(pending.image);
}

std::vector<unsigned char> TextureLoader::loadImageBytes(std::string path, int* width, int* height) {
    PendingTexture pending;
    pending.image = decodeImageFile(path, DecodeChannels::Rgba, false, pending.report);
    // pending.flipY is false here, so this also turns the process-wide flip off.
    printReport(pending);
    const DecodedImage& image = pending.image;
    *width = image.width;
    *height = image.height;
    // Width and height are written before this check, so a failed decode leaves them 0.
    if (!image) return {};
    const unsigned char* bytes = image.data.get();
    // The product is formed in size_t from the first factor, so it does not overflow int; 1920 ×
    // 1080 gives 8,294,400 bytes.
    return std::vector<unsigned char>(bytes, bytes + static_cast<size_t>(image.width) * image.height * 4);
}
