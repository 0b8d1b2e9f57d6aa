#pragma once
// part 15: a tower of 56 CRT monitors, fourteen levels of four, stands in a dark room. Each level
// turns about the tower's axis by its own track; each screen shows an animated picture, a still,
// a letter, noise or part 14's precalculated frame, as the content pattern that
// monitor:monitor_matrix selects gives it. The screens' pictures are drawn into render targets
// first, then the room, the bodies and the screens, composited with depth of field.
#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "scenes/base/base_demo_screen.h"
#include "scenes/base/mesh_scene_pass.h"

class Mesh;
class Model;

class CorvanelMonitorScreen : public BaseDemoScreen {
public:
    static constexpr int levelCount = 14;
    static constexpr int monitorsPerLevel = 4;
    static constexpr int monitorCount = levelCount * monitorsPerLevel;
    static constexpr int patternCount = 6;

    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;

    // The 56 monitors' positions and headings, level by level, and the six content patterns.
    void buildMonitorWall();
    // Degrees that monitor i's level turns about the tower's axis: its row track, 0 on the top level.
    float rowAngle(int monitor) const;
    // The animated screen pictures, each into its render target: those in shownTargets.
    void renderMonitorEffects(const std::vector<GLuint>& fbos, const std::set<int>& shownTargets);
    // The texture that a content code shows; sets textureScale and textureYOffset for its screen.
    GLuint contentTexture(int code, const std::vector<GLuint>& rtTextures, const std::vector<GLuint>& assetTextures);
    // monitor:monitor_matrix as a pattern number: held within 0..5 before it is truncated, NaN
    // counting as 0.
    static int patternNumber(float matrixTrack);

    // Programs.
    Shader* defaultShader = nullptr;
    Shader* dofShader = nullptr;
    Shader* passThroughShader = nullptr;
    Shader* screenShader = nullptr;
    Shader* fx1Shader = nullptr;
    Shader* fx2Shader = nullptr;
    Shader* fx3Shader = nullptr;
    Shader* fx5Shader = nullptr;
    Shader* pictureShader = nullptr;  // built, never drawn with
    Shader* noiseShader = nullptr;
    // Models (the registry's).
    Model* monitorModel = nullptr;
    Model* roomModel = nullptr;
    // The wall.
    std::vector<glm::vec3> monitorPositions;
    std::vector<float> monitorAngles;
    std::map<int, std::vector<int>> contentPatterns;
    // The screen being drawn.
    glm::vec2 textureScale{1.0f, 1.0f};
    float textureYOffset = 0.0f;
    // Render targets of the screen pictures (indices into fbos and rtTextures).
    int fx1Target = 0;
    int fx2Target = 0;
    int fx3Target = 0;
    int fx5Target = 0;
    int noiseTarget = 0;
    int pictureTarget = 0;

private:
    void setLightValues();
    // The view of monitor i: the camera's with its level's turn added to the turn about Y.
    glm::mat4 monitorView(int monitor) const;
    glm::mat4 monitorPlacement(int monitor) const;
    void drawRoom(const MeshFrame& frame, Mesh* room);
    void bindContentTargets(const std::vector<GLuint>& rtTextures) const;
    void drawBodies(const MeshFrame& frame, Mesh* body);
    const std::vector<int>* patternCodes() const;
    std::set<int> picturesShown(const std::vector<int>* codes, const std::vector<GLuint>& rtTextures,
                                const std::vector<GLuint>& assetTextures);
    void drawScreens(const MeshFrame& frame, Mesh* screen, const std::vector<int>* codes,
                     const std::vector<GLuint>& rtTextures, const std::vector<GLuint>& assetTextures);
    // Each monitor in its place and its level's view, with the uniforms of that monitor set first.
    void drawEveryMonitor(Shader* shader, Mesh* mesh, const std::function<void(int)>& setMonitorUniforms);
};

extern CorvanelMonitorScreen monitorScreen;
