#pragma once
// Stand-in source files for a pack built from a manifest: every file has its manifest size and a
// compressible pattern of its own, so a file taken from the wrong offset shows.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/pack/pack_builder.h"

inline std::string fillerBytes(std::size_t rowIndex, std::uint32_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + (rowIndex * 7 + i / 64) % 26);
    return bytes;
}

// The decompressed pack the rows make.
inline std::string fillerPackContents(const std::vector<ManifestRow>& rows) {
    std::string contents;
    for (std::size_t i = 0; i < rows.size(); ++i) contents += fillerBytes(i, rows[i].size);
    return contents;
}

inline void writeFillerSources(const std::vector<ManifestRow>& rows, const std::filesystem::path& sourceRoot) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::filesystem::path path = packSourcePath(rows[i], sourceRoot);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << fillerBytes(i, rows[i].size);
    }
}
