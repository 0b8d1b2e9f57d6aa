#pragma once
// 32768 small dots on a 32 x 32 x 32 grid, drawn with one instanced call over a dot-matrix
// background and seen through the camera tracks, with an optional depth-of-field composite and
// the engine's post effects. Not part of the show: it stands beside it on the same interfaces.
#include <memory>
#include <vector>

#include "render/image_point_cloud.h"
#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"

class InstancedParticleScene : public BaseDemoScreen {
public:
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    // The dot-matrix numbers, the tape background and the greeting card, once.
    void bindTextures(std::vector<GLuint> assetTextures) override;
    // The base's reload (which finds no programs of this scene), then the three programs built
    // anew and the post-processing programs once more.
    void hotReload() override;

    ImagePointCloud pointCloud;  // the group logo, read for its size only
    std::unique_ptr<Shader> particleShader;
    std::unique_ptr<Shader> backgroundShader;
    std::unique_ptr<Shader> dofShader;
    GLuint particleVao = 0;
    GLuint particleQuadBuffer = 0;
    GLuint particlePositionBuffer = 0;
    GLuint particleAngleBuffer = 0;
    GLuint particleIndexBuffer = 0;
    GLuint particleElementBuffer = 0;
    int cloudWidth = 0;
    int cloudHeight = 0;
    std::vector<glm::vec3> particlePositions;
    std::vector<float> particleAngles;
    std::vector<float> particleIndices;

private:
    void fillGrid();
    void drawBackground(GLuint target, GLuint matrixTexture, const std::vector<GLuint>& assetTextures);
};
