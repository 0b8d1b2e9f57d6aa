/*
 * Redirects descriptors 1 and 2 into unnamed temporary files from construction until the first
 * stop, then puts the saved descriptors back and reads each file into out_ or err_.
 */
#include "tests/support/output_capture.h"

#include <unistd.h>

#include <iostream>

OutputCapture::OutputCapture() {
    begin(stdout_);
    begin(stderr_);
}

OutputCapture::~OutputCapture() { stop(); }

void OutputCapture::stop() {
    // A second stop, or out() after err(), returns at once and keeps the text already read.
    if (!capturing_) return;
    capturing_ = false;
    out_ = end(stdout_);
    err_ = end(stderr_);
}

void OutputCapture::begin(Stream& stream) {
    // Flushing every buffered stream first sends earlier text to the old descriptor, not into the
    // capture.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    stream.file = std::tmpfile();  // unnamed and private to this process
    stream.savedFd = dup(stream.fd);
    // Without a temporary file the descriptor stays as it was, and end returns empty text.
    if (stream.file) dup2(fileno(stream.file), stream.fd);
}

std::string OutputCapture::end(Stream& stream) {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::string text;
    if (stream.savedFd >= 0) {
        dup2(stream.savedFd, stream.fd);
        close(stream.savedFd);
    }
    if (stream.file) {
        std::rewind(stream.file);
        char buffer[4096];
        size_t count;
        while ((count = std::fread(buffer, 1, sizeof buffer, stream.file)) > 0) text.append(buffer, count);
        std::fclose(stream.file);
    }
    return text;
}
