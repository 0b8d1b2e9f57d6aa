/*
 * Reads a whole file into an uninitialised buffer. The type and size come from fstat on the open
 * descriptor rather than the path, then the file is read in chunks until the buffer is full.
 */
#include "assets/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "assets/file_descriptor.h"

bool FileBytes::allocate(std::uint64_t count) {
    // The nothrow new gives null instead of throwing, so running out of memory becomes a false
    // return; size drops to 0 and view() stays empty.
    data.reset(new (std::nothrow) char[count]);
    size = data ? count : 0;
    return data != nullptr;
}

FileRead readRegularFile(const std::string& path, std::uint64_t maxSize, int openFlags) {
    FileRead read;
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | openFlags));
    struct stat status;
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0) {
        // errno is read right after the failing call, before anything else can change it.
        read.absent = errno == ENOENT;
        read.problem = std::strerror(errno);
        return read;
    }
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (!S_ISREG(status.st_mode)) {
        read.problem = "not a regular file";
    } else if (size > maxSize) {
        read.problem = std::to_string(size) + " bytes, more than the " + std::to_string(maxSize) + " it can be";
    } else if (!read.bytes.allocate(size)) {
        read.problem = "not enough memory for " + std::to_string(size) + " bytes";
    }
    // The loop runs only while there is no problem, so a failed check above skips reading, and any
    // error ends it.
    for (std::uint64_t done = 0; read.problem.empty() && done < size;) {
        const std::uint64_t chunk = std::min<std::uint64_t>(size - done, 1u << 30);
        const ssize_t count = ::read(file.get(), read.bytes.data.get() + done, chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) read.problem = std::strerror(errno);
        // A file that shrank after fstat ends the read early; done tells how far it got.
        if (count == 0) read.problem = "short read: " + std::to_string(done) + " of " + std::to_string(size) + " bytes";
        if (count > 0) done += static_cast<std::uint64_t>(count);
    }
    return read;
}
