#pragma once
// The base of every scene of the show: the one interface through which the engine drives a
// scene, and the state all scenes share (lights, object transforms, cameras, a full-screen quad,
// a skybox and the per-scene post-processing switches).
#include <GL/glew.h>
#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "render/camera.h"
#include "render/quaternion_camera.h"
#include "render/screen_quad.h"

class DemoHelper;
class Shader;

// Tuning record that nothing in the show reads; replaced as a whole by setSettings.
struct SceneSettings {
    std::array<std::int32_t, 5> values{};
    std::map<int, float> entries;
};

class BaseDemoScreen {
public:
    BaseDemoScreen();
    virtual ~BaseDemoScreen();

    // Builds the scene's shaders; with reload, deletes the existing ones first.
    virtual void loadShaders(bool reload);
    // Overrides call this first. The argument is not read.
    virtual void init(int);
    virtual void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures);
    // Rebuilds the scene's shaders and the post-processing shaders.
    virtual void hotReload();
    virtual void bindTextures(std::vector<GLuint> assetTextures);
    virtual void applySelectedCamera();
    virtual std::string selectedCameraName();
    virtual int lastCameraIndex();
    // Makes the skybox cube and a cube map from six faces in GL order (+x, -x, +y, -y, +z, -z).
    virtual GLuint loadCubemap(std::vector<std::string> faces);
    // Sends the directional light and the four point lights to the program in use.
    virtual void setLights(Shader* shader, glm::vec3* pointLightPositions, bool useOwnActiveFlags,
                           bool useGivenPositions);
    virtual std::string objectName1();
    virtual std::string objectName2();
    virtual std::string objectName3();
    virtual std::string objectName4();
    virtual void resetCamera();
    // The 64 tuning values: lights, depth of field, camera, bloom and depth-of-field switches.
    virtual std::vector<double> saveSettings();
    // Reads the tuning values back from one number per line.
    virtual void loadSettings(std::string text);

    void renderSkybox(glm::mat4 projection, glm::mat4 view, Shader* shader);
    void setSettings(SceneSettings newSettings);
    void cleanup();
    // The text's lines, each ended by "\n"; what follows the last line end is dropped.
    std::vector<std::string> splitLines(const std::string& text);
    // The leading number of each line; a line without one (or out of range) is skipped.
    std::vector<double> parseNumbers(std::vector<std::string> lines);

    SceneSettings settings;
    GLuint cubemapTexture = 0;
    GLuint skyboxVAO = 0;
    GLuint skyboxVBO = 0;
    bool texturesBound = false;
    DemoHelper* demoHelper = nullptr;
    glm::vec3 dirLightDirection{0.0f};
    glm::vec3 dirLightAmbient{0.0f};
    glm::vec3 dirLightDiffuse{0.0f};
    glm::vec3 dirLightSpecular{0.0f};
    std::array<glm::vec3, 4> pointLightPosition{};
    std::array<glm::vec3, 4> pointLightDiffuse{};
    std::array<glm::vec3, 4> pointLightAmbient{};
    float pointLightScale = 0.0f;
    std::array<bool, 4> pointLightActive{};
    glm::vec3 object1Position{0.0f};
    glm::vec3 object1Rotation{0.0f};
    glm::vec3 object1Scale{0.0f};
    glm::vec3 object2Position{0.0f};
    glm::vec3 object2Scale{0.0f};
    glm::vec3 object2Rotation{0.0f};
    glm::vec3 object3Position{0.0f};
    glm::vec3 object3Scale{0.0f};
    glm::vec3 object3Rotation{0.0f};
    glm::vec3 object4Position{0.0f};
    glm::vec3 object4Scale{0.0f};
    glm::vec3 object4Rotation{0.0f};
    // Sent as "u_obj1_col" and "u_obj2_col" by the scenes that use them; nothing sets them.
    glm::vec3 object1Color{0.0f};
    glm::vec3 object2Color{0.0f};
    glm::vec3 defaultCameraPosition{0.0f};
    glm::vec3 defaultCameraRotation{0.0f};
    float bloomBrightFactor = 1.0f;
    float bloomMix = 0.4f;
    float bloomBrightThreshold = 0.2f;
    bool applyBloom = false;
    float dof1 = 0.0f;
    float dof2 = 0.0f;
    float dof3 = 0.0f;
    bool applyDof = false;
    bool applyFxaa = false;
    double grainAmount = 0.0;
    bool precalcDone = false;
    QuaternionCamera quatCamera;
    Camera camera{glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f), -90.0f, 0.0f};
    ScreenQuad screenQuad;

protected:
    // The bindTextures pattern of every scene: on the first call only, each listed asset
    // texture goes to the unit of its own name. Indices outside the list are skipped.
    void bindTextureList(const std::vector<int>& texturesToBind, const std::vector<GLuint>& assetTextures);
};
