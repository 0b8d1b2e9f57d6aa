#pragma once
// What a test may change in its process outside the engine: the environment, the working folder
// and how each signal is handled. Taken as each test starts and put back as it ends, so that a
// test that changes them, or stops half-way on a failed assertion, leaves them to no later test.
#include <gtest/gtest.h>
#include <signal.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>

class EachTestLeavesTheProcessAsItFoundIt : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override;
    void OnTestEnd(const testing::TestInfo&) override;

    std::map<std::string, std::string> environment_;
    std::filesystem::path workingFolder_;
    std::array<struct sigaction, NSIG> signals_{};
};
