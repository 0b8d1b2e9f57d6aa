#pragma once
// part 12: nine text meshes float before a ray-marched dusty background, each at its own place
// and turning with the music at its own speed; the picture is mirrored, shattered as far as
// postprocess:cracks says, overlaid twice and run through the usual effects. In its last stretch
// it cross-fades into part 13, which the frame driver pre-renders into render target 18.
#include <glm/glm.hpp>

#include <vector>

#include "scenes/base/base_demo_screen.h"
#include "scenes/base/mesh_scene_pass.h"

class Model;

class CorvanelMirrorScene : public BaseDemoScreen {
public:
    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;

    // Programs.
    Shader* modelShader = nullptr;
    Shader* dofShader = nullptr;
    Shader* passThroughShader = nullptr;
    Shader* crashShader = nullptr;
    Shader* backgroundShader = nullptr;
    Shader* quadShader = nullptr;
    // Model (the registry's).
    Model* mirrorModel = nullptr;
    // This frame's spin of each text, the same angle about all three axes (degrees).
    std::vector<glm::vec3> textSpin;
    // 45 degrees, the render aspect; camera:global_fov is not read.
    glm::mat4 projectionMatrix{1.0f};

private:
    void fillTextSpin();
    void drawTexts(const MeshFrame& frame);
    void runChain(const std::vector<GLuint>& fbos, const std::vector<GLuint>& rtTextures,
                  const std::vector<GLuint>& assetTextures);
};

extern CorvanelMirrorScene mirrorScene;
