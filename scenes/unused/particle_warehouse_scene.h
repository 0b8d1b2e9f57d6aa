#pragma once
// A building lit by the warehouse family's fixed lights with the sky behind it, inside a grid of
// 27,000 textured quads drawn in one instanced call whose positions wave with the music time.
// Not part of the show: it stands beside it on the same interfaces.
#include <memory>
#include <vector>

#include "render/model.h"
#include "render/screen_quad.h"
#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"

class ParticleWarehouseScene : public BaseDemoScreen {
public:
    // A record of the particle pool (48 bytes, the remaining life at byte 40). Nothing fills the
    // pool yet: it stays empty.
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        glm::vec4 color{0.0f};
        float life = 0.0f;
        float size = 0.0f;
    };

    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;
    void hotReload() override;
    // The lights with the given positions and no sync track.
    void setFixedLights(Shader* shader, glm::vec3* pointLightPositions);
    // The 30 x 30 x 30 grid with a random angle and a number per instance, and its buffers.
    void setupParticles();
    // Each instance's position from its grid position and the music time.
    void animateParticles();
    // All instances in one additive draw that writes no depth.
    void drawParticles(glm::mat4 projection, glm::mat4 view, std::vector<GLuint> assetTextures);
    // The first record from lastUsedParticle on, then from the start, whose life is below 0;
    // 0 when there is none.
    int firstUnusedParticle();

    std::unique_ptr<Shader> modelShader;
    std::unique_ptr<Shader> skyboxShader;
    std::unique_ptr<Shader> dofShader;
    std::unique_ptr<Shader> floorShader;  // built, not drawn
    std::unique_ptr<Shader> particleShader;
    std::unique_ptr<Shader> effectMixShader;  // built, not drawn
    std::unique_ptr<Shader> passThroughShader;
    std::unique_ptr<Shader> greetzFloorShader;  // built, not drawn
    std::unique_ptr<Model> cityModel;
    ScreenQuad floorQuad;  // made, not drawn
    std::vector<glm::vec3> particlePositions;
    std::vector<glm::vec3> particleBasePositions;
    std::vector<float> particleAngles;
    std::vector<float> particleIndices;
    GLuint particlePositionBuffer = 0;
    GLuint particleAngleBuffer = 0;
    GLuint particleIndexBuffer = 0;
    GLuint particleVao = 0;
    GLuint particleQuadBuffer = 0;
    GLuint particleElementBuffer = 0;
    int particleCount = 0;
    std::vector<Particle> particles;
    int lastUsedParticle = 0;
};
