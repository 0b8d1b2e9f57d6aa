#pragma once
// Where every packed file lies in the decompressed data pack. The tables are generated from
// assets/pack_manifest.tsv, the same manifest the pack is built from, so the two always agree.
#include <array>
#include <cstdint>
#include <string>

struct PackEntry {
    std::uint32_t offset;  // in the decompressed pack
    std::uint32_t size;
    std::string dir;       // sub-folder of the extraction folder; "" for textures
    std::string name;      // lookup key, compared case-sensitively
};

// Images decoded straight out of the decompressed pack, found by name.
extern const std::array<PackEntry, 78> packTextureTable;
// Files copied out of the decompressed pack into the extraction folder.
extern const std::array<PackEntry, 99> packFileTable;
