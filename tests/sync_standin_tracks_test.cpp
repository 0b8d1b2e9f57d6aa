// The stand-in show's track files: those the build writes for a 20-second song, and the full-length show's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "sync/part_selection.h"
#include "render/render_params.h"
#include "sync/sync_tracks.h"
#include "tests/support/output_capture.h"

namespace {

constexpr double songSeconds = 20.0;
const std::string generator = CORVANEL_BINARY_DIR "/tools/tracks/make_standin_tracks";

class StandinTracks : public ::testing::Test {
protected:
    void SetUp() override {
        OutputCapture capture;
        ASSERT_EQ(initSync("media/tracks/sync"), 0);
        registerSyncTracks();
        ASSERT_EQ(capture.err(), "") << "every track file is there and sound";
    }
    void TearDown() override { sync_free_device(syncDevice); }
};

std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

int runGenerator(const std::filesystem::path& dir, const std::string& seconds) {
    const std::string command = generator + " " + dir.string() + " --song-seconds " + seconds + " 2>/dev/null";
    return std::system(command.c_str());
}

// What the generator prints on standard output.
std::string generatorOutput(const std::string& arguments) {
    std::string output;
    if (FILE* pipe = popen((generator + " " + arguments).c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        pclose(pipe);
    }
    return output;
}

// The full-length show's track files, written for the test and read by the sync player. The
// player encodes its whole base, so the folder's name keeps to letters, digits and "_".
class FullLengthTracks : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string command = generator + " " + folder.string() + " --full-length";
        ASSERT_EQ(std::system(command.c_str()), 0);
        songSeconds = std::strtod(generatorOutput("--full-length-seconds").c_str(), nullptr);
        ASSERT_GT(songSeconds, 20.0);
        OutputCapture capture;
        ASSERT_EQ(initSync(std::filesystem::relative(folder / "sync").c_str()), 0);
        registerSyncTracks();
        ASSERT_EQ(capture.err(), "") << "every track file is there and sound";
    }
    void TearDown() override {
        sync_free_device(syncDevice);
        std::filesystem::remove_all(folder);
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("standin_full_" + std::to_string(::getpid()));
    double songSeconds = 0;
};

}  // namespace

TEST_F(StandinTracks, PartsRunZeroToSeventeenInOrderWithPartTimeFromEachStart) {
    int part = -1;
    double partStart = 0;
    const double lastRow = songSeconds * rowsPerSecond;
    for (double row = 0; row < lastRow; row += 0.25) {
        readSyncTracks(row);
        const int active = activePartFrom(SyncValues);
        ASSERT_TRUE(active == part || active == part + 1) << "row " << row;
        if (active != part) {
            part = active;
            partStart = row;
        }
        const double expected = (row - partStart) / rowsPerSecond;
        ASSERT_NEAR(partTimeFrom(SyncValues), expected, 1.0 / rowsPerSecond) << "row " << row;
    }
    EXPECT_EQ(part, 17);
}

TEST_F(StandinTracks, ValuesStayInTheRangesTheShowUsesAndThePreRendersRun) {
    bool titleCrossFades = false;
    bool mirrorPreRenders = false;
    for (double row = 0; row < songSeconds * rowsPerSecond; row += 0.5) {
        readSyncTracks(row);
        copySyncValues(SyncValues, RenderParams);
        const int part = activePartFrom(SyncValues);
        const float time = partTimeFrom(SyncValues);
        const RenderParamRecord& p = RenderParams;
        titleCrossFades |= part == 0 && p.crossfade > 0;
        mirrorPreRenders |= part == 12 && p.crossfade > 0 && time > 5.0f;
        ASSERT_GT(p.global_fov, 1.0f) << "row " << row;
        ASSERT_LT(p.global_fov, 179.0f) << "row " << row;
        ASSERT_GE(p.u_bloom_type, 0);
        ASSERT_LE(p.u_bloom_type, 2);
        ASSERT_GE(p.u_bloom_mix, 0.0f);
        ASSERT_LE(p.u_bloom_mix, 1.0f);
        ASSERT_GT(p.u_bloom_bright_factor, 0.0f) << "the bloom raises colour to 1 / this";
        ASSERT_GT(p.focalLength, 0.0f);
        ASSERT_GT(p.fstop, 0.0f);
        ASSERT_GE(p.crossfade, 0.0f);
        ASSERT_LE(p.crossfade, 1.0f);
        for (float state : {p.pl1_state, p.pl2_state, p.pl3_state}) ASSERT_EQ(state, 1.0f);
        // part 9 reads light 4's tracks as index counts and keeps the light off.
        ASSERT_EQ(p.pl4_state, part == 9 ? 0.0f : 1.0f) << "row " << row;
    }
    EXPECT_TRUE(titleCrossFades);
    EXPECT_TRUE(mirrorPreRenders);
}

TEST(StandinTrackGenerator, SameInputsGiveTheSameBytes) {
    const auto dir = std::filesystem::temp_directory_path() / ("standin_tracks_" + std::to_string(::getpid()));
    ASSERT_EQ(runGenerator(dir / "a", "20"), 0);
    ASSERT_EQ(runGenerator(dir / "b", "20"), 0);
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "a")) {
        ++files;
        EXPECT_EQ(contentsOf(entry.path()), contentsOf(dir / "b" / entry.path().filename())) << entry.path();
        EXPECT_EQ(contentsOf(entry.path()), contentsOf("media/tracks" / entry.path().filename())) << entry.path();
    }
    EXPECT_EQ(files, 148u);
    std::filesystem::remove_all(dir);
}

TEST(StandinTrackGenerator, RefusesASongTooShortOrABadLength) {
    const auto dir = std::filesystem::temp_directory_path() / ("standin_short_" + std::to_string(::getpid()));
    for (const char* seconds : {"1", "0", "-5", "nan", "twenty"}) EXPECT_NE(runGenerator(dir, seconds), 0) << seconds;
    std::filesystem::remove_all(dir);
}

// Each part lasts until the last event its programs time has played out, with a second more:
// part 0's ring has thinned and faded (18.5 s), part 6's metaballs end and its test picture returns
// (16.69 s), part 8's pattern runs its 32 beats (14.3 s), part 12 cross-fades after 5 s, when the
// frame driver pre-renders part 13, part 14's helix comes in (3.7 s), and part 17's dots fly apart
// (11.05 s, over 2 s). The song ends with the last part.
TEST_F(FullLengthTracks, EveryPartPlaysThePhasesItsProgramsTime) {
    struct Phase {
        int part;
        float lastEvent;  // part seconds
    };
    const Phase phases[] = {{0, 18.5f}, {6, 16.692f}, {8, 32 * 60 / 134.0f}, {12, 5.0f}, {14, 3.7f}, {17, 13.05f}};
    std::vector<float> longest(partCount, 0.0f);
    bool mirrorPreRenders = false;
    int part = 0;
    for (double row = 0; row < songSeconds * rowsPerSecond; row += 0.25) {
        readSyncTracks(row);
        part = activePartFrom(SyncValues);
        ASSERT_TRUE(part >= 0 && part < partCount) << "part " << part << " at row " << row;
        const float time = partTimeFrom(SyncValues);
        longest[static_cast<std::size_t>(part)] = std::max(longest[static_cast<std::size_t>(part)], time);
        mirrorPreRenders |= part == 12 && SyncValues.crossfade > 0 && time > 5.0f;
    }
    EXPECT_EQ(part, 17) << "the song ends with the last part";
    for (const Phase& phase : phases)
        EXPECT_GE(longest[static_cast<std::size_t>(phase.part)], phase.lastEvent + 1.0f) << "part " << phase.part;
    EXPECT_TRUE(mirrorPreRenders);
}

// No track hides what a part's program draws: part 0 cross-fades into part 1 only once its ring
// has faded (18.5 s), and part 6's channel logo track is on, at exactly 1, only while its program
// shows no test picture of its own (which carries the logo), from 1.41 s to 16.69 s.
TEST_F(FullLengthTracks, TracksLeaveThePartsPhasesInView) {
    float titleCrossFadeFrom = 1e9f, logoFrom = 1e9f, logoUntil = -1.0f;
    for (double row = 0; row < songSeconds * rowsPerSecond; row += 0.25) {
        readSyncTracks(row);
        const int part = activePartFrom(SyncValues);
        const float time = partTimeFrom(SyncValues);
        if (part == 0 && SyncValues.crossfade > 0) titleCrossFadeFrom = std::min(titleCrossFadeFrom, time);
        if (part == 6 && SyncValues.tv_show_mtv_overlay == 1.0f) {
            logoFrom = std::min(logoFrom, time);
            logoUntil = std::max(logoUntil, time);
        }
    }
    EXPECT_GE(titleCrossFadeFrom, 18.5f);
    EXPECT_LT(titleCrossFadeFrom, 1e9f) << "part 0 cross-fades into part 1";
    EXPECT_GT(logoFrom, 1.409788f) << "after the first test picture";
    EXPECT_LT(logoUntil, 16.692f) << "before the second";
    EXPECT_GT(logoUntil, logoFrom) << "shown between";
}

TEST(StandinTrackGenerator, RefusesAModeItDoesNotKnow) {
    const auto dir = std::filesystem::temp_directory_path() / ("standin_mode_" + std::to_string(::getpid()));
    const std::string folder = dir.string();
    for (const std::string& arguments : std::vector<std::string>{folder + " --full-lengths", folder, "--full-length",
                                                                 folder + " --full-length extra"})
        EXPECT_NE(std::system((generator + " " + arguments + " 2>/dev/null").c_str()), 0) << arguments;
    EXPECT_FALSE(std::filesystem::exists(dir));
}
