/*
 * Drives the sync player's C interface end to end. Each test writes track files into its own
 * folder through TrackFiles, creates a device on that relative base, registers tracks by name and
 * reads their values at rows. OutputCapture holds the player's standard output and error log, so
 * the log's exact lines can be compared. Devices are freed through a unique_ptr deleter, and a
 * track pointer is read only while its device lives. The cases cover interpolation, name encoding,
 * the log, and damaged, disordered or unreadable files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>

#include "sync/sync_player.h"
#include "tests/support/output_capture.h"
#include "tests/support/track_files.h"

namespace {

// Lets unique_ptr release a device with sync_free_device.
struct DeviceFree {
    void operator()(sync_device* device) const { sync_free_device(device); }
};
using Device = std::unique_ptr<sync_device, DeviceFree>;

// Loads one track from keys written to a file, with the player's log kept out of the test output.
struct LoadedTrack {
    // Members are destroyed in reverse order, so the device is freed before the folder is removed.
    TrackFiles files;
    Device device;
    const sync_track* track = nullptr;

    // The file must exist before sync_get_track, because keys are read at registration. The
    // capture ends with the constructor, so only the creation and registration log are kept out of
    // the test output.
    explicit LoadedTrack(const std::string& bytes) {
        files.writeBytes("t", bytes);
        OutputCapture quiet;
        device.reset(sync_create_device(files.base().c_str()));
        track = sync_get_track(device.get(), "t");
    }
};

struct ValueCase {
    const char* what;
    std::vector<TrackKey> keys;
    double row;
    double expected;
};

}  // namespace

TEST(SyncTrackValue, FollowsTheKeysAndTheirInterpolation) {
    // Two keys, value 1 at row 0 and value 3 at row 10. The first key's type decides the curve
    // between them, and the last key is a step.
    const auto firstKey = [](int type) { return std::vector<TrackKey>{{0, 1.0f, type}, {10, 3.0f, keyStep}}; };
    // Worked values: linear at 5.5 gives t = 0.55 and 1 + 2 × 0.55 = 2.1. Smooth at 2.5 gives t =
    // 0.25, t²(3 − 2t) = 0.15625 and so 1.3125. Ramp at 5 gives t² = 0.25 and so 1.5. In the
    // five-key case, row 25 lies in the linear segment from 2 to 4 and reads 3. An unknown type or
    // no keys reads 0.
    const std::vector<ValueCase> cases{
        {"linear, middle", firstKey(keyLinear), 5.0, 2.0},
        {"linear, fractional row", firstKey(keyLinear), 5.5, 2.1},
        {"linear, at the last key", firstKey(keyLinear), 10.0, 3.0},
        {"linear, after the last key", firstKey(keyLinear), 12.0, 3.0},
        {"linear, before the first key", firstKey(keyLinear), -1.0, 1.0},
        {"linear, fraction before the first key", firstKey(keyLinear), -0.5, 1.0},
        {"smooth, middle", firstKey(keySmooth), 5.0, 2.0},
        {"smooth, quarter", firstKey(keySmooth), 2.5, 1.3125},
        {"ramp, middle", firstKey(keyRamp), 5.0, 1.5},
        {"step, just before the next key", firstKey(keyStep), 9.99, 1.0},
        {"step, at the next key", firstKey(keyStep), 10.0, 3.0},
        {"unknown type", firstKey(7), 5.0, 0.0},
        {"single key, before", {{4, -2.5f, keyLinear}}, -100.0, -2.5},
        {"single key, at", {{4, -2.5f, keyLinear}}, 4.0, -2.5},
        {"single key, after", {{4, -2.5f, keyLinear}}, 1e6, -2.5},
        {"no keys", {}, 3.0, 0.0},
        {"third of five keys", {{0, 0, keyStep}, {10, 1, keyStep}, {20, 2, keyLinear}, {30, 4, keyStep}, {40, 8, keyStep}},
         25.0, 3.0},
        {"last of five keys", {{0, 0, keyStep}, {10, 1, keyStep}, {20, 2, keyLinear}, {30, 4, keyStep}, {40, 8, keyStep}},
         40.5, 8.0},
    };
    // Each case gets its own folder and device, made afresh in TrackFiles' constructor and removed
    // at the end of the iteration.
    for (const ValueCase& c : cases) {
        LoadedTrack loaded(serializeTrackFile(c.keys));
        ASSERT_NE(loaded.track, nullptr) << c.what;
        EXPECT_NEAR(sync_track_value(loaded.track, c.row), c.expected, 1e-9) << c.what;
    }
}

TEST(SyncTrackValue, NullDeviceOrTrackReadsZero) {
    EXPECT_EQ(sync_get_track(nullptr, "light_add"), nullptr);
    EXPECT_EQ(sync_track_value(nullptr, 12.0), 0.0);
}

// Letters, digits, '_', '.' and '/' stay as they are. Other bytes become '-' plus two upper-case
// hex digits, and '-' itself is hexed too (-2D).
TEST(SyncNameEncoding, KeepsPlainCharactersAndHexesTheRest) {
    EXPECT_EQ(encodeSyncName("camera:cam.x"), "camera-3Acam.x");
    EXPECT_EQ(encodeSyncName("light_add"), "light_add");
    EXPECT_EQ(encodeSyncName("tracks/sync"), "tracks/sync");
    EXPECT_EQ(encodeSyncName("a b-c"), "a-20b-2Dc");
    EXPECT_EQ(encodeSyncName("\xff\x01"), "-FF-01");
    // Both are cut to 259 characters: 300 plain characters, and 100 colons whose encoded form
    // would be 300 characters long.
    EXPECT_EQ(encodeSyncName(std::string(300, 'x')).size(), 259u);
    EXPECT_EQ(encodeSyncName(std::string(100, ':')).size(), 259u);
}

TEST(SyncDevice, LogsItsCreationAndEachRegistration) {
    TrackFiles files;
    files.writeKeys("group:found", {{0, 1, keyStep}, {5, 2, keyStep}});
    OutputCapture capture;
    Device device(sync_create_device(files.base().c_str()));
    ASSERT_NE(device, nullptr);
    const sync_track* first = sync_get_track(device.get(), "group:found");
    const sync_track* again = sync_get_track(device.get(), "group:found");
    const sync_track* missing = sync_get_track(device.get(), "group:missing");
    EXPECT_EQ(first, again);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(sync_track_value(missing, 3.0), 0.0);
    // The first registration reads the file and reports its key count. The second finds the same
    // track and returns the same pointer. A missing file still yields a track that reads 0, and
    // its path goes to standard error.
    EXPECT_EQ(capture.out(), "## sync_create_device\nDevice created ok\n"
                             "sync_get_track:group:found\nread track data\n"
                             "reading track: " + files.pathOf("group:found") + "\nkeys: 2\n\n"
                             "sync_get_track:group:found\ntrack found: group:found\n"
                             "sync_get_track:group:missing\nread track data\n");
    EXPECT_EQ(capture.err(), "Missing track file: " + files.pathOf("group:missing") + "\n");
}

// Mended fault: without the folder every track file was reported missing, 148 lines, and nothing
// said why. One line now says so first; each file keeps its own.
TEST(SyncDevice, SaysOnceFirstThatTheTrackFolderIsMissing) {
    TrackFiles files;
    // A sibling of the test folder that is never made; the base stays relative, as the device
    // requires.
    const std::string folder = (std::filesystem::path(files.base()).parent_path() / "absent").string();
    OutputCapture capture;
    Device device(sync_create_device((folder + "/sync").c_str()));
    ASSERT_NE(device, nullptr);
    sync_get_track(device.get(), "first");
    sync_get_track(device.get(), "group:second");
    // The folder line comes first and only once, then each file gets its own line.
    EXPECT_EQ(capture.err(), "Missing track folder: " + folder + "\n" +
                                 "Missing track file: " + folder + "/sync_first.track\n" +
                                 "Missing track file: " + folder + "/sync_group-3Asecond.track\n");
}

TEST(SyncDevice, RefusesAMissingOrAbsoluteBase) {
    // Both a null base and an absolute one are refused with no device, and only the creation
    // header is logged.
    for (const char* base : {static_cast<const char*>(nullptr), "/tmp/tracks/sync"}) {
        OutputCapture capture;
        EXPECT_EQ(sync_create_device(base), nullptr);
        EXPECT_EQ(capture.out(), "## sync_create_device\n");
    }
}

TEST(SyncDevice, ReadsEachFileOnceAtRegistration) {
    TrackFiles files;
    files.writeKeys("t", {{0, 7, keyStep}});
    OutputCapture quiet;
    Device device(sync_create_device(files.base().c_str()));
    const sync_track* track = sync_get_track(device.get(), "t");
    // Rewriting the file after registration leaves the value at 7, since keys are read once.
    files.writeKeys("t", {{0, 9, keyStep}});
    EXPECT_EQ(sync_track_value(track, 0.0), 7.0);
}

namespace {

struct BadFileCase {
    const char* what;
    std::string bytes;
    std::vector<std::pair<double, double>> rowsAndValues;
    const char* complaint;
};

// Overwrites the first four bytes, the key count, in little-endian order (−1 becomes FF FF FF FF),
// then drops dropTail bytes from the end.
std::string withCount(std::int32_t count, const std::vector<TrackKey>& keys, std::size_t dropTail = 0) {
    std::string bytes = serializeTrackFile(keys);
    const auto raw = static_cast<std::uint32_t>(count);
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(raw >> (8 * i) & 0xFF);
    bytes.resize(bytes.size() - dropTail);
    return bytes;
}

}  // namespace

TEST(SyncDevice, DamagedOrDisorderedFilesGiveAWellDefinedTrackAndAComplaint) {
    const std::vector<TrackKey> two{{0, 1, keyLinear}, {10, 3, keyStep}};
    // A huge count keeps the two whole keys present (row 5 reads 2, row 20 reads 3). A cut last
    // key leaves only the first, so every row reads 1. Unsorted keys are put in row order. Of
    // repeated rows the later key stays, so row 0 reads 1. An empty, short or negative-count file
    // reads 0.
    const std::vector<BadFileCase> cases{
        {"empty", "", {{5, 0}}, "Damaged track file"},
        {"shorter than the count", "\x02\x00\x00", {{5, 0}}, "Damaged track file"},
        {"negative count", withCount(-1, two), {{5, 0}}, "Damaged track file"},
        {"huge count", withCount(0x7FFFFFFF, two), {{5, 2}, {20, 3}}, "Damaged track file"},
        {"last key cut short", withCount(2, two, 1), {{5, 1}, {20, 1}}, "Damaged track file"},
        {"unsorted", serializeTrackFile({{10, 3, keyStep}, {0, 1, keyLinear}}), {{5, 2}, {10, 3}}, "out of row order"},
        {"repeated row: the last key of it stays",
         serializeTrackFile({{0, 9, keyStep}, {0, 1, keyLinear}, {10, 3, keyStep}, {10, 3, keyStep}}),
         {{0, 1}, {5, 2}, {11, 3}}, "out of row order"},
    };
    for (const BadFileCase& c : cases) {
        TrackFiles files;
        files.writeBytes("t", c.bytes);
        OutputCapture capture;
        Device device(sync_create_device(files.base().c_str()));
        const sync_track* track = sync_get_track(device.get(), "t");
        std::vector<double> values;
        for (auto [row, expected] : c.rowsAndValues) values.push_back(sync_track_value(track, row));
        // Capture ends before the checks, so err() holds only what the device and its reads wrote.
        capture.stop();
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(values[i], c.rowsAndValues[i].second, 1e-9) << c.what << " at row " << c.rowsAndValues[i].first;
        EXPECT_THAT(capture.err(), ::testing::HasSubstr(c.complaint)) << c.what;
        // Each complaint names the file's path.
        EXPECT_THAT(capture.err(), ::testing::HasSubstr(files.pathOf("t"))) << c.what;
    }
}

TEST(SyncDevice, AWellFormedFileRaisesNoComplaint) {
    TrackFiles files;
    files.writeKeys("t", {{0, 1, keyLinear}, {10, 3, keyStep}});
    OutputCapture capture;
    Device device(sync_create_device(files.base().c_str()));
    sync_get_track(device.get(), "t");
    EXPECT_EQ(capture.err(), "");
}

// Mended faults: a folder in a track file's place aborted the show, a FIFO hung it and a link to
// an endless device grew until memory ran out. Each is reported by name and read as missing.
TEST(SyncDevice, AFileThatCannotBeReadIsReportedAndHasNoKeys) {
    // Each case is read as a file with no keys, so the track exists and reads 0, with one line on
    // standard error giving the reason.
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
        const char* reason;
    } cases[] = {
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }, "not a regular file"},
        {"a FIFO", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); }, "not a regular file"},
        {"an endless device", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
         "not a regular file"},
        {"far too large",
         [](const std::string& path) {
             std::ofstream(path, std::ios::binary) << serializeTrackFile({{0, 5, keyStep}});
             // 16u << 20 is 16777216, so the file is one byte past the limit; the resize pads it
             // with zero bytes.
             std::filesystem::resize_file(path, (16u << 20) + 1);
         },
         "16777217 bytes, more than the 16777216 it can be"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TrackFiles files;
        c.make(files.pathOf("t"));
        OutputCapture capture;
        Device device(sync_create_device(files.base().c_str()));
        const sync_track* track = sync_get_track(device.get(), "t");
        ASSERT_NE(track, nullptr);
        EXPECT_EQ(sync_track_value(track, 0.0), 0.0);
        EXPECT_EQ(capture.err(), "Cannot read track file " + files.pathOf("t") + ": " + c.reason + "\n");
    }
}
