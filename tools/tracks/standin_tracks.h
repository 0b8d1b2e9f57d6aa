#pragma once
// Turns the show script into the keys of every sync track and writes the track files.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sync/track_keys.h"
#include "tools/tracks/show_script.h"

// Rows [first, end) of one part.
struct PartRows {
    int first;
    int end;
};

// The parts laid over a song of that length by their shares (the short test set); nothing when a
// part would get fewer than two rows (its moves need a start and an end key).
std::optional<std::vector<PartRows>> layOutParts(const std::vector<ScriptedPart>& parts, double songSeconds);

// The full-length show: every part for its own seconds, one after the other.
double fullLengthSeconds(const std::vector<ScriptedPart>& parts);
std::vector<PartRows> layOutFullLength(const std::vector<ScriptedPart>& parts);

// Keys of one track: a key at every part start, and for each move a key where it starts and one
// where it settles.
std::vector<TrackKey> standinKeys(const std::string& track, const std::vector<ScriptedPart>& parts,
                                  const std::vector<PartRows>& rows);

// Writes "sync_<encoded name>.track" for each of the 148 tracks into outDir, the parts over those
// rows. Reports any failure on standard error and returns false.
bool writeStandinTracks(const std::filesystem::path& outDir, const std::vector<PartRows>& rows);
