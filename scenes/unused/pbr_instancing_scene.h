#pragma once
// One model with its physically based texture set (diffuse, normal, metallic, roughness,
// occlusion and height maps) drawn by a physically based program, seen through the turn of the
// scene's yaw/pitch camera only, then the composite, bloom and anti-aliasing. Its set-up also
// places 5000 quads at random that it never draws. Not part of the show: it stands beside it on
// the same interfaces.
#include <memory>
#include <vector>

#include "render/model.h"
#include "render/screen_quad.h"
#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"

class PbrInstancingScene : public BaseDemoScreen {
public:
    // With reload, every program member goes first (the spare slots are empty); then the model
    // program, the plain copy and the depth-of-field composite, in that order.
    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    // Asset 8, once.
    void bindTextures(std::vector<GLuint> assetTextures) override;
    // The base's reload, the post-processing programs, this scene's programs, "RELOADED!\n".
    void hotReload() override;
    // 5000 instances at random in [-7, 7] x [0, 7] x [-7, 7], each with a random angle and the
    // number 0, on the quad of corners +-1.
    void setupInstances();

    std::unique_ptr<Shader> spareShader;  // never created
    std::unique_ptr<Shader> pbrShader;
    std::unique_ptr<Shader> spareShader2;  // never created
    std::unique_ptr<Shader> dofShader;
    std::unique_ptr<Shader> passThroughShader;
    std::unique_ptr<Model> showcaseModel;
    ScreenQuad extraQuad;  // not drawn
    ScreenQuad floorQuad;  // not drawn
    glm::vec3 instanceOffset{-1.0f};  // read by nothing
    float halfPartTime = 0.0f;  // half the last frame's part time, read by nothing
    std::vector<glm::vec3> particlePositions;
    std::vector<float> particleAngles;
    std::vector<float> particleIndices;
    // The instanced quad, never drawn.
    GLuint particlePositionBuffer = 0;
    GLuint particleAngleBuffer = 0;
    GLuint particleIndexBuffer = 0;
    GLuint particleVao = 0;
    GLuint particleQuadBuffer = 0;
    GLuint particleElementBuffer = 0;
};
