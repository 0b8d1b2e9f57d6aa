#pragma once
// Captures what the code under test writes to standard output and standard error,
// at the file-descriptor level so that printf, iostreams and libraries are all caught.
#include <cstdio>
#include <string>

class OutputCapture {
public:
    OutputCapture();
    ~OutputCapture();
    OutputCapture(const OutputCapture&) = delete;
    OutputCapture& operator=(const OutputCapture&) = delete;

    // Ends the capture (once) and keeps what was written.
    void stop();
    const std::string& out() { stop(); return out_; }
    const std::string& err() { stop(); return err_; }

private:
    struct Stream {
        int fd;
        int savedFd = -1;
        std::FILE* file = nullptr;
    };
    static void begin(Stream& stream);
    static std::string end(Stream& stream);

    Stream stdout_{1};
    Stream stderr_{2};
    bool capturing_ = true;
    std::string out_;
    std::string err_;
};

// How many times the part stands in the text (overlaps counted).
inline int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}
