/*
 * Turns the show script into keyed track files. layOut cuts the song into one row range per part.
 * movesOf places a part's moves for one track on those rows. standinKeys turns the moves into step
 * and linear keys, part by part. writeStandinTracks first checks every scripted name against the
 * sync tracks, then writes one file per track. Two tracks, time:active_part and
 * time:current_part_time, are generated from the part's index and rows instead of from the script.
 */
#include "tools/tracks/standin_tracks.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "sync/sync_tracks.h"

namespace {

int rowAt(double seconds) {
    // std::lround rounds halfway cases away from zero.
    return static_cast<int>(std::lround(seconds * rowsPerSecond));
}

// A move laid over the rows of its part.
struct RowMove {
    float from;
    float to;
    // The row where the ramp from `from` starts.
    int rise;
    // The row where `to` is reached and then held.
    int settle;
};

// The track's moves in the part that it lasts to, in script order; a track the part moves only
// after its end holds the first move's start value, and one it does not move its resting value.
std::vector<RowMove> movesOf(const std::string& track, const ScriptedPart& part, PartRows rows) {
    const int first = rows.first;
    const int last = rows.end - 1;
    std::vector<RowMove> moves;
    std::optional<float> held;
    for (const TrackMove& move : part.moves) {
        if (track != move.track) continue;
        // This is set from the first matching move even if that move is dropped below, so a track
        // moved only after the part ends still holds that move's `from`.
        if (!held) held = move.from;
        const auto rowOf = [&](float at) {
            // Fractions scale by last - first, so 1.0 lands on the part's last row. For rows 100
            // to 140 (end 141), a start of 0.5 gives row 120.
            const double after = move.timing == MoveTiming::PartSeconds ? at * rowsPerSecond : at * (last - first);
            return first + static_cast<int>(std::lround(after));
        };
        const RowMove placed{move.from, move.to, rowOf(move.start), rowOf(move.end)};
        // A move whose settle row falls past the part is dropped as a whole, even if it would have
        // started inside the part.
        if (placed.settle <= last) moves.push_back(placed);
    }
    if (!moves.empty()) return moves;
    if (!held)
        for (const RestingValue& resting : restingValues())
            if (track == resting.track) held = resting.value;
    // A flat move at the first row, which yields only the part's opening key.
    return {{held.value_or(0.0f), held.value_or(0.0f), first, first}};
}

// A later key at the row of the one before takes its place, as the player would.
void addKey(std::vector<TrackKey>& keys, TrackKey key) {
    // Keys for the same row collapse into one, so a jump (rise equal to settle) keeps only its
    // later key.
    if (!keys.empty() && keys.back().row == key.row)
        keys.back() = key;
    else
        keys.push_back(key);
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
        // Both bounds come from running sums, so rounding never accumulates and each part starts
        // exactly where the previous one ends. With lengths 1 and 8 over a 9 s song, the parts
        // span 0 to 1 s and 1 to 9 s.
        const int first = rowAt(songSeconds * before / total);
        before += lengthOf(part);
        const int end = rowAt(songSeconds * before / total);
        // Fewer than two rows would leave no distinct last row for a part's moves.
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
    // The song lasts exactly the sum of the parts' seconds, so each part spans its own seconds.
    return *layOut(parts, fullLengthSeconds(parts), [](const ScriptedPart& part) { return part.seconds; });
}

std::vector<TrackKey> standinKeys(const std::string& track, const std::vector<ScriptedPart>& parts,
                                  const std::vector<PartRows>& rows) {
    std::vector<TrackKey> keys;
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const int first = rows[p].first;
        const int last = rows[p].end - 1;
        std::vector<RowMove> moves = movesOf(track, parts[p], rows[p]);
        // These two tracks ignore the script, taking the part's index and a ramp over the part's
        // rows.
        if (track == "time:active_part") moves = {{static_cast<float>(p), static_cast<float>(p), first, first}};
        if (track == "time:current_part_time")
            moves = {{0.0f, static_cast<float>((last - first) / rowsPerSecond), first, last}};
        // A step key at every part's first row resets the track, so the previous part's last value
        // does not carry over.
        addKey(keys, {first, moves.front().from, keyStep});
        for (const RowMove& move : moves) {
            // A hold needs no keys beyond the opening one.
            if (move.from == move.to) continue;
            // The linear key at rise interpolates up to the step key at settle, which then holds
            // `to`.
            addKey(keys, {move.rise, move.from, keyLinear});
            addKey(keys, {move.settle, move.to, keyStep});
        }
    }
    return keys;
}

bool writeStandinTracks(const std::filesystem::path& outDir, const std::vector<PartRows>& rows) {
    // A bad name stops the run before any file is written.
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
        // trunc replaces any file left from an earlier run.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !file.flush()) {
            std::fprintf(stderr, "Cannot write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}
