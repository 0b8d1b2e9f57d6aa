#pragma once
// A folder of track files for one test, under the working directory (the build tree), because the
// sync device takes relative bases only. Removed again when the test ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sync/sync_player.h"
#include "sync/track_keys.h"

class TrackFiles {
public:
    TrackFiles() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::path("sync_test_files") / (std::string(test->test_suite_name()) + "_" + test->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~TrackFiles() { std::filesystem::remove_all(dir_); }
    TrackFiles(const TrackFiles&) = delete;
    TrackFiles& operator=(const TrackFiles&) = delete;

    std::string base() const { return (dir_ / "sync").string(); }
    std::string pathOf(const std::string& track) const { return base() + "_" + encodeSyncName(track) + ".track"; }

    void writeBytes(const std::string& track, const std::string& bytes) const {
        std::ofstream(pathOf(track), std::ios::binary) << bytes;
    }
    void writeKeys(const std::string& track, const std::vector<TrackKey>& keys) const {
        writeBytes(track, serializeTrackFile(keys));
    }

private:
    std::filesystem::path dir_;
};
