#pragma once
// Program-wide values that the start-up sets once and the rest of the program reads.
#include <string>

// Unpack the data pack and resolve model, music and image paths into its extraction folder.
extern bool useDataPack;
// Take shader sources from the built-in table and textures from the decompressed pack.
extern bool usePackedResources;
// Path of the decompressed pack, set right after unpacking.
extern std::string decompressedPackPath;
