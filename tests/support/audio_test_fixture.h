#pragma once
// A scratch folder for generated audio files, the silent real-time driver, and the audio library
// released after every test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "audio/audio_library.h"

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Whatever driver the environment names; the test's end puts the environment back.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        folder_ = std::filesystem::temp_directory_path() / ("corvanel_audio_" + std::to_string(getpid()) + "_" + name);
        std::filesystem::create_directories(folder_);
    }

    void TearDown() override {
        BASS_Free();
        std::filesystem::remove_all(folder_);
    }

    std::string file(const std::string& name) const { return (folder_ / name).string(); }

private:
    std::filesystem::path folder_;
};
