/*
 * Checks a snappy block before trusting it: the length in its header must match the directory,
 * then the whole block must validate, and only then is memory allocated and the block
 * decompressed.
 */
#include "assets/pack_block.h"

#include <snappy-c.h>

std::string decompressPackBlock(std::span<const char> packed, std::uint64_t unpackedSize, FileBytes& unpacked) {
    std::size_t length = 0;
    if (snappy_uncompressed_length(packed.data(), packed.size(), &length) != SNAPPY_OK) {
        return "is damaged: it is not a snappy block";
    }
    // Comparing the header's length first means a block that claims a huge size is refused before
    // anything is allocated.
    if (length != unpackedSize) {
        return "is damaged: it holds " + std::to_string(length) + " bytes, the pack directory " +
               std::to_string(unpackedSize);
    }
    if (snappy_validate_compressed_buffer(packed.data(), packed.size()) != SNAPPY_OK) {
        return "is damaged: it is not a valid snappy block";
    }
    if (!unpacked.allocate(length)) return "needs more memory than there is (" + std::to_string(length) + " bytes)";
    if (snappy_uncompress(packed.data(), packed.size(), unpacked.data.get(), &length) != SNAPPY_OK ||
        length != unpackedSize) {
        return "is damaged: snappy could not decompress it";
    }
    return "";
}

const PackEntry* entryBeyondPack(std::span<const PackEntry> files, std::uint64_t packSize) {
    for (const PackEntry& entry : files) {
        // Added in 64 bits so the sum cannot wrap: offset 4294967295 plus size 2 would come to 1
        // in 32 bits.
        if (std::uint64_t{entry.offset} + entry.size > packSize) return &entry;
    }
    return nullptr;
}
