#pragma once
// part 4: Drux's name assembling under a green light cone (the credits family).
#include "scenes/credits_scene.h"

class CorvanelCredsDrux : public CreditsScene {
public:
    CorvanelCredsDrux();
};

extern CorvanelCredsDrux credsDruxScene;
