#pragma once
// The GLSL files of this folder as the build embeds them, byte for byte (generated source).
#include <cstddef>
#include <span>

struct EmbeddedShaderSource {
    const char* key;
    const unsigned char* bytes;
    std::size_t size;
};

std::span<const EmbeddedShaderSource> embeddedShaderSources();
