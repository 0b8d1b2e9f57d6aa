#pragma once
// part 0: the opening title, a procedural picture computed per pixel under the group's text logo,
// a presents line and two title layers faded in by the tracks; cross-faded into part 1's picture
// of the same frame while postprocess:crossfade is above 0.
#include <vector>

#include "scenes/base/base_demo_screen.h"

class CorvanelTitle : public BaseDemoScreen {
public:
    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;

    Shader* copyShader = nullptr;
    Shader* rayMarchShader = nullptr;
    // These two are built with the scene and never drawn with.
    Shader* transitionShader = nullptr;
    Shader* radialShader = nullptr;

private:
    void titlePass(const std::vector<GLuint>& assetTextures);
};

extern CorvanelTitle titleScene;
