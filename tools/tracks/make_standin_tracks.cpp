// make_standin_tracks <out-dir> --song-seconds N
// make_standin_tracks <out-dir> --full-length
// make_standin_tracks --full-length-seconds
// Writes the 148 track files of the stand-in show, "<out-dir>/sync_<encoded name>.track": the
// parts by their shares over a song of N seconds (the short test set), or every part at its full
// length. The last form prints how many seconds of song the full-length show needs. The same
// inputs always give the same bytes.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/tracks/standin_tracks.h"

namespace {
int usage() {
    std::fprintf(stderr,
                 "usage: make_standin_tracks <out-dir> --song-seconds N\n"
                 "       make_standin_tracks <out-dir> --full-length\n"
                 "       make_standin_tracks --full-length-seconds\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--full-length-seconds") {
        std::printf("%g\n", fullLengthSeconds(standinShow()));
        return 0;
    }
    if (argc == 3 && std::string(argv[2]) == "--full-length")
        return writeStandinTracks(argv[1], layOutFullLength(standinShow())) ? 0 : 1;
    if (argc != 4 || std::string(argv[2]) != "--song-seconds") return usage();
    char* end = nullptr;
    const double songSeconds = std::strtod(argv[3], &end);
    if (end == argv[3] || *end != '\0' || !std::isfinite(songSeconds) || songSeconds <= 0) {
        std::fprintf(stderr, "The song length must be a positive number of seconds, not \"%s\"\n", argv[3]);
        return 2;
    }
    const auto rows = layOutParts(standinShow(), songSeconds);
    if (!rows) {
        std::fprintf(stderr, "A song of %g s is too short: every part needs at least two rows\n", songSeconds);
        return 1;
    }
    return writeStandinTracks(argv[1], *rows) ? 0 : 1;
}
