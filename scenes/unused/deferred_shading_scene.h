#pragma once
// Deferred shading tried out: nine statues written into a geometry buffer (positions, normals,
// albedo with specular), then one full-screen pass lights every pixel with 32 coloured point
// lights laid out by a generator seeded with 13, before bloom, anti-aliasing and a HUD overlay.
// renderForward draws the same statue the forward way, over a mirroring floor and a sky of the
// scene's own. Not part of the show: it stands beside it on the same interfaces.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "render/model.h"
#include "render/screen_quad.h"
#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"
#include "scenes/unused/simple_geometry.h"

class DeferredShadingScene : public BaseDemoScreen {
public:
    // renderCube's 36 vertices: position, outward normal, texture coordinate (8 floats each);
    // faces back, front, left, right, bottom, top, corners at -1 and 1, each triangle wound
    // counter-clockwise as seen from outside.
    static const std::array<float, 36 * 8>& cubeVertices();

    void loadShaders(bool reload) override;
    void init(int) override;
    // The deferred picture.
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;
    void hotReload() override;
    // Six faces stored as RGB; makes no sky cube (init does).
    GLuint loadCubemap(std::vector<std::string> faces) override;
    // The forward picture: sky, the lit statue, the floor, the sky behind, composite and chain.
    void renderForward(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures);
    // The lights with the given positions and no sync track; "viewPos" is the camera's position.
    void setFixedLights(Shader* shader, glm::vec3* pointLightPositions);
    // The cube of cubeVertices, built on the first call.
    void renderCube();
    // A full-screen triangle strip of position and texture coordinate, built on the first call.
    void renderQuad();

    unsigned int lightCount = 32;
    std::vector<glm::vec3> lightPositions;
    std::vector<glm::vec3> lightColors;
    GLuint gBuffer = 0;
    GLuint gPosition = 0;
    GLuint gNormal = 0;
    GLuint gAlbedoSpec = 0;
    GLuint rboDepth = 0;
    GLuint cubeVao = 0;
    GLuint cubeVbo = 0;
    GLuint quadVao = 0;
    GLuint quadVbo = 0;
    std::unique_ptr<Shader> modelShader;
    std::unique_ptr<Shader> skyboxShader;
    std::unique_ptr<Shader> dofShader;  // built, not drawn
    std::unique_ptr<Shader> cubeMeshShader;  // built, not drawn
    std::unique_ptr<Shader> floorShader;
    std::unique_ptr<Shader> gBufferShader;
    std::unique_ptr<Shader> lightingShader;
    std::unique_ptr<Shader> lightBoxShader;  // built, not drawn
    std::unique_ptr<Shader> effectMixShader;  // built, not drawn
    std::unique_ptr<Shader> passThroughShader;
    std::unique_ptr<Shader> greetzFloorShader;  // built, not drawn
    GLuint skyboxCubemap = 0;
    GLuint skyboxVao = 0;
    GLuint skyboxVbo = 0;
    std::unique_ptr<Model> statueModel;
    ScreenQuad floorQuad;
    Cube cube;  // built, not drawn
};
