#pragma once
// A building turned half a revolution about two axes and three monk figures standing in it,
// lit by the warehouse family's fixed lights with the sky behind them and back faces culled.
// Not part of the show: it stands beside it on the same interfaces.
#include <memory>
#include <vector>

#include "render/model.h"
#include "render/screen_quad.h"
#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"

class MonkWarehouseScene : public BaseDemoScreen {
public:
    void loadShaders(bool reload) override;
    void init(int) override;
    // Leaves back-face culling on.
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;
    void hotReload() override;
    // The lights with the given positions and no sync track.
    void setFixedLights(Shader* shader, glm::vec3* pointLightPositions);

    std::unique_ptr<Shader> modelShader;
    std::unique_ptr<Shader> skyboxShader;
    std::unique_ptr<Shader> dofShader;
    std::unique_ptr<Shader> floorShader;  // built, not drawn
    std::unique_ptr<Shader> effectMixShader;  // built, not drawn
    std::unique_ptr<Shader> passThroughShader;
    std::unique_ptr<Shader> greetzFloorShader;  // built, not drawn
    std::unique_ptr<Model> cityModel;
    std::unique_ptr<Model> monkModel;
    ScreenQuad floorQuad;  // made, not drawn
};
