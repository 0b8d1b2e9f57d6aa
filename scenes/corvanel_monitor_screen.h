#pragma once
#include <vector>
#include <map>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "scenes/base/base_demo_screen.h"

class CorvanelMonitorScreen : public BaseDemoScreen {
public:
    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;

    std::vector<glm::vec3> monitorPositions;
    std::vector<float> monitorAngles;
    std::map<int, std::vector<int>> contentPatterns;
    glm::vec2 textureScale{1.0f, 1.0f};
    float textureYOffset = 0.0f;
};

extern CorvanelMonitorScreen monitorScreen;
