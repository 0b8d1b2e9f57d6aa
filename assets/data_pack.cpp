#include "assets/data_pack.h"

#include <fcntl.h>
#include <snappy-c.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>
#include <vector>

#include "assets/demo_state.h"
#include "assets/file_descriptor.h"
#include "assets/ordered_jobs.h"
#include "assets/pack_block.h"
#include "assets/path_join.h"
#include "assets/regular_file.h"
#include "assets/unpack_lock.h"

namespace {
void report(const std::string& line) { std::printf("%s\n", line.c_str()); }

// The text of errno; unlike strerror's, safe on the worker threads that write the files.
std::string lastError() { return std::generic_category().message(errno); }

std::string temporaryDirectory(std::error_code& error) { return std::filesystem::temp_directory_path(error).string(); }

std::string temporaryDirectory() {
    std::error_code ignored;
    return temporaryDirectory(ignored);
}

// The temporary directory the standard library tried, for a message: the first of the variables
// it reads that is set, quoted and named, else its fallback.
std::string triedTemporaryDirectory() {
    for (const char* variable : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"}) {
        if (const char* value = std::getenv(variable)) return "\"" + std::string(value) + "\" (" + variable + ")";
    }
    return "\"/tmp\"";
}

std::string octal(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

std::string refusal(const std::string& path) { return "Refusing the extraction folder " + path + ": "; }

// Others may read or enter the folder but not write in it: it becomes ours alone. It is opened
// without following a link and must be the folder looked at, so a swap cannot redirect the change.
bool makePrivate(const std::string& path, const struct stat& seen) {
    FileDescriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat opened;
    if (folder.get() < 0 || ::fstat(folder.get(), &opened) != 0) {
        report("Cannot access " + path + ": " + lastError());
        return false;
    }
    if (opened.st_dev != seen.st_dev || opened.st_ino != seen.st_ino) {
        report(refusal(path) + "it was replaced while being checked");
        return false;
    }
    if (::fchmod(folder.get(), 0700) != 0) {
        report("Could not make " + path + " private: " + lastError());
        return false;
    }
    report("The extraction folder " + path + " had mode " + octal(seen.st_mode) + ": now 0700");
    return true;
}

// Makes one folder level (an existing one is no error) and checks that it is ours alone. The
// folders sit in a shared temporary directory: another user could have made one first or put a
// symlink there to redirect our writes or swap the files that are read back.
bool makeOwnFolder(const std::string& path) {
    // An existing path is looked at below; any other failure has its own reason (a read-only or
    // full disk, say) that looking at the missing folder would not tell.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        const std::string reason = lastError();
        report("Could not create " + path + ": " + reason);
        return false;
    }
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0) {
        report("Cannot access " + path + ": " + lastError());
        return false;
    }
    if (S_ISLNK(status.st_mode)) {
        report(refusal(path) + "it is a symbolic link");
    } else if (!S_ISDIR(status.st_mode)) {
        report("Could not create " + path);
    } else if (status.st_uid != ::geteuid()) {
        report(refusal(path) + "it belongs to another user");
    } else if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        report(refusal(path) + "its mode is " + octal(status.st_mode) + ", others can write in it");
    } else {
        return (status.st_mode & 077) == 0 || makePrivate(path, status);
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

bool decompressPack(const std::string& packFile, std::uint64_t unpackedSize, FileBytes& unpacked) {
    FileRead read = readRegularFile(packFile, snappy_max_compressed_length(unpackedSize));
    if (!read.problem.empty()) {
        report("Cannot read the data pack " + packFile + ": " + read.problem);
        return false;
    }
    const std::string problem = decompressPackBlock(read.bytes.view(), unpackedSize, unpacked);
    if (problem.empty()) return true;
    report("The data pack " + packFile + " " + problem);
    return false;
}

bool readDecompressedPack(const std::string& path, std::uint64_t unpackedSize, FileBytes& unpacked) {
    FileRead read = readRegularFile(path, unpackedSize, O_NOFOLLOW);
    if (read.problem.empty() && read.bytes.size != unpackedSize) {
        read.problem = std::to_string(read.bytes.size) + " bytes, not " + std::to_string(unpackedSize);
    }
    if (read.problem.empty()) {
        unpacked = std::move(read.bytes);
        return true;
    }
    report("Cannot read the decompressed pack " + path + ": " + read.problem);
    return false;
}

std::uint64_t totalSize(const PackDirectory& directory) {
    std::uint64_t total = 0;
    for (const PackEntry& entry : directory.textures) total += entry.size;
    for (const PackEntry& entry : directory.files) total += entry.size;
    return total;
}

// Writes a new file in the same folder and renames it over what is at the path (see
// DataPack::writeFile). Empty when done, else the message; safe on any thread.
std::string writeNewFile(const std::string& path, std::span<const char> bytes) {
    // Nothing is removed first: another show reading the old file meanwhile keeps a whole one.
    std::string partial = path + ".XXXXXX";
    FileDescriptor file(::mkostemp(partial.data(), O_CLOEXEC));  // O_EXCL: never opens through a symlink
    if (file.get() < 0) return "Could not create " + path + ": " + lastError();
    if (writeAll(file.get(), bytes) && file.close() && ::rename(partial.c_str(), path.c_str()) == 0) return {};
    std::string problem = "Could not write " + path + ": " + lastError();
    ::unlink(partial.c_str());
    return problem;
}

struct FileWrite {
    std::string path;
    std::span<const char> bytes;
};

// All side by side, as the page-cache copies cost the most of unpacking. A path written twice
// keeps the later bytes, as in a write one after the other. Reports the first failure in list order.
bool writeFiles(const std::vector<FileWrite>& writes) {
    std::map<std::string, std::size_t> lastWriteOf;
    for (std::size_t i = 0; i < writes.size(); ++i) lastWriteOf[writes[i].path] = i;
    std::vector<bool> superseded(writes.size());
    for (std::size_t i = 0; i < writes.size(); ++i) superseded[i] = lastWriteOf[writes[i].path] != i;
    OrderedJobs<std::string> jobs(writes.size(), [&](std::size_t i) {
        return superseded[i] ? std::string() : writeNewFile(writes[i].path, writes[i].bytes);
    });
    for (std::size_t i = 0; i < writes.size(); ++i) {
        if (std::string problem = jobs.take(i); !problem.empty()) {
            report(problem);
            return false;
        }
    }
    return true;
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
        report("Cannot access the temporary directory " + triedTemporaryDirectory() + ": " + error.message());
        return false;
    }
    demoTempPath = joinPath({temporary, tempFolderName});
    return makeOwnFolder(demoTempPath) && makeOwnFolder(joinPath({demoTempPath, "textures"})) &&
           makeOwnFolder(joinPath({demoTempPath, "fonts"}));
}

bool DataPack::fileExists(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return file.good();
}

bool DataPack::writeFile(const std::string& path, std::span<const char> bytes) {
    const std::string problem = writeNewFile(path, bytes);
    if (!problem.empty()) report(problem);
    return problem.empty();
}

bool DataPack::unpack(const std::string& packFile, bool decompressFirst) {
    return unpack(packFile, decompressFirst, builtInPackDirectory());
}

bool DataPack::unpack(const std::string& packFile, bool decompressFirst, const PackDirectory& directory) {
    if (!createTempDirs()) return false;
    const std::string decompressedPath = packPath();
    const std::uint64_t unpackedSize = totalSize(directory);
    FileBytes pack;
    std::vector<FileWrite> writes;
    if (decompressFirst) {
        if (isSameFile(packFile, decompressedPath)) {
            report("Refusing to unpack " + packFile + ": it is the decompressed pack's own place " + decompressedPath +
                   "; start from another folder");
            return false;
        }
        if (!decompressPack(packFile, unpackedSize, pack)) return false;
        writes.push_back({decompressedPath, pack.view()});
    } else if (!readDecompressedPack(decompressedPath, unpackedSize, pack)) {
        return false;
    }
    if (const PackEntry* beyond = entryBeyondPack(directory.files, pack.size)) {
        report("The pack directory places " + beyond->name + " beyond the end of the pack");
        return false;
    }
    for (const PackEntry& entry : directory.files) {
        std::string folder = joinPath({demoTempPath, entry.dir});
        if (!makeOwnFolder(folder)) return false;
        writes.push_back({joinPath({folder, entry.name}), pack.view().subspan(entry.offset, entry.size)});
    }
    std::vector<std::string> paths;
    for (const FileWrite& write : writes) paths.push_back(write.path);
    const UnpackLock lock(demoTempPath, paths);
    return writeFiles(writes);
}

std::string DataPack::packPath() { return useDataPack ? assetPath(packFileName) : joinPath({".", packFileName}); }

std::string DataPack::assetPath(const std::string& name) {
    return useDataPack ? joinPath({temporaryDirectory(), assetFolderName, name}) : name;
}

std::string DataPack::assetPath(const std::string& name, const std::string& dir) {
    return useDataPack ? joinPath({temporaryDirectory(), tempFolderName, dir, name}) : name;
}
