#pragma once

#include "tools/pack/pack_builder.h"
#include "tools/pack/pack_manifest.h"
#include "padding.h"

#include <filesystem>
#include <vector>

// The stand-in bytes of one manifest row, exactly row.size long. `rows` is the whole manifest
// (a model references the images of its folder); `scratch` is a file path the music encoder
// may use. Throws std::runtime_error naming the file when it cannot be made.
Bytes makeStandinFile(const ManifestRow& row, const std::vector<ManifestRow>& rows, double musicSeconds,
                      const std::filesystem::path& scratch);
