#pragma once
// Reading a whole file that others may have put in place: opened without blocking (a FIFO or a
// device never stalls the start-up), refused unless it is a regular file, bounded in size.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

// Bytes left uninitialised until read or decompressed into: zero-filling 92 MB first costs time.
struct FileBytes {
    std::unique_ptr<char[]> data;
    std::uint64_t size = 0;

    // False when memory runs out.
    bool allocate(std::uint64_t count);
    std::span<const char> view() const { return {data.get(), size}; }
    std::span<const unsigned char> unsignedView() const {
        return {reinterpret_cast<const unsigned char*>(data.get()), size};
    }
};

struct FileRead {
    FileBytes bytes;
    std::string problem;  // empty when the whole file was read, else why not
    bool absent = false;  // nothing at the path at all
};

// The whole regular file at path, of at most maxSize bytes. openFlags join the open's own
// (O_NOFOLLOW, say).
FileRead readRegularFile(const std::string& path, std::uint64_t maxSize, int openFlags = 0);
