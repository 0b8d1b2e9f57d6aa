#pragma once
// part 14: a spray can turns by three tracks before a painted background; from 3.7 s of part time
// a helix of 200 smaller cans, each with its own random size and turn, spins around it and
// stretches with a track. A last overlay pass lays a picture over the frame. Once, on the part's
// first frame, the frame driver pre-renders it without cans, glitch or chroma blur into render
// target 18, which part 15 shows on some of its screens.
#include <glm/glm.hpp>

#include <vector>

#include "scenes/base/base_demo_screen.h"
#include "scenes/base/mesh_scene_pass.h"

class Model;

class CorvanelSpraycanScene : public BaseDemoScreen {
public:
    static constexpr int helixCount = 200;

    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;

    // helixPoints = helixBase scaled by spraycan:spraycan_scale.
    void scaleHelixPoints();
    // The painted background into fbos[target]; a target outside the list draws nothing.
    void renderBackground(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures,
                          int target);

    // Programs.
    Shader* defaultShader = nullptr;
    Shader* dofShader = nullptr;
    Shader* passThroughShader = nullptr;
    Shader* backgroundShader = nullptr;
    Shader* quadShader = nullptr;
    Shader* overlayShader = nullptr;
    // Model (the registry's).
    Model* spraycanModel = nullptr;
    // The helix, one entry per point, made once by init.
    std::vector<glm::vec3> helixBase;
    std::vector<glm::vec3> helixPoints;
    std::vector<glm::vec3> helixRotation;        // degrees, each in [0, 359)
    std::vector<glm::vec3> helixRotationOffset;  // degrees, each in [-32, 32)
    std::vector<double> helixScale;              // in [0.55, 0.80)
    std::vector<double> helixAngle;              // degrees, in [0, 359)

private:
    void setLightValues();
    void makeHelix();
    void drawSpraycan(const MeshFrame& frame);
    void drawHelix();
    void drawOverlay(int* bufferIterator, int* textureIterator, const std::vector<GLuint>& fbos,
                     const std::vector<GLuint>& rtTextures, const std::vector<GLuint>& assetTextures);
};

extern CorvanelSpraycanScene spraycanScene;
