#pragma once
#include <vector>
#include <glm/vec3.hpp>

#include "scenes/base/base_demo_screen.h"
#include "render/screen_quad.h"

class CorvanelMirrorScene : public BaseDemoScreen {
public:
    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;

    std::vector<glm::vec3> textSpin;
};

extern CorvanelMirrorScene mirrorScene;
