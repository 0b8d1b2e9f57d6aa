#pragma once
// Builds the data pack: the manifest's files concatenated in pack order, stored as one raw snappy
// block. Texture rows are read from <sourceRoot>/texture/<name>, file rows from
// <sourceRoot>/files/<dir>/<name>; every file must have exactly the manifest's size.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/pack/pack_manifest.h"

// Where the builder reads the row's file.
std::filesystem::path packSourcePath(const ManifestRow& row, const std::filesystem::path& sourceRoot);

// Returns "" on success, otherwise what went wrong; no pack is left behind then.
std::string buildPack(const std::vector<ManifestRow>& rows, const std::filesystem::path& sourceRoot,
                      const std::filesystem::path& outPack);
