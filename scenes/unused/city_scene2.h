#pragma once
// A room drawn the forward way over a mirroring floor and a sky of the scene's own, then a
// full-screen "ray mix" pass that traces two spheres per pixel and sets them into the room by its
// depth, before bloom. Not part of the show: it stands beside it on the same interfaces.
#include <memory>
#include <string>
#include <vector>

#include "render/model.h"
#include "render/screen_quad.h"
#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"
#include "scenes/unused/simple_geometry.h"

class CityScene2 : public BaseDemoScreen {
public:
    // The two traced spheres start white; nothing in the class sets their colours.
    CityScene2();

    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;
    void hotReload() override;
    // Six faces stored as RGB; makes no sky cube (init does).
    GLuint loadCubemap(std::vector<std::string> faces) override;
    // The lights with the given positions and no sync track; "viewPos" is the camera's position.
    void setFixedLights(Shader* shader, glm::vec3* pointLightPositions);

    std::unique_ptr<Shader> modelShader;
    std::unique_ptr<Shader> skyboxShader;
    std::unique_ptr<Shader> dofShader;  // built, not drawn
    std::unique_ptr<Shader> cubeMeshShader;  // built, not drawn
    std::unique_ptr<Shader> floorShader;
    std::unique_ptr<Shader> rayMixShader;
    std::unique_ptr<Shader> effectMixShader;  // built, not drawn
    std::unique_ptr<Shader> passThroughShader;  // built, not drawn
    std::unique_ptr<Shader> greetzFloorShader;  // built, not drawn
    GLuint skyboxCubemap = 0;
    GLuint skyboxVao = 0;
    GLuint skyboxVbo = 0;
    std::unique_ptr<Model> cityModel;
    std::unique_ptr<Model> logoModel;  // loaded and reported, not drawn
    std::unique_ptr<Model> statueModel;  // loaded, not drawn
    ScreenQuad floorQuad;
    Cube cube;  // built, not drawn

private:
    // The ray-mix pass over the whole of fbos[0], without clearing it: the scene's colour and
    // depth, the fixed lights and the camera's matrices.
    void drawRayMix(const glm::mat4& projection, GLuint target);
};
