#pragma once
// part 6: a turning cube, four closing spheres and seven metaballs in a striped, mirroring room,
// between two test pictures, ray-marched per pixel, blurred by depth and shown on a television.
#include <vector>

#include "scenes/base/base_demo_screen.h"

class CorvanelFiller2Scene : public BaseDemoScreen {
public:
    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;

    Shader* dofCopyShader = nullptr;
    Shader* rayMarchShader = nullptr;
};

extern CorvanelFiller2Scene filler2Scene;
