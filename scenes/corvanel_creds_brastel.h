#pragma once
// part 2: Brastel's name assembling under a light cone (the credits family).
#include "scenes/credits_scene.h"

class CorvanelCredsBrastel : public CreditsScene {
public:
    CorvanelCredsBrastel();
};

extern CorvanelCredsBrastel credsBrastelScene;
