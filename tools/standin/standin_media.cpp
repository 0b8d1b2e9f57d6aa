#include "standin_media.h"

#include "fbx_model.h"
#include "image_file.h"
#include "m4a_writer.h"
#include "music.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

bool hasExtension(const std::string& name, const std::string& extension) {
    // extension() keeps the leading dot, so callers pass ".png" and not "png".
    return std::filesystem::path(name).extension() == extension;
}

std::vector<std::string> filesInFolder(const std::vector<ManifestRow>& rows, const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& row : rows)
        if (!row.isTexture && row.dir == folder)
            names.push_back(row.name);
    return names;
}

Bytes readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    // The empty braces build the end-of-stream iterator, so the whole file is read as raw bytes.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Removes the encoder's scratch file however the encoding ends.
class ScratchFile {
public:
    explicit ScratchFile(std::filesystem::path path) : path_(std::move(path)) {}
    ~ScratchFile() {
        std::error_code ignored;
        // The error_code overload keeps the destructor from throwing, and a file that was never
        // written is ignored.
        std::filesystem::remove(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

Bytes makeMusic(const ManifestRow& row, double seconds, const std::filesystem::path& scratchPath) {
    Bytes encoded;
    {
        const ScratchFile scratch(scratchPath);
        writeAacM4a(synthesizeMusic(seconds), scratch.path());
        encoded = readFile(scratch.path());
    }
    // An empty result means these encoded bytes cannot be brought to exactly row.size, and the
    // message suggests another music length.
    auto padded = padMp4(encoded, row.size);
    if (!padded)
        throw std::runtime_error(row.name + ": " + std::to_string(seconds) + " s of music encode to " +
                                 std::to_string(encoded.size()) + " bytes, which cannot be padded to the " +
                                 std::to_string(row.size) + " bytes the manifest gives; choose other --music-seconds");
    return std::move(*padded);
}

} // namespace

Bytes makeStandinFile(const ManifestRow& row, const std::vector<ManifestRow>& rows, double musicSeconds,
                      const std::filesystem::path& scratch) {
    // Only these extensions have makers.
    if (hasExtension(row.name, ".png") || hasExtension(row.name, ".jpg"))
        return makeStandinImage(row);
    if (hasExtension(row.name, ".fbx"))
        return makeStandinModel(row, filesInFolder(rows, row.dir));
    if (hasExtension(row.name, ".m4a"))
        return makeMusic(row, musicSeconds, scratch);
    throw std::runtime_error(row.name + ": no stand-in for this kind of file");
}
