#pragma once
#include <string>
#include <vector>

#include "scenes/base/base_demo_screen.h"

class CorvanelDancerRoomScene2 : public BaseDemoScreen {
public:
    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;

    Shader* passThroughShader = nullptr;
    std::string objectName1() override;
    std::string objectName2() override;
    std::string objectName3() override;
    std::string objectName4() override;
    void resetCamera() override;
};

extern CorvanelDancerRoomScene2 dancerRoomScene;
