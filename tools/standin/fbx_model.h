#pragma once

#include "tools/pack/pack_builder.h"
#include "tools/pack/pack_manifest.h"
#include "padding.h"

#include <string>
#include <vector>

// The mesh names a stand-in model holds, in node order; empty for a file name not in the model table.
std::vector<std::string> standinMeshNames(const std::string& modelFile);

// The stand-in ASCII FBX of one model row, exactly row.size bytes. `folderFiles` are the
// names packed in the model's folder; materials reference only images among them.
// Throws std::runtime_error for an unknown model or when the export does not fit.
Bytes makeStandinModel(const ManifestRow& row, const std::vector<std::string>& folderFiles);
