// make_standin_tracks <out-dir> --song-seconds N
// Writes the 148 track files of the stand-in show, "<out-dir>/sync_<encoded name>.track",
// laid over a song of N seconds. The same inputs always give the same bytes.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/tracks/standin_tracks.h"

int main(int argc, char** argv) {
    if (argc != 4 || std::string(argv[2]) != "--song-seconds") {
        std::fprintf(stderr, "usage: make_standin_tracks <out-dir> --song-seconds N\n");
        return 2;
    }
    char* end = nullptr;
    const double songSeconds = std::strtod(argv[3], &end);
    if (end == argv[3] || *end != '\0' || !std::isfinite(songSeconds) || songSeconds <= 0) {
        std::fprintf(stderr, "The song length must be a positive number of seconds, not \"%s\"\n", argv[3]);
        return 2;
    }
    return writeStandinTracks(argv[1], songSeconds) ? 0 : 1;
}
