#pragma once
// The data pack: unpacking it into a private folder under the temporary directory, and the paths
// of what it holds there.
#include <span>
#include <string>

#include "assets/pack_directory.h"

// The rows an unpack works from: all of them give the decompressed size, the file rows are extracted.
struct PackDirectory {
    std::span<const PackEntry> textures;
    std::span<const PackEntry> files;
};

// The built-in tables.
PackDirectory builtInPackDirectory();

class DataPack {
public:
    DataPack();

    // Makes the extraction folder and its "textures" and "fonts" sub-folders, each ours alone: our
    // owner, no symlink, mode 0700 (a folder of ours that others can only read or enter is
    // tightened to it). False with a message when one cannot be had.
    bool createTempDirs();
    bool fileExists(const std::string& path);
    // Writes a new file in the same folder and renames it over what is at the path: never follows
    // a symlink, never leaves a half-written file under the final name, and a reader of the old
    // file keeps a whole one.
    bool writeFile(const std::string& path, std::span<const char> bytes);
    // Decompresses packFile to packPath (when decompressFirst) and extracts every file row from the
    // decompressed pack; false with a message on any fault, and the start-up must stop then. What
    // a start killed while writing these files left under temporary names is removed first.
    bool unpack(const std::string& packFile, bool decompressFirst);
    bool unpack(const std::string& packFile, bool decompressFirst, const PackDirectory& directory);
    std::string packPath();
    std::string assetPath(const std::string& name);
    std::string assetPath(const std::string& name, const std::string& dir);

    std::string demoTempPath;
    std::string tempFolderName;
    std::string assetFolderName;
    std::string packFileName;
};
