#pragma once
// One model drawn with the default lit model program, looked at from the scene's default camera
// position, through the depth-of-field or plain composite, bloom and anti-aliasing. Not part of
// the show: it stands beside it on the same interfaces.
#include <memory>
#include <vector>

#include "render/model.h"
#include "render/screen_quad.h"
#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"

class PbrShowcaseScene : public BaseDemoScreen {
public:
    // With reload, every program member goes first (the spare slot is empty); then the model
    // program, the plain copy and the depth-of-field composite, in that order.
    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    // Binds nothing; marks the scene's textures bound.
    void bindTextures(std::vector<GLuint> assetTextures) override;

    std::unique_ptr<Shader> modelShader;
    std::unique_ptr<Shader> spareShader;  // never created
    std::unique_ptr<Shader> dofShader;
    std::unique_ptr<Shader> passThroughShader;
    std::unique_ptr<Model> showcaseModel;
    ScreenQuad extraQuad;  // not drawn
    ScreenQuad floorQuad;  // not drawn
    // The eye and target of the view, set every frame.
    glm::vec3 eyePosition{0.0f};
    glm::vec3 eyeTarget{0.0f};

private:
    // lookAt(eye, target, +y) x Rx x Ry x Rz of the default camera.
    glm::mat4 defaultCameraView();
};
