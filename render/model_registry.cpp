/*
 * Imports a fixed table of model files and keeps the models in a global map by key. loadModels
 * hands every file's read and image decoding to OrderedJobs. It then builds each Model on the
 * calling thread in table order and registers it, calling the progress callback once per model.
 * getModel looks up a key afterwards and reports keys never registered.
 */
#include "render/model_registry.h"

#include <array>
#include <iostream>

#include "assets/data_pack.h"
#include "assets/ordered_jobs.h"
#include "assets/demo_state.h"

std::map<std::string, Model*>& modelRegistry = *new std::map<std::string, Model*>;

namespace {

// One model: its registry key, its folder and file under ./objects, the name given to the Model,
// and the import choices.
struct ModelRow {
    const char* key;
    const char* folder;
    const char* file;
    const char* name;
    bool calcTangents;
    bool bakeNodeTransform;
};

// A key and a model name can differ: "skull" is named "city" and "cube_text" is named "cube_tex".
constexpr std::array<ModelRow, 18> modelTable{{
    {"brastel", "creds-brastel", "BrastelText.fbx", "brastel", false, true},
    {"pelk", "creds-pelk", "PelkText.fbx", "pelk", false, true},
    {"drux", "creds-drux", "DruxText.fbx", "drux", false, true},
    {"mic", "mic", "MicObject.fbx", "mic", false, true},
    {"spkr", "speaker", "speaker.fbx", "spkr", false, true},
    {"spkrfull", "vuscene", "VU_Scene.fbx", "spkrfull", false, true},
    {"skull", "skull", "Skull_mesh.fbx", "city", false, true},
    {"tape", "kassettband", "KassettBand.fbx", "tape", false, true},
    {"tapeWheels", "kassettband", "KassettBandBoth.fbx", "tapeWheels", false, true},
    {"dancer", "dance-final", "DanceAll.fbx", "dancer", true, true},
    {"mirror", "mirror", "MirrorScene.fbx", "mirror", true, false},
    {"spraycan", "spraycan", "SprayCan.fbx", "spraycan", false, false},
    {"cube_text", "cube", "cube.fbx", "cube_tex", false, true},
    {"abstract", "objects", "abstract04.fbx", "abstract", false, true},
    {"wheel", "objects", "wheel.fbx", "wheel", false, true},
    {"miccube", "mic_cube", "miccube.fbx", "miccube", false, true},
    {"1702", "monitor", "1702.fbx", "1702", false, true},
    {"room", "monitor_room", "room.fbx", "room", false, true},
}};

// Rows whose folder is "objects" sit directly in it. "wheel.fbx" gives "./objects/wheel.fbx", and
// "Skull_mesh.fbx" in "skull" gives "./objects/skull/Skull_mesh.fbx".
std::string fullPathOf(const ModelRow& row) {
    const std::string folder = row.folder;
    return folder == "objects" ? "./objects/" + std::string(row.file) : "./objects/" + folder + "/" + row.file;
}

}  // namespace

int modelCount() { return static_cast<int>(modelTable.size()); }

bool loadModels(ProgressCallback progress) {
    // Files read and images decoded side by side; the models are made and registered in table
    // order, so their messages, texture names and loading steps come as one after the other.
    OrderedJobs<ModelFile> files(modelTable.size(), [](std::size_t i) {
        const ModelRow& row = modelTable[i];
        ModelFile file = readModelFile(resolveAssetPath(fullPathOf(row), row.file, row.folder), row.calcTangents);
        decodeModelImages(file);
        return file;
    });
    for (std::size_t i = 0; i < modelTable.size(); ++i) {
        const ModelRow& row = modelTable[i];
        // Every model gets the standard texture sets, not the physically based ones. On false, the
        // models after this one are not made; this one is already registered.
        if (!registerModel(row.key, new Model(files.take(i), row.name, row.bakeNodeTransform, false), progress)) {
            return false;
        }
    }
    return true;
}

Model* getModel(std::string key) {
    // try_emplace leaves an existing entry untouched and adds a null one only for a new key, so
    // the message prints once per missing key.
    const auto [entry, added] = modelRegistry.try_emplace(key, nullptr);
    if (added) std::cout << "model " << key << " is not loaded\n";
    return entry->second;
}

bool registerModel(std::string key, Model* model, ProgressCallback progress) {
    // progress runs before the store, and its answer never prevents the store.
    const bool goOn = !progress || progress();
    modelRegistry[key] = model;
    return goOn;
}

std::string resolveAssetPath(std::string fullPath, std::string file, std::string dir) {
    return useDataPack ? DataPack().assetPath(file, dir) : fullPath;
}
