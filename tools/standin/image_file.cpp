#include "image_file.h"

#include "picture.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>

#include <stb_image_write.h>

// libstb exports the in-memory PNG encoder, but the header declares it only for the
// translation unit that holds the implementation.
extern "C" unsigned char* stbi_write_png_to_mem(const unsigned char* pixels, int strideBytes, int x, int y, int n,
                                                int* outLength);

namespace {

struct Size {
    int width, height;
};

// The first size tried; smaller ones follow when the encoded picture is too big.
Size startSize(const ManifestRow& row, ImageStyle style) {
    switch (style) {
    case ImageStyle::Empty: return {4, 4};
    case ImageStyle::Noise:
    case ImageStyle::Fbm: return {256, 256};
    case ImageStyle::PointCloud: return {160, 90};
    default: break;
    }
    if (row.name == "vhs_loading.png" || row.name == "QM_LOGO_PRESENTS_1920.png")
        return {1920, 1080};
    // Textures decoded from the pack are mostly full-screen layers; model maps are square.
    return row.isTexture ? Size{1024, 576} : Size{512, 512};
}

Bytes encodePng(const Picture& p) {
    int length = 0;
    // The encoder hands back malloc'ed memory.
    std::unique_ptr<unsigned char, decltype(&std::free)> png(
        stbi_write_png_to_mem(p.pixels.data(), p.width * p.channels, p.width, p.height, p.channels, &length), &std::free);
    if (!png)
        throw std::runtime_error("PNG encoder failed");
    return Bytes(png.get(), png.get() + length);
}

Bytes encodeJpeg(const Picture& p) {
    Bytes bytes;
    auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<Bytes*>(context);
        const auto* begin = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), begin, begin + size);
    };
    if (!stbi_write_jpg_to_func(append, &bytes, p.width, p.height, p.channels, p.pixels.data(), 90))
        throw std::runtime_error("JPEG encoder failed");
    return bytes;
}

bool isJpeg(const std::string& name) {
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".jpg") == 0;
}

} // namespace

Bytes makeStandinImage(const ManifestRow& row) {
    const auto style = imageStyleFor(row.name);
    const bool jpeg = isJpeg(row.name);
    for (Size size = startSize(row, style); size.width >= 4 && size.height >= 1;
         size = {size.width / 2 / 4 * 4, size.height / 2}) {
        const Picture picture = paintPicture(row.name, style, size.width, size.height);
        auto padded = jpeg ? padJpeg(encodeJpeg(picture), row.size) : padPng(encodePng(picture), row.size);
        if (padded)
            return std::move(*padded);
    }
    throw std::runtime_error(row.name + ": no picture fits in " + std::to_string(row.size) + " bytes");
}
