#include "assets/unpack_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {
constexpr std::size_t temporarySuffixLength = 6;

bool isLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The name is one of the names, a ".", and the six letters or digits mkstemp puts in place.
bool isTemporaryOf(const std::string& name, const std::set<std::string>& names) {
    if (name.size() <= temporarySuffixLength + 1) return false;
    const std::size_t dot = name.size() - temporarySuffixLength - 1;
    if (name[dot] != '.') return false;
    for (std::size_t i = dot + 1; i < name.size(); ++i)
        if (!isLetterOrDigit(name[i])) return false;
    return names.count(name.substr(0, dot)) != 0;
}

// Plain files only: a folder or link of that name was not made by a write.
void removeLeftovers(std::span<const std::string> paths) {
    std::map<fs::path, std::set<std::string>> namesIn;
    for (const std::string& path : paths) namesIn[fs::path(path).parent_path()].insert(fs::path(path).filename());
    for (const auto& [folder, names] : namesIn) {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            if (entry.symlink_status(error).type() == fs::file_type::regular &&
                isTemporaryOf(entry.path().filename(), names))
                fs::remove(entry.path(), error);
        }
    }
}

void lock(int fd, int operation) {
    while (::flock(fd, operation) != 0 && errno == EINTR) {
    }
}
}  // namespace

UnpackLock::UnpackLock(const std::string& folder, std::span<const std::string> paths)
    : folder_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) {
    // Without the folder the writes that follow fail and say why.
    if (folder_.get() < 0) return;
    if (::flock(folder_.get(), LOCK_EX | LOCK_NB) == 0) removeLeftovers(paths);
    lock(folder_.get(), LOCK_SH);
}
