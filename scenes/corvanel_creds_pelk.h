#pragma once
// part 3: two names, Vesk's and Pelk's, assembling under a light cone (the credits family).
#include "scenes/credits_scene.h"

class CorvanelCredsPelk : public CreditsScene {
public:
    CorvanelCredsPelk();
};

extern CorvanelCredsPelk credsPelkScene;
