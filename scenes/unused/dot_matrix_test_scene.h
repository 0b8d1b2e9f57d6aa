#pragma once
// A test scene beside part 8: one ray-marched picture (a field of pulsing dots on a splattered
// floor before the test-card text) copied into a render target, then glitch, fisheye, bloom,
// FXAA and the speaker texts over it; it ends in the window or, while pre-rendered, in the
// override target. Nothing in the show constructs it.
#include <vector>

#include "scenes/base/base_demo_screen.h"
#include "scenes/base/ray_march_pass.h"

class DotMatrixTestScene : public BaseDemoScreen {
public:
    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;

    Shader* compositeShader = nullptr;
    Shader* dotMatrixShader = nullptr;  // built, never drawn with
    Shader* dotMatrixPostShader = nullptr;  // built, never drawn with
    Shader* crashShader = nullptr;  // built, never drawn with
    Shader* skullShader = nullptr;  // built, never drawn with
    Shader* disintegrationShader = nullptr;  // built, never drawn with
    Shader* passThroughShader = nullptr;
    Shader* rayMarchShader = nullptr;

private:
    // The camera tracks while the sync device runs, else the scene's default camera.
    RayMarchCamera patternCamera() const;
    void drawPattern(const std::vector<GLuint>& assetTextures);
    void finish(int bufferIterator, int textureIterator, const std::vector<GLuint>& fbos,
                const std::vector<GLuint>& rtTextures);
};
