#include "assets/data_pack.h"

#include <fcntl.h>
#include <snappy-c.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <system_error>

#include "assets/path_join.h"
#include "assets/demo_state.h"

namespace {
void report(const std::string& line) { std::printf("%s\n", line.c_str()); }

std::string lastError() { return std::strerror(errno); }

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now; a write error the file system reports late shows up here.
    bool close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Bytes left uninitialised until read or decompressed into: zero-filling 92 MB first costs time.
struct Bytes {
    std::unique_ptr<char[]> data;
    std::uint64_t size = 0;
    std::span<const char> view() const { return {data.get(), size}; }
};

bool allocate(Bytes& bytes, std::uint64_t size) {
    bytes.data.reset(new (std::nothrow) char[size]);
    bytes.size = bytes.data ? size : 0;
    return bytes.data != nullptr;
}

std::string temporaryDirectory(std::error_code& error) { return std::filesystem::temp_directory_path(error).string(); }

std::string temporaryDirectory() {
    std::error_code ignored;
    return temporaryDirectory(ignored);
}

std::string octal(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

// Makes one folder level (an existing one is no error) and looks at what is there now, without
// following a symlink.
bool makeFolder(const std::string& path, struct stat& status) {
    ::mkdir(path.c_str(), 0700);
    if (::lstat(path.c_str(), &status) == 0) return true;
    report("Cannot access" + path);
    return false;
}

// A folder inside our own extraction folder, where nobody else can have put anything.
bool makeSubFolder(const std::string& path) {
    struct stat status;
    if (!makeFolder(path, status)) return false;
    if (S_ISDIR(status.st_mode)) return true;
    report("Could not create " + path);
    return false;
}

// The folder sits in a shared temporary directory: another user could have made it first or put a
// symlink there to redirect our writes or swap the files that are read back.
bool isOurOwnFolder(const std::string& path, const struct stat& status) {
    std::string refusal = "Refusing the extraction folder " + path + ": ";
    if (S_ISLNK(status.st_mode)) {
        report(refusal + "it is a symbolic link");
    } else if (!S_ISDIR(status.st_mode)) {
        report("Could not create " + path);
    } else if (status.st_uid != ::geteuid()) {
        report(refusal + "it belongs to another user");
    } else if ((status.st_mode & 077) != 0) {
        report(refusal + "its mode is " + octal(status.st_mode) + ", not 0700");
    } else {
        return true;
    }
    return false;
}

bool writeAll(int fd, std::span<const char> bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), std::min<std::size_t>(bytes.size(), 1u << 30));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = ENOSPC;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// Reads a whole regular file of at most maxSize bytes; returns "" or the problem.
std::string readFile(const std::string& path, int openFlags, std::uint64_t maxSize, Bytes& bytes) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | openFlags));
    struct stat status;
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0) return lastError();
    if (!S_ISREG(status.st_mode)) return "not a regular file";
    std::uint64_t size = static_cast<std::uint64_t>(status.st_size);
    if (size > maxSize) return std::to_string(size) + " bytes, more than the " + std::to_string(maxSize) + " it can be";
    if (!allocate(bytes, size)) return "not enough memory for " + std::to_string(size) + " bytes";
    for (std::uint64_t done = 0; done < size;) {
        ssize_t count = ::read(file.get(), bytes.data.get() + done, std::min<std::uint64_t>(size - done, 1u << 30));
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return lastError();
        if (count == 0) return "short read: " + std::to_string(done) + " of " + std::to_string(size) + " bytes";
        done += static_cast<std::uint64_t>(count);
    }
    return "";
}

bool decompressPack(const std::string& packFile, std::uint64_t unpackedSize, Bytes& unpacked) {
    Bytes packed;
    std::string problem = readFile(packFile, 0, snappy_max_compressed_length(unpackedSize), packed);
    if (!problem.empty()) {
        report("Cannot read the data pack " + packFile + ": " + problem);
        return false;
    }
    std::string damaged = "The data pack " + packFile + " is damaged: ";
    std::size_t length = 0;
    if (snappy_uncompressed_length(packed.data.get(), packed.size, &length) != SNAPPY_OK) {
        report(damaged + "it is not a snappy block");
        return false;
    }
    if (length != unpackedSize) {
        report(damaged + "it holds " + std::to_string(length) + " bytes, the pack directory " +
               std::to_string(unpackedSize));
        return false;
    }
    if (snappy_validate_compressed_buffer(packed.data.get(), packed.size) != SNAPPY_OK) {
        report(damaged + "it is not a valid snappy block");
        return false;
    }
    if (!allocate(unpacked, length)) {
        report("Not enough memory to unpack " + packFile + " (" + std::to_string(length) + " bytes)");
        return false;
    }
    if (snappy_uncompress(packed.data.get(), packed.size, unpacked.data.get(), &length) != SNAPPY_OK ||
        length != unpackedSize) {
        report(damaged + "snappy could not decompress it");
        return false;
    }
    return true;
}

bool readDecompressedPack(const std::string& path, std::uint64_t unpackedSize, Bytes& unpacked) {
    std::string problem = readFile(path, O_NOFOLLOW, unpackedSize, unpacked);
    if (problem.empty() && unpacked.size != unpackedSize) {
        problem = std::to_string(unpacked.size) + " bytes, not " + std::to_string(unpackedSize);
    }
    if (problem.empty()) return true;
    report("Cannot read the decompressed pack " + path + ": " + problem);
    return false;
}

std::uint64_t totalSize(const PackDirectory& directory) {
    std::uint64_t total = 0;
    for (const PackEntry& entry : directory.textures) total += entry.size;
    for (const PackEntry& entry : directory.files) total += entry.size;
    return total;
}

bool isSameFile(const std::string& first, const std::string& second) {
    std::error_code error;
    return std::filesystem::equivalent(first, second, error) && !error;
}
}  // namespace

PackDirectory builtInPackDirectory() { return {packTextureTable, packFileTable}; }

DataPack::DataPack() : tempFolderName("korrel"), assetFolderName("korrel"), packFileName("korrel.qm") {}

bool DataPack::createTempDirs() {
    std::error_code error;
    std::string temporary = temporaryDirectory(error);
    if (error) {
        report("Cannot access the temporary directory: " + error.message());
        return false;
    }
    demoTempPath = joinPath({temporary, tempFolderName});
    struct stat status;
    if (!makeFolder(demoTempPath, status) || !isOurOwnFolder(demoTempPath, status)) return false;
    return makeSubFolder(joinPath({demoTempPath, "textures"})) && makeSubFolder(joinPath({demoTempPath, "fonts"}));
}

bool DataPack::fileExists(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return file.good();
}

bool DataPack::writeFile(const std::string& path, std::span<const char> bytes) {
    // Removing first (a symlink goes, not what it points to) keeps ext4 from flushing the new file
    // to disk as it does when a rename replaces an existing one.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        report("Could not remove " + path + ": " + lastError());
        return false;
    }
    std::string partial = path + ".XXXXXX";
    FileDescriptor file(::mkostemp(partial.data(), O_CLOEXEC));  // O_EXCL: never opens through a symlink
    if (file.get() < 0) {
        report("Could not create " + path + ": " + lastError());
        return false;
    }
    if (writeAll(file.get(), bytes) && file.close() && ::rename(partial.c_str(), path.c_str()) == 0) return true;
    report("Could not write " + path + ": " + lastError());
    ::unlink(partial.c_str());
    return false;
}

bool DataPack::unpack(const std::string& packFile, bool decompressFirst) {
    return unpack(packFile, decompressFirst, builtInPackDirectory());
}

bool DataPack::unpack(const std::string& packFile, bool decompressFirst, const PackDirectory& directory) {
    if (!createTempDirs()) return false;
    const std::string decompressedPath = packPath();
    const std::uint64_t unpackedSize = totalSize(directory);
    Bytes pack;
    if (decompressFirst) {
        if (isSameFile(packFile, decompressedPath)) {
            report("Refusing to unpack " + packFile + ": it is the decompressed pack's own place " + decompressedPath +
                   "; start from another folder");
            return false;
        }
        if (!decompressPack(packFile, unpackedSize, pack) || !writeFile(decompressedPath, pack.view())) return false;
    } else if (!readDecompressedPack(decompressedPath, unpackedSize, pack)) {
        return false;
    }
    for (const PackEntry& entry : directory.files) {
        if (std::uint64_t{entry.offset} + entry.size > pack.size) {
            report("The pack directory places " + entry.name + " beyond the end of the pack");
            return false;
        }
        std::string folder = joinPath({demoTempPath, entry.dir});
        if (!makeSubFolder(folder) ||
            !writeFile(joinPath({folder, entry.name}), pack.view().subspan(entry.offset, entry.size))) {
            return false;
        }
    }
    return true;
}

std::string DataPack::packPath() { return useDataPack ? assetPath(packFileName) : joinPath({".", packFileName}); }

std::string DataPack::assetPath(const std::string& name) {
    return useDataPack ? joinPath({temporaryDirectory(), assetFolderName, name}) : name;
}

std::string DataPack::assetPath(const std::string& name, const std::string& dir) {
    return useDataPack ? joinPath({temporaryDirectory(), tempFolderName, dir, name}) : name;
}
