#pragma once
// part 8: a beat-timed flat pattern shown as a pulsing matrix of round dots on a curved television
// screen, with a graffiti backdrop, noise, three bands of text switched by tracks and shattered
// glass; then fisheye, channel logo, glitch, bloom, FXAA and the television frame.
#include <vector>

#include "scenes/base/base_demo_screen.h"

class CorvanelTVDotMatrixScene : public BaseDemoScreen {
public:
    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;

    Shader* copyShader = nullptr;
    Shader* dotMatrixShader = nullptr;
    Shader* tvScreenShader = nullptr;
    Shader* crashShader = nullptr;
    Shader* skullPictureShader = nullptr;  // built, never drawn with
    Shader* overlayTextShader = nullptr;
    Shader* rayMarchShader = nullptr;

private:
    void drawPattern(const std::vector<GLuint>& assetTextures);
    void drawScreenPasses(int* bufferIterator, int* textureIterator, const std::vector<GLuint>& fbos,
                          const std::vector<GLuint>& rtTextures, const std::vector<GLuint>& assetTextures);
};

extern CorvanelTVDotMatrixScene tvDotMatrixScene;
