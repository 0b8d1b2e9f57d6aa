#pragma once
// A command line as main receives it: the program's name, then the arguments.
#include <string>
#include <vector>

class CommandLine {
public:
    explicit CommandLine(const std::vector<std::string>& arguments) : words_{"corvanel"} {
        words_.insert(words_.end(), arguments.begin(), arguments.end());
        for (std::string& word : words_) pointers_.push_back(word.data());
    }
    // The pointers point into words_: a copy would point into the original's.
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    int argc() const { return static_cast<int>(pointers_.size()); }
    char** argv() { return pointers_.data(); }

private:
    std::vector<std::string> words_;
    std::vector<char*> pointers_;
};
