#pragma once
// The show's shared models, imported once while the loading screen runs and fetched by key.
#include <map>
#include <string>

#include "render/model.h"

// One loading step; false when the loading is to stop.
using ProgressCallback = bool (*)();

// Key -> model. Models live for the whole run, and so does the map: it is never destroyed, so at
// exit the models it alone holds are still reachable rather than lost.
extern std::map<std::string, Model*>& modelRegistry;

// The number of models loadModels imports, one loading step each.
int modelCount();
// Imports every model of the table in order and registers each under its key; false when the
// progress callback stopped it.
bool loadModels(ProgressCallback progress);
// The model under the key; null for a key that is not registered (reported the first time),
// and the registry then holds the key with null.
Model* getModel(std::string key);
// Calls progress, then stores the model under the key, replacing an earlier entry; returns what
// progress returned.
bool registerModel(std::string key, Model* model, ProgressCallback progress);
// The extracted file of (file, dir) when the data pack is used, else fullPath unchanged.
std::string resolveAssetPath(std::string fullPath, std::string file, std::string dir);
