#pragma once
#include <vector>

#include "scenes/base/base_demo_screen.h"

class CorvanelLaserBallsScene : public BaseDemoScreen {
public:
    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;
    // Reloads the scene's programs and the post-processing programs a second time.
    void hotReload() override;

    Shader* passThroughShader = nullptr;
};

extern CorvanelLaserBallsScene laserBallsScene;
