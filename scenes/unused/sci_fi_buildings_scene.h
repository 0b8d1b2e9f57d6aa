#pragma once
// The smallest warehouse: one building lit by the family's fixed lights, seen through the
// quaternion camera, and a sky picture through the yaw/pitch camera, combined in one full-screen
// pass before a chain whose bloom and anti-aliasing follow the scene's flags. Not part of the
// show: it stands beside it on the same interfaces.
#include <memory>
#include <vector>

#include "render/model.h"
#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"

class SciFiBuildingsScene : public BaseDemoScreen {
public:
    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;
    void hotReload() override;
    // The lights with the given positions and no sync track.
    void setFixedLights(Shader* shader, glm::vec3* pointLightPositions);

    std::unique_ptr<Shader> modelShader;
    std::unique_ptr<Shader> skyboxShader;
    // The combine: "renderTexture" the sky picture, "renderTexture2" the building. The built-in
    // program reads only the first, so the window shows the sky.
    std::unique_ptr<Shader> passThroughShader;
    std::unique_ptr<Shader> rayMarchShader;  // built, not drawn
    std::unique_ptr<Model> cityModel;

private:
    // The sky picture and the building, both pictures given to the pass-through program, drawn
    // into the framebuffer.
    void combine(GLuint framebuffer, GLuint skyPicture);
};
