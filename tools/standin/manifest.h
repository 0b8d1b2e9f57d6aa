#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// One packed file as the pack manifest lists it.
struct ManifestRow {
    bool isTexture = false; // "texture" table, else "file" table
    std::string folder;     // empty for none
    std::string name;
    std::uint64_t size = 0;
};

// Reads the tab-separated manifest; '#' lines are comments. Throws std::runtime_error
// naming the line on any malformed row.
std::vector<ManifestRow> readManifest(const std::filesystem::path& path);

// Where the generator writes a row below the output root: texture/<name> or files/<folder>/<name>.
std::filesystem::path standinPath(const std::filesystem::path& root, const ManifestRow& row);
