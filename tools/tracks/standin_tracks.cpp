#include "tools/tracks/standin_tracks.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "sync/sync_tracks.h"

namespace {

int rowAt(double seconds) {
    return static_cast<int>(std::lround(seconds * rowsPerSecond));
}

TrackMove moveOf(const std::string& track, const ScriptedPart& part) {
    for (const TrackMove& move : part.moves)
        if (track == move.track) return move;
    for (const RestingValue& resting : restingValues())
        if (track == resting.track) return {resting.track, resting.value, resting.value};
    return {nullptr, 0, 0};
}

bool isSyncTrack(const char* name) {
    for (int i = 0; i < syncTrackCount; ++i)
        if (std::string(name) == syncTrackName(i)) return true;
    return false;
}

// A misspelt track name in the script would silently key nothing.
bool scriptNamesKnownTracks() {
    bool known = true;
    auto check = [&](const char* name) {
        if (isSyncTrack(name)) return;
        std::fprintf(stderr, "The show script names an unknown track: %s\n", name);
        known = false;
    };
    for (const RestingValue& resting : restingValues()) check(resting.track);
    for (const ScriptedPart& part : standinShow())
        for (const TrackMove& move : part.moves) check(move.track);
    return known;
}

// The song divided among the parts in proportion to each part's length by `lengthOf`.
template <class LengthOf>
std::optional<std::vector<PartRows>> layOut(const std::vector<ScriptedPart>& parts, double songSeconds,
                                            LengthOf lengthOf) {
    double total = 0;
    for (const ScriptedPart& part : parts) total += lengthOf(part);
    std::vector<PartRows> rows;
    double before = 0;
    for (const ScriptedPart& part : parts) {
        const int first = rowAt(songSeconds * before / total);
        before += lengthOf(part);
        const int end = rowAt(songSeconds * before / total);
        if (end - first < 2) return std::nullopt;
        rows.push_back({first, end});
    }
    return rows;
}

}  // namespace

std::optional<std::vector<PartRows>> layOutParts(const std::vector<ScriptedPart>& parts, double songSeconds) {
    return layOut(parts, songSeconds, [](const ScriptedPart& part) { return part.share; });
}

double fullLengthSeconds(const std::vector<ScriptedPart>& parts) {
    double seconds = 0;
    for (const ScriptedPart& part : parts) seconds += part.seconds;
    return seconds;
}

std::vector<PartRows> layOutFullLength(const std::vector<ScriptedPart>& parts) {
    return *layOut(parts, fullLengthSeconds(parts), [](const ScriptedPart& part) { return part.seconds; });
}

std::vector<TrackKey> standinKeys(const std::string& track, const std::vector<ScriptedPart>& parts,
                                  const std::vector<PartRows>& rows) {
    std::vector<TrackKey> keys;
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const int first = rows[p].first;
        const int last = rows[p].end - 1;
        TrackMove move = moveOf(track, parts[p]);
        if (track == "time:active_part") move = {nullptr, static_cast<float>(p), static_cast<float>(p)};
        if (track == "time:current_part_time")
            move = {nullptr, 0.0f, static_cast<float>((last - first) / rowsPerSecond)};
        if (move.from == move.to) {
            keys.push_back({first, move.from, keyStep});
            continue;
        }
        const int rise = first + static_cast<int>(std::lround(move.start * (last - first)));
        const int settle = first + static_cast<int>(std::lround(move.end * (last - first)));
        if (rise > first) keys.push_back({first, move.from, keyStep});
        keys.push_back({rise, move.from, keyLinear});
        keys.push_back({settle, move.to, keyStep});
    }
    return keys;
}

bool writeStandinTracks(const std::filesystem::path& outDir, const std::vector<PartRows>& rows) {
    if (!scriptNamesKnownTracks()) return false;
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    if (error) {
        std::fprintf(stderr, "Cannot create %s: %s\n", outDir.c_str(), error.message().c_str());
        return false;
    }
    for (int i = 0; i < syncTrackCount; ++i) {
        const std::string name = syncTrackName(i);
        const std::string bytes = serializeTrackFile(standinKeys(name, standinShow(), rows));
        const std::filesystem::path path = outDir / ("sync_" + encodeSyncName(name) + ".track");
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !file.flush()) {
            std::fprintf(stderr, "Cannot write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}
