#pragma once
#include <vector>
#include <glm/vec3.hpp>

#include "scenes/base/base_demo_screen.h"
#include "render/image_point_cloud.h"

class CorvanelC64Scene : public BaseDemoScreen {
public:
    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;

    ImagePointCloud pointCloud;
    std::vector<glm::vec3> instanceOffsets;
    std::vector<float> instanceAngles;
    std::vector<float> instanceIndices;
};

extern CorvanelC64Scene c64Scene;
