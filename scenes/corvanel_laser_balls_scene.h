#pragma once
// part 1: up to twelve shaded balls, some blinking and joined by a laser, over a turning wheel and
// an overlay, computed per pixel and copied through a radial blur. While part 0 cross-fades into
// it, its finished picture goes to render target 18 instead of the window.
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

    Shader* radialShader = nullptr;
    Shader* rayMarchShader = nullptr;
    Shader* passThroughShader = nullptr;

private:
    void ballsPass(const std::vector<GLuint>& assetTextures);
};

extern CorvanelLaserBallsScene laserBallsScene;
