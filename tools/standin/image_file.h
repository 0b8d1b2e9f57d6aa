#pragma once

#include "tools/pack/pack_builder.h"
#include "tools/pack/pack_manifest.h"
#include "padding.h"

// The stand-in image of one manifest row: PNG (JPEG for ".jpg"), exactly row.size bytes.
// Throws std::runtime_error when no picture fits that size.
Bytes makeStandinImage(const ManifestRow& row);
