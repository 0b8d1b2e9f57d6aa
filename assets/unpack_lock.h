#pragma once
// Shows started at once unpack into the same extraction folder, each writing its files under
// temporary names first (the file's name, "." and six letters or digits). A show killed while
// unpacking leaves those behind, up to the whole decompressed pack; the next start removes them,
// but only while no other show is unpacking, whose half-written files look the same.
#include <span>
#include <string>

#include "assets/file_descriptor.h"

class UnpackLock {
public:
    // Holds the folder for one unpack until destroyed: alone at first, to remove the leftovers of
    // the paths about to be written when no other show is unpacking, then shared with any that is.
    UnpackLock(const std::string& folder, std::span<const std::string> paths);

private:
    FileDescriptor folder_;
};
