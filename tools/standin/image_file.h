#pragma once

#include "manifest.h"
#include "padding.h"

// The stand-in image of one manifest row: PNG (JPEG for ".jpg"), exactly row.size bytes.
// Throws std::runtime_error when no picture fits that size.
Bytes makeStandinImage(const ManifestRow& row);
