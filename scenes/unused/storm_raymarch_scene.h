#pragma once
// A ray-marched storm seen through the scene's yaw/pitch camera: a cloud deck lit by a low sun,
// with colour offsets and a noise image, copied into a render target, then bloom, FXAA and
// chromatic blur before the window. Nothing in the show constructs it.
#include <vector>

#include "scenes/base/base_demo_screen.h"

// Program-wide offsets of the storm's lit and shadowed colours and of the sun's direction.
// Nothing in the program writes them, so they stay 0.
struct StormTuning {
    float r_ofs = 0.0f, g_ofs = 0.0f, b_ofs = 0.0f;
    float r_ofs2 = 0.0f, g_ofs2 = 0.0f, b_ofs2 = 0.0f;
    float sun_x = 0.0f, sun_y = 0.0f, sun_z = 0.0f;
};
extern StormTuning stormTuning;

class StormRaymarchScene : public BaseDemoScreen {
public:
    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void hotReload() override;
    // Index 79 lies beyond the show's 77 textures: it binds nothing.
    void bindTextures(std::vector<GLuint> assetTextures) override;

    Shader* rayMarchShader = nullptr;
    Shader* compositeShader = nullptr;

private:
    void drawStorm(const std::vector<GLuint>& assetTextures);
};
