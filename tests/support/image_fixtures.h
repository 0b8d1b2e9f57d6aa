#pragma once
// Small encoded images and pack files for the texture tests, written to a private temporary
// folder that is removed again.
#include <stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

inline void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<Bytes*>(context);
    auto* bytes = static_cast<unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// pixels: rows top to bottom, channels bytes per pixel.
inline Bytes encodePng(int width, int height, int channels, const Bytes& pixels) {
    Bytes out;
    stbi_write_png_to_func(appendBytes, &out, width, height, channels, pixels.data(), width * channels);
    return out;
}

// Run-length encoded, as stb writes it; 1 (grey) to 4 (RGBA) channels.
inline Bytes encodeTga(int width, int height, int channels, const Bytes& pixels) {
    Bytes out;
    stbi_write_tga_to_func(appendBytes, &out, width, height, channels, pixels.data());
    return out;
}

inline Bytes encodeJpeg(int width, int height, int channels, const Bytes& pixels) {
    Bytes out;
    stbi_write_jpg_to_func(appendBytes, &out, width, height, channels, pixels.data(), 100);
    return out;
}

// One pixel value repeated over the whole image.
inline Bytes filled(int width, int height, const Bytes& pixel) {
    Bytes out;
    for (int i = 0; i < width * height; ++i) out.insert(out.end(), pixel.begin(), pixel.end());
    return out;
}



// Writes bytes at offset into the file, creating it; the gap before stays a hole.
inline void writeAt(const std::string& path, long offset, const Bytes& bytes) {
    std::FILE* file = std::fopen(path.c_str(), std::filesystem::exists(path) ? "r+b" : "w+b");
    std::fseek(file, offset, SEEK_SET);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

inline Bytes readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& path, const Bytes& bytes) {
    std::filesystem::remove(path);
    writeAt(path, 0, bytes);
}
