#include "sync/sync_player.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "assets/regular_file.h"
#include "sync/track_keys.h"

struct sync_track {
    std::string name;
    std::vector<TrackKey> keys;
};

struct sync_device {
    std::string base;
    std::vector<std::unique_ptr<sync_track>> tracks;
    bool folderLookedAt = false;
};

namespace {

constexpr std::size_t maxPathLength = 259;
// Far more keys than the song has rows: anything larger is not a track file.
constexpr std::uint64_t maxTrackFileBytes = 16u << 20;

bool staysInName(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '/' || c == '_';
}

std::string trackFilePath(const sync_device& device, const std::string& name) {
    std::string path = device.base + "_" + encodeSyncName(name) + ".track";
    if (path.size() > maxPathLength) path.resize(maxPathLength);
    return path;
}

// The folder of the track files: the base up to its last "/", none without one.
std::string trackFolder(const sync_device& device) {
    const std::size_t slash = device.base.rfind('/');
    return slash == std::string::npos ? std::string() : device.base.substr(0, slash);
}

// At the first missing file: without the folder every track will be missing, which one line says
// before the line of each file.
void reportMissingFolderOnce(sync_device& device) {
    if (device.folderLookedAt) return;
    device.folderLookedAt = true;
    const std::string folder = trackFolder(device);
    struct stat status;
    if (!folder.empty() && (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)))
        std::fprintf(stderr, "Missing track folder: %s\n", folder.c_str());
}

// Reads the keys of one file. The player's own log lines go to standard output; anything wrong
// with the file goes to standard error, so a broken install is visible without changing the log.
// A file that cannot be read counts as missing: the track has no keys.
void readTrackFile(sync_device& device, sync_track& track, const std::string& path) {
    const FileRead read = readRegularFile(path, maxTrackFileBytes);
    if (read.absent) {
        reportMissingFolderOnce(device);
        std::fprintf(stderr, "Missing track file: %s\n", path.c_str());
        return;
    }
    if (!read.problem.empty()) {
        std::fprintf(stderr, "Cannot read track file %s: %s\n", path.c_str(), read.problem.c_str());
        return;
    }
    TrackFileContents contents = parseTrackFile(read.bytes.unsignedView());
    std::printf("reading track: %s\n", path.c_str());
    std::printf("keys: %d\n\n", static_cast<int>(contents.keys.size()));
    if (contents.damaged)
        std::fprintf(stderr, "Damaged track file %s: kept its %zu complete keys\n", path.c_str(),
                     contents.keys.size());
    if (putKeysInRowOrder(contents.keys))
        std::fprintf(stderr, "Track file %s has keys out of row order or repeated rows: sorted by row, "
                             "the last key of a repeated row kept\n", path.c_str());
    track.keys = std::move(contents.keys);
}

}  // namespace

std::string encodeSyncName(std::string_view name) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (unsigned char c : name) {
        if (staysInName(c)) {
            encoded.push_back(static_cast<char>(c));
        } else {
            encoded.push_back('-');
            encoded.push_back(hex[c >> 4]);
            encoded.push_back(hex[c & 0xF]);
        }
    }
    if (encoded.size() > maxPathLength) encoded.resize(maxPathLength);
    return encoded;
}

sync_device* sync_create_device(const char* base) {
    std::printf("## sync_create_device\n");
    if (base == nullptr || base[0] == '/') return nullptr;
    try {
        auto* device = new sync_device{encodeSyncName(base), {}};
        std::printf("Device created ok\n");
        return device;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

const sync_track* sync_get_track(sync_device* device, const char* name) {
    if (device == nullptr || name == nullptr) return nullptr;
    std::printf("sync_get_track:%s\n", name);
    for (const auto& track : device->tracks) {
        if (track->name == name) {
            std::printf("track found: %s\n", name);
            return track.get();
        }
    }
    try {
        auto track = std::make_unique<sync_track>(sync_track{name, {}});
        std::printf("read track data\n");
        readTrackFile(*device, *track, trackFilePath(*device, track->name));
        device->tracks.push_back(std::move(track));
        return device->tracks.back().get();
    } catch (const std::bad_alloc&) {
        std::printf("Could not create track\n");
        return nullptr;
    }
}

double sync_track_value(const sync_track* track, double row) {
    return track == nullptr ? 0.0 : trackValueAt(track->keys, row);
}

void sync_free_device(sync_device* device) {
    delete device;
}
