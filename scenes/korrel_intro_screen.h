#pragma once
// part 16: the intro image under drifting noise and two sweeping scan lines, computed per pixel,
// optionally cross-faded towards the picture render target 18 holds.
#include <vector>

#include "scenes/base/base_demo_screen.h"

class KorrelIntroScreen : public BaseDemoScreen {
public:
    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;

    Shader* rayMarchShader = nullptr;
    Shader* passThroughShader = nullptr;
};

extern KorrelIntroScreen korrelIntroScreen;
