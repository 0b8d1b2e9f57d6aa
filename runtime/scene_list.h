#pragma once
// The eighteen parts of the show, in part order, and the loading that sets them up.
#include <vector>

#include "scenes/base/base_demo_screen.h"

// Entry k draws part k; filled once while loading.
extern std::vector<BaseDemoScreen*> demoParts;

// One loading step, then the scene joins demoParts; false, and it does not, when the loading
// is to stop.
bool addScene(BaseDemoScreen* scene);

// Loading-screen shader and quad, the shared models, the scene framebuffers, then every scene
// initialised and added in part order. False when a quit request stopped it between two steps.
bool loadScenes();
// The two halves of loadScenes: up to the scene framebuffers, then the scenes.
bool loadLoadingScreenAndModels();
bool initScenes();
