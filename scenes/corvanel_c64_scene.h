#pragma once
// part 17, the close: a home-computer screen that switches off like an old television, then the
// end image built from soft white dots, one per bright pixel, drawn as one instanced quad each,
// which later fly apart; optionally cross-faded towards the picture render target 18 holds.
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

    Shader* rayMarchShader = nullptr;
    Shader* passThroughShader = nullptr;  // built, never drawn with
    ImagePointCloud pointCloud;
    Shader* particleShader = nullptr;
    std::vector<glm::vec3> instanceOffsets;
    std::vector<float> instanceAngles;
    std::vector<float> instanceIndices;
    int imageWidth = 0;
    int imageHeight = 0;
    GLuint particleVao = 0;
    GLuint quadVbo = 0;
    GLuint offsetVbo = 0;
    GLuint angleVbo = 0;
    GLuint indexVbo = 0;
    GLuint quadEbo = 0;

private:
    void loadPoints();
    void buildParticleQuad();
    void drawBackground(GLuint target, const std::vector<GLuint>& assetTextures);
    void drawDots(const std::vector<GLuint>& assetTextures);
};

extern CorvanelC64Scene c64Scene;
