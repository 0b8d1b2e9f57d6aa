// Arbitrary bytes as a data pack: the snappy block checks and the directory check must let
// through only what can be decompressed to the size the directory expects and cut into its rows
// without reading past the decompressed bytes.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "assets/pack_block.h"

namespace {

void require(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

// The directory comes from the end of the input (a size it expects and up to eight rows), the
// snappy block is the rest.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::uint64_t unpackedSize = input.ConsumeIntegralInRange<std::uint32_t>(0, 1u << 20);
    std::vector<PackEntry> rows(input.ConsumeIntegralInRange<std::size_t>(0, 8));
    for (PackEntry& row : rows) {
        row.offset = input.ConsumeIntegral<std::uint32_t>();
        row.size = input.ConsumeIntegralInRange<std::uint32_t>(0, 1u << 21);
    }
    const std::vector<char> block = input.ConsumeRemainingBytes<char>();

    FileBytes unpacked;
    if (!decompressPackBlock(block, unpackedSize, unpacked).empty()) return 0;
    require(unpacked.size == unpackedSize);
    if (entryBeyondPack(rows, unpacked.size) != nullptr) return 0;
    for (const PackEntry& row : rows) {
        const std::span<const char> file = unpacked.view().subspan(row.offset, row.size);
        const std::string extracted(file.begin(), file.end());
        require(extracted.size() == row.size);
    }
    return 0;
}
