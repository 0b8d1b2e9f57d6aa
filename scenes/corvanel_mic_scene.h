#pragma once
// part 10: a ring of eight microphones turning before a graffiti wall, their heads pulsing with
// the part time, their glassy bodies blended over them, two image billboards hung in front; a
// cube of text turning over the finished picture; after bloom and FXAA the picture slides band by
// band into a stripes picture as postprocess:crossfade rises.
#include <array>
#include <vector>

#include "render/screen_quad.h"
#include "scenes/base/base_demo_screen.h"
#include "scenes/base/mesh_scene_pass.h"
#include "scenes/base/microphone_ring.h"

class Model;

class CorvanelMicScene : public BaseDemoScreen {
public:
    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;

    // The size of each head at the part time: 1 + 1.65 (0.4 + 0.4 sin(8 t + 45 x 3.1415 i)), the
    // phase step in radians as it stands, so neighbours swing nearly in opposite phase.
    static std::array<float, microphoneCount> headScales(float partSeconds);

    // Programs.
    Shader* defaultShader = nullptr;
    Shader* dofShader = nullptr;
    Shader* textCubeShader = nullptr;
    Shader* passThroughShader = nullptr;
    Shader* microphoneShader = nullptr;
    Shader* billboardShader = nullptr;
    Shader* backgroundShader = nullptr;
    Shader* quadShader = nullptr;
    Shader* stripesShader = nullptr;
    Shader* transitionShader = nullptr;
    // Models (the registry's).
    Model* micModel = nullptr;
    Model* micCubeModel = nullptr;
    // The two billboards.
    ScreenQuad billboardQuad1;
    ScreenQuad billboardQuad2;

private:
    void setLightValues();
    void drawMicrophones(const MeshFrame& frame, const std::vector<GLuint>& assetTextures);
    void drawTextCube(const MeshFrame& frame, const std::vector<GLuint>& assetTextures);
};

extern CorvanelMicScene micScene;
