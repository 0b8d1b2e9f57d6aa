#pragma once
// part 11: the greetings. A cassette turns before a stripes background, its two reels winding; its
// two labels are greeting cards blended onto it, each showing the picture a track chooses, so the
// greetings change as the tape turns. The picture is cracked like glass by postprocess:cracks
// before bloom, FXAA, the slicer and the chroma blur.
#include <vector>

#include "scenes/base/base_demo_screen.h"
#include "scenes/base/mesh_scene_pass.h"

class Model;

class CorvanelGreets : public BaseDemoScreen {
public:
    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;

    // Programs.
    Shader* defaultShader = nullptr;
    Shader* cardShader = nullptr;
    Shader* dofShader = nullptr;
    Shader* passThroughShader = nullptr;
    Shader* stripesShader = nullptr;
    Shader* quadShader = nullptr;
    Shader* crashShader = nullptr;
    // Models (the registry's).
    Model* tapeModel = nullptr;
    Model* tapeWheelsModel = nullptr;

private:
    void setLightValues();
    void drawTapeAndReels(const MeshFrame& frame);
    void drawCards(const MeshFrame& frame, const std::vector<GLuint>& assetTextures);
};

extern CorvanelGreets greetsScene;
