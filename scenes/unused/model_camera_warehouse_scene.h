#pragma once
// A warehouse seen through the yaw/pitch camera: its body, its eye spheres and its cubes each
// drawn by a program of their own, a floor mirroring the sky, and a sky of the scene's own drawn
// before and after the models. The one scene whose camera slots work: a second model file holds
// cameras, and the slots move the camera to the one selectedCameraIndex names. Not part of the
// show: it stands beside it on the same interfaces.
#include <memory>
#include <string>
#include <vector>

#include "render/model.h"
#include "render/screen_quad.h"
#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"
#include "scenes/unused/simple_geometry.h"

// The model camera the camera slots use, program-wide; 0 at start, and nothing in the program
// changes it.
extern int selectedCameraIndex;

class ModelCameraWarehouseScene : public BaseDemoScreen {
public:
    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;
    void hotReload() override;
    // Six faces stored as RGB; makes no sky cube (init does).
    GLuint loadCubemap(std::vector<std::string> faces) override;
    // The camera takes over the selected model camera's vectors; an index with no camera there
    // changes nothing.
    void applySelectedCamera() override;
    // The selected model camera's name, "" when there is no camera at that index.
    std::string selectedCameraName() override;
    // The camera file's camera count minus 1: -1 when it holds none or did not load.
    int lastCameraIndex() override;
    // The lights with the given positions and no sync track.
    void setFixedLights(Shader* shader, glm::vec3* pointLightPositions);

    std::unique_ptr<Shader> modelShader;
    std::unique_ptr<Shader> eyesShader;
    std::unique_ptr<Shader> cubeShader;
    std::unique_ptr<Shader> geoShader;  // built, not drawn
    std::unique_ptr<Shader> wireframeShader;  // built, not drawn
    std::unique_ptr<Shader> skyboxShader;
    std::unique_ptr<Shader> dofShader;
    std::unique_ptr<Shader> cubeMeshShader;  // built, not drawn
    std::unique_ptr<Shader> floorShader;
    std::unique_ptr<Shader> effectMixShader;  // built, not drawn
    std::unique_ptr<Shader> passThroughShader;
    std::unique_ptr<Shader> greetzFloorShader;  // built, not drawn
    GLuint skyboxCubemap = 0;
    GLuint skyboxVao = 0;
    GLuint skyboxVbo = 0;
    std::unique_ptr<Model> cityModel;
    std::unique_ptr<Model> statueModel;  // read for its cameras, not drawn
    ScreenQuad floorQuad;
    Cube cube;  // built, not drawn
    Cylinder cylinder;  // built, not drawn

private:
    // The camera at selectedCameraIndex, or null.
    const ModelCamera* selectedCamera() const;
};
