#pragma once
// The data pack manifest: one row per packed file in pack order, texture rows before file rows.
// The pack builder and the generated pack directory both come from it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/pack_directory.h"

struct ManifestRow {
    bool isTexture;
    std::string dir;  // "" for texture rows
    std::string name;
    std::uint32_t size;
};

struct Manifest {
    std::vector<ManifestRow> rows;
    std::string error;  // empty when the manifest is usable
};

// Reads and checks a manifest: four tab-separated columns (table, folder or "-", name, size),
// "#" lines are comments. Names must be usable as single path components and the pack must fit
// 32-bit offsets.
Manifest readManifest(const std::filesystem::path& path);

// The pack directory of the rows: offsets are the running sum of the sizes in pack order.
struct PackLayout {
    std::vector<PackEntry> textures;
    std::vector<PackEntry> files;
};
PackLayout layoutOf(const std::vector<ManifestRow>& rows);
