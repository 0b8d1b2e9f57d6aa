#pragma once
// One pose of a dancer turning slowly about its vertical axis over a glowing VU background: an
// opaque lit pass, then a blended pass of the same mesh cut to a pose sheet, then bloom, FXAA and
// chroma blur. Not part of the show: it stands beside it on the same interfaces.
#include <memory>
#include <string>
#include <vector>

#include "render/model.h"
#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"

class VuDanceScene : public BaseDemoScreen {
public:
    void loadShaders(bool reload) override;
    void init(int) override;
    // Leaves back-face culling on and, after the final output, the clear colour at (1, 1, 1, 1).
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;
    void resetCamera() override;

    // Programs.
    std::unique_ptr<Shader> modelShader;
    std::unique_ptr<Shader> alphaShader;
    std::unique_ptr<Shader> dofShader;
    std::unique_ptr<Shader> passThroughShader;
    std::unique_ptr<Shader> glowShader;
    std::unique_ptr<Shader> radialShader;  // built, not drawn
    std::unique_ptr<Shader> quadShader;
    // The scene's own model: the poses "Mesh01" to "Mesh09".
    std::unique_ptr<Model> dancerModel;

private:
    void drawDancer(const std::vector<GLuint>& assetTextures);
};
