/*
 * Tests the sync track layer: initSync's device creation and messages, registerSyncTracks' order
 * and warnings, and readSyncTracks' conversion of each track into the typed fields of SyncValues.
 * It also covers trackValueToInt and the part selection helpers. Each test writes its own key
 * files through TrackFiles, and RegisteredTracks ties initSync and registerSyncTracks to freeing
 * the global syncDevice. Tracks must be registered before readSyncTracks is called.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "sync/part_selection.h"
#include "sync/sync_tracks.h"
#include "tests/support/output_capture.h"
#include "tests/support/track_files.h"

namespace {

// Registers the show's tracks over the files of one test and frees the device at the end.
struct RegisteredTracks {
    // EXPECT rather than ASSERT, because an ASSERT in a constructor cannot end the test; all
    // messages are swallowed so that only the values are checked.
    explicit RegisteredTracks(const std::string& base) {
        OutputCapture quiet;
        EXPECT_EQ(initSync(base.c_str()), 0);
        registerSyncTracks();
    }
    // Freeing the device on scope exit lets each pass of a loop register a fresh device over the
    // files it has just rewritten.
    ~RegisteredTracks() { sync_free_device(syncDevice); }
};

}  // namespace

TEST(InitSync, ReportsTheStartAndMarksSyncActive) {
    TrackFiles files;
    OutputCapture capture;
    EXPECT_EQ(initSync(files.base().c_str()), 0);
    // On success, stdout carries exactly these three lines and syncDevice stays live until it is
    // freed below.
    EXPECT_EQ(capture.out(), "Start Rocket Init\n## sync_create_device\nDevice created ok\n");
    EXPECT_TRUE(syncActive);
    sync_free_device(syncDevice);
}

TEST(InitSync, ReportsADeviceThatCannotBeMade) {
    OutputCapture capture;
    // This base cannot make a device, so initSync returns 1, leaves syncActive false and sets
    // syncDevice to null.
    EXPECT_EQ(initSync("/absolute/sync"), 1);
    EXPECT_EQ(capture.out(), "Start Rocket Init\n## sync_create_device\nCould not init Rocket - damn\n");
    EXPECT_FALSE(syncActive);
    EXPECT_EQ(syncDevice, nullptr);
}

TEST(RegisterSyncTracks, RegistersAll148TracksInOrderAndWarnsOfEachMissingFile) {
    TrackFiles files;
    // Only one file is written, so each of the other 147 tracks prints a one-line warning to
    // stderr, counted below.
    files.writeKeys("camera:cam.x", {{0, 1, keyStep}});
    OutputCapture capture;
    ASSERT_EQ(initSync(files.base().c_str()), 0);
    registerSyncTracks();
    // Capture stops before its output is read, so the lines from later calls do not mix in.
    capture.stop();
    for (const sync_track* track : SyncTracks) EXPECT_NE(track, nullptr);
    const std::string& out = capture.out();
    EXPECT_THAT(out, ::testing::StartsWith("Start Rocket Init\n## sync_create_device\nDevice created ok\n"
                                           "sync_get_track:light_add\nread track data\n"
                                           "sync_get_track:time:active_part\n"));
    // A track whose file is present also prints the file's path and its key count, followed by a
    // blank line.
    EXPECT_THAT(out, ::testing::HasSubstr("sync_get_track:camera:cam.x\nread track data\nreading track: " +
                                          files.pathOf("camera:cam.x") + "\nkeys: 1\n\nsync_get_track:camera:cam.y\n"));
    EXPECT_THAT(out, ::testing::EndsWith("sync_get_track:monitor:monitor_matrix\nread track data\n"));
    std::size_t warnings = 0;
    for (char c : capture.err()) warnings += c == '\n';
    EXPECT_EQ(warnings, 147u);
    sync_free_device(syncDevice);
}

TEST(ReadSyncTracks, ConvertsEachTrackToItsFieldsType) {
    TrackFiles files;
    const auto constant = [&](const char* track, float value) { files.writeKeys(track, {{0, value, keyStep}}); };
    // 2.9 truncates to part 2 and a bloom type of -0.5 truncates to 0. In contrast,
    // bloom_mp_darken reads -1 as true, so it takes any nonzero value as set, unlike
    // copySyncValues' derived flags, which need a value above 0.
    constant("time:active_part", 2.9f);
    constant("bloom:bloom_type", -0.5f);
    constant("bloom:bloom_mp_darken", -1.0f);
    constant("light_add", 0.1f);
    constant("camera:global_fov", 0.1f);
    constant("skull:mic_cam_x", 1.0f);
    constant("skull:mic_cam_y", 2.0f);
    constant("skull:mic_cam_z", 3.0f);
    constant("skull:mic_cam_rz", -4.0f);
    constant("monitor:monitor_matrix", 5.5f);
    // A linear key running from 0 at row 0 to 1 at row 3 gives 0.5 at row 1.5.
    files.writeKeys("time:current_part_time", {{0, 0, keyLinear}, {3, 1, keyStep}});
    RegisteredTracks tracks(files.base());
    readSyncTracks(1.5);
    EXPECT_EQ(SyncValues.active_part, 2);
    EXPECT_EQ(SyncValues.bloom_type, 0);
    EXPECT_TRUE(SyncValues.bloom_mp_darken);
    EXPECT_EQ(SyncValues.light_add, static_cast<double>(0.1f));  // a double, not narrowed to float
    EXPECT_EQ(SyncValues.global_fov, 0.1f);
    EXPECT_EQ(SyncValues.current_part_time, 0.5);
    EXPECT_EQ(SyncValues.mic_cam, glm::vec3(1, 2, 3));
    // mic_cam_rx and mic_cam_ry have no file, so they read 0 while rz reads -4.
    EXPECT_EQ(SyncValues.mic_cam_r, glm::vec3(0, 0, -4));
    EXPECT_EQ(SyncValues.monitor_matrix, 5.5f);
    EXPECT_EQ(SyncValues.cam_x, 0.0f);  // no file: 0 at every row
}

TEST(ReadSyncTracks, ValuesNoIntCanHoldStillGiveAPartInRange) {
    TrackFiles files;
    // None of these values fits an int, yet the part index still comes out as 0, and bloom_type
    // either saturates or becomes 0.
    for (float value : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -3e38f, 3e9f}) {
        files.writeKeys("time:active_part", {{0, value, keyStep}});
        files.writeKeys("bloom:bloom_type", {{0, value, keyStep}});
        RegisteredTracks tracks(files.base());
        readSyncTracks(0.0);
        EXPECT_EQ(partIndex(activePartFrom(SyncValues)), 0) << value;
        EXPECT_TRUE(SyncValues.bloom_type == 0 || SyncValues.bloom_type == INT_MAX || SyncValues.bloom_type == INT_MIN)
            << value;
    }
}

TEST(TrackValueToInt, TruncatesTowardZeroAndSaturates) {
    const struct {
        double value;
        int expected;
    } cases[] = {
        {2.9, 2},           {-0.5, 0},         {-2.9, -2},
        {0.0, 0},           {2147483647.0, INT_MAX}, {2147483647.9, INT_MAX},
        {-2147483648.9, INT_MIN}, {1e300, INT_MAX}, {-1e300, INT_MIN},
        {std::numeric_limits<double>::infinity(), INT_MAX},
        {-std::numeric_limits<double>::infinity(), INT_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(trackValueToInt(c.value), c.expected) << c.value;
}

TEST(PartSelection, TakesPartAndPartTimeFromTheTracksAndCountsStrayPartsAsZero) {
    SyncValueRecord values;
    values.active_part = 17;
    values.current_part_time = 6.25;
    EXPECT_EQ(activePartFrom(values), 17);
    EXPECT_EQ(partTimeFrom(values), 6.25f);
    const struct {
        int part;
        int index;
    } cases[] = {{0, 0}, {5, 5}, {17, 17}, {18, 0}, {255, 0}, {-1, 0}, {INT_MIN, 0}, {INT_MAX, 0}};
    for (const auto& c : cases) EXPECT_EQ(partIndex(c.part), c.index) << c.part;
}
