#pragma once
// parts 2, 3 and 4 credit one person each: over an animated background with the person's
// overlay artwork, the name stands as a text mesh that assembles triangle by triangle as
// credz:credits_indices rises, and a light cone adds its glow by credz:credits_light_amount.
// The three classes share everything but their CreditsLook.
#include <glm/glm.hpp>

#include <optional>
#include <vector>

#include "scenes/base/base_demo_screen.h"
#include "scenes/base/mesh_scene_pass.h"

class Model;

// The turn init gives objectRotation; part 2 places its text by it.
constexpr glm::vec3 creditsObjectRotation{0.0f, 1.0f, 0.0f};

// A background sampler set to the asset texture of that index.
struct AssetSampler {
    const char* uniform;
    int asset;
};

struct CreditsText {
    const char* mesh;
    Placement placement;
};

enum class TextCulling { BackFaces, None };
// The channel of the cone's texture that gives its alpha ("u_light_component" 0 or 1).
enum class ConeChannel { Red, Green };

struct CreditsLook {
    const char* modelKey;
    const char* backgroundFragment;
    std::vector<AssetSampler> backgroundSamplers;
    std::vector<int> texturesToBind;
    glm::vec4 clearColour;
    // Drawn in this order; the cone is drawn with the last one's matrix.
    std::vector<CreditsText> texts;
    TextCulling culling;
    const char* coneMesh;
    ConeChannel coneChannel;
    // Where init puts quatCamera (looking at the origin); otherwise it stays at the origin.
    std::optional<glm::vec3> cameraPosition;
    DepthCopy depthCopy;
};

class CreditsScene : public BaseDemoScreen {
public:
    explicit CreditsScene(const CreditsLook& look) : look(look) {}

    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;

    Shader* textShader = nullptr;
    Shader* dofShader = nullptr;
    Shader* passThroughShader = nullptr;
    Shader* alphaShader = nullptr;
    Shader* backgroundShader = nullptr;
    Shader* quadShader = nullptr;
    Model* textModel = nullptr;

private:
    void placeCamera();
    void setLightValues();
    void drawBackground(const std::vector<GLuint>& fbos, const std::vector<GLuint>& assetTextures);
    void drawTexts(const MeshFrame& frame);
    void drawLightCone(const MeshFrame& frame);

    const CreditsLook& look;
};
