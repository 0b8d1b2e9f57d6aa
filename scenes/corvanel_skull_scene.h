#pragma once
#include <string>
#include <vector>

#include "scenes/base/base_demo_screen.h"
#include "render/screen_quad.h"

class CorvanelSkullScene : public BaseDemoScreen {
public:
    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;
    std::string objectName1() override;
    std::string objectName2() override;

    ScreenQuad billboardQuad1;
    ScreenQuad billboardQuad2;
};

extern CorvanelSkullScene skullScene;
