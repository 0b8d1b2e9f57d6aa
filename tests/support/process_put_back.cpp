/*
 * Takes a copy at the start of each test of the environment variables, the working folder and the
 * handling of each signal that can be changed. At the end of the test it changes back only what
 * differs from that copy.
 */
#include "tests/support/process_put_back.h"

#include <stdlib.h>

extern char** environ;

namespace {
std::map<std::string, std::string> environment() {
    std::map<std::string, std::string> variables;
    // Each entry is split at its first '='. An entry with no '=' maps to an empty value, and a
    // repeated name keeps its first value.
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::size_t equals = text.find('=');
        variables.emplace(text.substr(0, equals), equals == std::string::npos ? "" : text.substr(equals + 1));
    }
    return variables;
}

// The handling of SIGKILL and SIGSTOP cannot be changed, so it is neither saved nor set.
bool changeable(int signal) { return signal != SIGKILL && signal != SIGSTOP; }
}  // namespace

void EachTestLeavesTheProcessAsItFoundIt::OnTestStart(const testing::TestInfo&) {
    environment_ = environment();
    std::error_code ignored;
    workingFolder_ = std::filesystem::current_path(ignored);
    for (int signal = 1; signal < NSIG; ++signal)
        if (changeable(signal)) sigaction(signal, nullptr, &signals_[static_cast<std::size_t>(signal)]);
}

void EachTestLeavesTheProcessAsItFoundIt::OnTestEnd(const testing::TestInfo&) {
    const std::map<std::string, std::string> now = environment();
    // Names added during the test are removed first; then names that were removed or changed get
    // their start value again.
    for (const auto& [name, value] : now)
        if (!environment_.contains(name)) ::unsetenv(name.c_str());
    for (const auto& [name, value] : environment_) {
        const auto found = now.find(name);
        if (found == now.end() || found->second != value) ::setenv(name.c_str(), value.c_str(), 1);
    }
    std::error_code ignored;
    // Errors are ignored: if the folder cannot be read or entered, the test simply ends where it
    // is.
    if (std::filesystem::current_path(ignored) != workingFolder_) std::filesystem::current_path(workingFolder_, ignored);
    for (int signal = 1; signal < NSIG; ++signal) {
        const struct sigaction& start = signals_[static_cast<std::size_t>(signal)];
        struct sigaction handling{};
        // Only the handler and the flags are compared, not the mask. A signal whose handling
        // cannot be read is left alone.
        if (changeable(signal) && sigaction(signal, nullptr, &handling) == 0 &&
            (handling.sa_handler != start.sa_handler || handling.sa_flags != start.sa_flags))
            sigaction(signal, &start, nullptr);
    }
}
