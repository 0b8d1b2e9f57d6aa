// Renders parts of the full-length stand-in show at moments spread evenly over each part's own
// length, through the scene harness, and tiles the window pictures into one PNG, a part a row,
// each picture captioned with its part and part time:
//   make_contact_sheet <out.png> [--parts 0,6,17] [--moments N]
// By default every part at 9 moments. Needs a display (xvfb-run) and the stand-in media of the
// build. A GL error in any frame is reported and fails the run, after the sheet is written.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "sync/part_selection.h"
#include "sync/sync_tracks.h"
#include "tests/support/scene_harness.h"
#include "tools/contact_sheet/contact_sheet.h"
#include "tools/tracks/standin_tracks.h"

namespace {

constexpr int defaultMoments = 9;
constexpr int mostMoments = 20;

struct Options {
    std::string out;
    std::vector<int> parts;
    int moments = defaultMoments;
};

std::optional<int> wholeNumber(const std::string& text, int lowest, int highest) {
    std::size_t used = 0;
    try {
        const int value = std::stoi(text, &used);
        if (used == text.size() && value >= lowest && value <= highest) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::optional<Options> parse(int argc, char** argv) {
    if (argc < 2 || argc % 2 != 0) return std::nullopt;
    Options options{argv[1], {}, defaultMoments};
    for (int i = 2; i < argc; i += 2) {
        const std::string option = argv[i], value = argv[i + 1];
        if (option == "--moments") {
            const auto moments = wholeNumber(value, 1, mostMoments);
            if (!moments) return std::nullopt;
            options.moments = *moments;
        } else if (option == "--parts") {
            std::istringstream list(value);
            for (std::string item; std::getline(list, item, ',');) {
                const auto part = wholeNumber(item, 0, partCount - 1);
                if (!part) return std::nullopt;
                options.parts.push_back(*part);
            }
        } else {
            return std::nullopt;
        }
    }
    if (options.parts.empty())
        for (int part = 0; part < partCount; ++part) options.parts.push_back(part);
    return options;
}

// The full-length show's track files, in a folder of their own for this run (named without
// characters that the sync player would encode in the base).
class FullLengthTracks {
public:
    FullLengthTracks() {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvanel_sheet_XXXXXX").string();
        if (::mkdtemp(pattern.data())) folder_ = pattern;
        if (!folder_.empty() && !writeStandinTracks(folder_, layOutFullLength(standinShow()))) folder_.clear();
    }
    ~FullLengthTracks() {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    bool ready() const { return !folder_.empty(); }
    // The sync player takes a base relative to the working folder.
    std::string base() const { return std::filesystem::relative(folder_ / "sync").string(); }

private:
    std::filesystem::path folder_;
};

}  // namespace

int main(int argc, char** argv) {
    const auto options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: %s <out.png> [--parts 0,6,17] [--moments 1..%d]\n", argv[0], mostMoments);
        return 2;
    }
    const FullLengthTracks tracks;
    if (!tracks.ready()) {
        std::fprintf(stderr, "Cannot write the full-length show's track files\n");
        return 1;
    }
    SceneHarness show;
    if (!show.ready()) {
        std::fprintf(stderr, "The show did not start: %s\n", show.error().c_str());
        return 1;
    }
    if (initSync(tracks.base().c_str()) != 0) return 1;
    registerSyncTracks();

    const std::vector<PartRows> rows = layOutFullLength(standinShow());
    ContactSheet sheet(options->moments, static_cast<int>(options->parts.size()));
    bool glErrorSeen = false;
    for (std::size_t sheetRow = 0; sheetRow < options->parts.size(); ++sheetRow) {
        const int part = options->parts[sheetRow];
        const PartRows partRows = rows[static_cast<std::size_t>(part)];
        const double partSeconds = standinShow()[static_cast<std::size_t>(part)].seconds;
        for (int column = 0; column < options->moments; ++column) {
            const double fraction = (column + 0.5) / options->moments;
            const double row = partRows.first + fraction * (partRows.end - 1 - partRows.first);
            readSyncTracks(row);
            const float partTime = static_cast<float>(SyncValues.current_part_time);
            show.renderPart(part, static_cast<float>(row / rowsPerSecond), partTime);
            for (GLenum error : show.glErrors()) {
                std::fprintf(stderr, "GL error 0x%04x in part %d at %.1f s\n", error, part, partTime);
                glErrorSeen = true;
            }
            char caption[64];
            std::snprintf(caption, sizeof caption, "part %d   %.1f s of %g", part, partTime, partSeconds);
            sheet.place(show.window(), column, static_cast<int>(sheetRow), caption);
        }
    }
    if (!sheet.write(options->out)) {
        std::fprintf(stderr, "Cannot write %s\n", options->out.c_str());
        return 1;
    }
    std::printf("Wrote %s\n", options->out.c_str());
    return glErrorSeen ? 1 : 0;
}
