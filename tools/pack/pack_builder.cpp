/*
 * Reads each manifest row's file in order into one buffer, compresses the whole buffer as a single
 * snappy block and writes it to the out path. appendSource checks each file's size before reading
 * it, so the files sit at the offsets layoutOf gives them. buildPack stops at the first problem,
 * and writePack deletes a pack whose writing failed.
 */
#include "tools/pack/pack_builder.h"

#include <snappy-c.h>

#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {
// Appends the row's file to the pack contents; returns "" or the problem.
std::string appendSource(const ManifestRow& row, const fs::path& sourceRoot, std::string& contents) {
    fs::path source = packSourcePath(row, sourceRoot);
    std::error_code error;
    std::uintmax_t size = fs::file_size(source, error);
    if (error) return source.string() + ": " + error.message();
    // A source whose size differs from the manifest's would shift every later file's offset, so it
    // stops the build.
    if (size != row.size) {
        return source.string() + " is " + std::to_string(size) + " bytes, the manifest says " +
               std::to_string(row.size);
    }
    std::ifstream in(source, std::ios::binary);
    std::size_t start = contents.size();
    // Grows the buffer by the expected size and reads straight into the new end.
    contents.resize(start + row.size);
    if (!in.read(contents.data() + start, row.size)) return source.string() + ": short read";
    return "";
}

std::string writePack(const std::string& compressed, const fs::path& outPack) {
    std::ofstream out(outPack, std::ios::binary | std::ios::trunc);
    out.write(compressed.data(), static_cast<std::streamsize>(compressed.size()));
    out.close();
    // close flushes the stream, so a write error held in its buffer shows here.
    if (out) return "";
    std::error_code ignored;
    fs::remove(outPack, ignored);
    return "cannot write " + outPack.string();
}
}  // namespace

fs::path packSourcePath(const ManifestRow& row, const fs::path& sourceRoot) {
    return row.isTexture ? sourceRoot / "texture" / row.name : sourceRoot / "files" / row.dir / row.name;
}

std::string buildPack(const std::vector<ManifestRow>& rows, const fs::path& sourceRoot, const fs::path& outPack) {
    std::string contents;
    for (const ManifestRow& row : rows) {
        if (std::string problem = appendSource(row, sourceRoot, contents); !problem.empty()) return problem;
    }
    // This is snappy's worst case; snappy_compress overwrites compressedLength with the real
    // length, and the string is trimmed to it below.
    std::size_t compressedLength = snappy_max_compressed_length(contents.size());
    std::string compressed(compressedLength, '\0');
    if (snappy_compress(contents.data(), contents.size(), compressed.data(), &compressedLength) != SNAPPY_OK) {
        return "snappy could not compress the pack";
    }
    compressed.resize(compressedLength);
    return writePack(compressed, outPack);
}
