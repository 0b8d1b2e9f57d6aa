#pragma once
#include <vector>

#include "scenes/base/base_demo_screen.h"
#include "render/screen_quad.h"

class CorvanelMicScene : public BaseDemoScreen {
public:
    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;

    ScreenQuad billboardQuad1;
    ScreenQuad billboardQuad2;
};

extern CorvanelMicScene micScene;
