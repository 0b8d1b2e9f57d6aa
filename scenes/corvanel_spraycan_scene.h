#pragma once
#include <vector>
#include <glm/vec3.hpp>

#include "scenes/base/base_demo_screen.h"

class CorvanelSpraycanScene : public BaseDemoScreen {
public:
    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;

    Shader* passThroughShader = nullptr;

    std::vector<glm::vec3> helixBase;
    std::vector<glm::vec3> helixPoints;
    std::vector<glm::vec3> helixRotation;
    std::vector<glm::vec3> helixRotationOffset;
    std::vector<double> helixScale;
    std::vector<double> helixAngle;
};

extern CorvanelSpraycanScene spraycanScene;
