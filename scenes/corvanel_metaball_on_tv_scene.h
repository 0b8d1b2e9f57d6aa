#pragma once
// part 7: metaballs, spheres, a cube and a glowing core in a dark room lit by coloured lamps, with
// drifting dust, ray-marched per pixel, blurred by depth and shown on a television.
#include <vector>

#include "scenes/base/base_demo_screen.h"

class CorvanelMetaballOnTvScene : public BaseDemoScreen {
public:
    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;

    Shader* dofCopyShader = nullptr;
    Shader* rayMarchShader = nullptr;
};

extern CorvanelMetaballOnTvScene metaballOnTvScene;
