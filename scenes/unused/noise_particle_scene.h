#pragma once
// Noise-driven point particles blended as soft sprites over a textured floor, seen through a
// camera that sways with the music, then drawn to the window through a tone-map pass inside a
// border. It also sets up logo particles and a billboard program that it never draws. Nothing in
// the show constructs it; it has no asset list and no post-effect chain.
#include <vector>

#include "scenes/base/base_demo_screen.h"
#include "scenes/unused/billboard_renderer.h"
#include "scenes/unused/logo_particles.h"
#include "scenes/unused/particle_renderer.h"

class NoiseParticleScene : public BaseDemoScreen {
public:
    void init(int) override;
    // Advances the particles by half the music time since the previous frame: after a seek
    // backwards that step is negative and they live longer and drift back.
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;

    // The 50 x 50 floor plane at height -0.5, its texture repeated twice across.
    void setupFloor();
    // Empties the particle pool: the next frame spawns afresh.
    void resetParticles();
    void updateLogoParticles();
    // Note the order: the logo particles are drawn towards (b, a).
    void attractLogoParticles(float a, float b);

    float lastTime = 0.0f;  // the music time of the previous frame
    Shader* particleShader = nullptr;
    ParticleRenderer particleRenderer;
    BillboardRenderer billboardRenderer;
    LogoParticles logoParticles;
    Shader* floorShader = nullptr;
    Shader* finalShader = nullptr;
    GLuint floorVao = 0;
    GLuint floorVbo = 0;

private:
    void swayCamera(float t);
    void drawFloor(const glm::mat4& projection, const glm::mat4& view, const std::vector<GLuint>& assetTextures);
    void drawParticles(const glm::mat4& projection, const glm::mat4& view, float dt,
                       const std::vector<GLuint>& assetTextures);
};
