#pragma once
// A small textured card on every vertex of a model's first mesh, all drawn with one instanced
// call over a dot-matrix background, seen through the scene's own yaw/pitch camera, then the
// scene's own blur, anti-aliasing and tone-map passes to the window. Not part of the show: it
// stands beside it on the same interfaces.
#include <memory>
#include <vector>

#include "render/image_point_cloud.h"
#include "render/model.h"
#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"

class BillboardParticleScene : public BaseDemoScreen {
public:
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    // "HOTRELOAD\n!", then the background and particle programs built anew.
    void reloadShaders();

    ImagePointCloud pointCloud;  // the group logo, read for its size only
    std::unique_ptr<Shader> particleShader;
    std::unique_ptr<Shader> blurPass1Shader;
    std::unique_ptr<Shader> blurPass2Shader;
    std::unique_ptr<Shader> blurPass3Shader;
    std::unique_ptr<Shader> finalShader;
    std::unique_ptr<Shader> fxaaShader;
    std::unique_ptr<Shader> backgroundShader;
    std::unique_ptr<Shader> bokehShader;  // built, not drawn
    std::unique_ptr<Shader> noneShader;  // built, not drawn
    std::unique_ptr<Shader> dof2Shader;  // built, not drawn
    std::unique_ptr<Shader> modelShader;  // built, not drawn
    std::unique_ptr<Model> cityModel;  // its first mesh's vertices place the particles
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
    bool depthCopySkipReported = false;  // the skipped depth copy is said once

private:
    void placeParticles();
    glm::mat4 modelMatrix() const;
    void drawBackground(GLuint target, const std::vector<GLuint>& assetTextures);
    void copyDepth();
    void blur(int* bufferIterator, int* textureIterator, const std::vector<GLuint>& fbos,
              const std::vector<GLuint>& rtTextures);
    void antiAlias(int* bufferIterator, int* textureIterator, const std::vector<GLuint>& fbos,
                   const std::vector<GLuint>& rtTextures);
};
