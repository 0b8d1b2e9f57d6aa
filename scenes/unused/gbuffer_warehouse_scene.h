#pragma once
// A building drawn with deferred shading: its positions, normals and albedo go into a g-buffer,
// a floor mirroring the sky picture goes in beside it, and one full-screen pass lights every
// pixel with 32 coloured point lights laid out by a generator seeded with 13. Not part of the
// show: it stands beside it on the same interfaces.
#include <memory>
#include <vector>

#include "render/model.h"
#include "render/screen_quad.h"
#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"
#include "scenes/unused/simple_geometry.h"

class GBufferWarehouseScene : public BaseDemoScreen {
public:
    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;
    void hotReload() override;
    // Makes the g-buffer and appends lightCount seeded lights (called by init).
    void setupGBuffer();
    // The lights with the given positions and no sync track (nothing in this class calls it).
    void setFixedLights(Shader* shader, glm::vec3* pointLightPositions);

    std::unique_ptr<Shader> modelShader;  // built, not drawn
    std::unique_ptr<Shader> skyboxShader;
    std::unique_ptr<Shader> dofShader;
    std::unique_ptr<Shader> floorShader;
    std::unique_ptr<Shader> gBufferShader;
    std::unique_ptr<Shader> lightingShader;
    std::unique_ptr<Shader> effectMixShader;  // built, not drawn
    std::unique_ptr<Shader> passThroughShader;
    std::unique_ptr<Shader> greetzFloorShader;  // built, not drawn
    std::unique_ptr<Model> cityModel;
    ScreenQuad fullscreenQuad;  // made, not drawn
    ScreenQuad floorQuad;
    QuadStrip lightQuad;
    GLuint gBuffer = 0;
    GLuint gPosition = 0;
    GLuint gNormal = 0;
    GLuint gAlbedoSpec = 0;
    unsigned int lightCount = 32;
    std::vector<glm::vec3> lightPositions;
    std::vector<glm::vec3> lightColors;
};
