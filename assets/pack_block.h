#pragma once
// The checks between a data pack's bytes and what is taken from them, on bytes in memory: the
// pack reader relies on them, and its fuzz target drives them directly.
#include <cstdint>
#include <span>
#include <string>

#include "assets/pack_directory.h"
#include "assets/regular_file.h"

// Decompresses a raw snappy block that must hold exactly unpackedSize bytes. Returns "" or the
// rest of a sentence about the pack ("is damaged: ..."); unpacked is only to be used after "".
std::string decompressPackBlock(std::span<const char> packed, std::uint64_t unpackedSize, FileBytes& unpacked);

// The first row that does not lie wholly inside a decompressed pack of packSize bytes, or null.
const PackEntry* entryBeyondPack(std::span<const PackEntry> files, std::uint64_t packSize);
