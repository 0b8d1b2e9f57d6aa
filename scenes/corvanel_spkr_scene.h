#pragma once
// part 5: two loudspeakers with pumping cones and three level meters stand before a turning
// wireframe object over the speaker artwork; the picture is composited with depth of field, a TV
// picture is mixed over it by postprocess:crossfade, and a scrolling lyrics strip lies on top.
#include <glm/glm.hpp>

#include <array>
#include <vector>

#include "render/screen_quad.h"
#include "scenes/base/base_demo_screen.h"
#include "scenes/base/mesh_scene_pass.h"

class Model;

class CorvanelSpkrScene : public BaseDemoScreen {
public:
    static constexpr int meterCount = 3;
    static constexpr int segmentsPerMeter = 8;

    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;

    // Fills segments with eight entries, the lit steps (0 to 8) of each segment of one meter, from
    // level x scale + offset held within [0, 64] (NaN counts as 0).
    static void computeVuSegments(double level, double scale, std::vector<double>& segments, int offset);
    // The 24 segments of the three meters, each glowing by its lit steps; expects the depth test
    // on and back faces culled, and turns culling off when done.
    void drawVuMeters(glm::mat4 model, glm::mat4 projection, glm::mat4 view,
                      const std::array<glm::vec3, 4>& pointLightPositions);

    // Programs.
    Shader* defaultShader = nullptr;
    Shader* arrowLightShader = nullptr;
    Shader* dofShader = nullptr;
    Shader* passThroughShader = nullptr;
    Shader* wireframeShader = nullptr;
    Shader* overlayModelShader = nullptr;  // built, never drawn with
    Shader* lyricsShader = nullptr;
    Shader* backgroundShader = nullptr;
    Shader* glitcherShader = nullptr;  // built, never drawn with
    Shader* quadShader = nullptr;
    Shader* overlayQuadShader = nullptr;
    Shader* tvOverlayShader = nullptr;
    // Models (the registry's).
    Model* speakerModel = nullptr;
    Model* vuSceneModel = nullptr;
    Model* abstractModel = nullptr;
    // The lyrics band.
    ScreenQuad textStrip;
    // The meters of this frame.
    std::array<double, meterCount> vuLevels{};
    // Eight entries each from the start, so that drawing never reads past a list.
    std::array<std::vector<double>, meterCount> vuSegments{std::vector<double>(segmentsPerMeter),
                                                           std::vector<double>(segmentsPerMeter),
                                                           std::vector<double>(segmentsPerMeter)};

private:
    void setLightValues();
    void drawBackground(const std::vector<GLuint>& fbos, const std::vector<GLuint>& assetTextures);
    void updateMeters();
    void drawTurningObject(const MeshFrame& frame, const std::vector<GLuint>& fbos, const std::vector<GLuint>& rtTextures);
    void drawMainBackground(const std::vector<GLuint>& rtTextures, const std::vector<GLuint>& assetTextures);
    void drawSpeakers(const MeshFrame& modelFrame);
    void drawTelevision(const std::vector<GLuint>& fbos, const std::vector<GLuint>& rtTextures,
                        const std::vector<GLuint>& assetTextures);
    void drawLyrics(const MeshFrame& modelFrame, const std::vector<GLuint>& assetTextures);
};

extern CorvanelSpkrScene spkrScene;
