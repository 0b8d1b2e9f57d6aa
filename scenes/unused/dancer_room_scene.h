#pragma once
// The first dancer room: a graded background, three rings on the floor sized by their tracks, a
// vinyl turned by its track, two arrows drawn over everything, and one pose of the dancer chosen
// by a track; depth of field, bloom, FXAA, the room's overlay and chroma blur. Not part of the
// show: it stands beside it on the same interfaces.
#include <memory>
#include <string>
#include <vector>

#include "render/model.h"
#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"
#include "scenes/base/mesh_scene_pass.h"

class DancerRoomScene : public BaseDemoScreen {
public:
    void loadShaders(bool reload) override;
    void init(int) override;
    // Leaves back-face culling on and, after the final output, the clear colour at (1, 1, 1, 1);
    // object 3's offset keeps the depth of the last arrow drawn.
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;
    std::string objectName1() override;
    std::string objectName2() override;
    std::string objectName3() override;
    std::string objectName4() override;

    // "Mesh01" for 0 up to "Mesh09" for 8; any other index gives "".
    static std::string meshName(int index);

    // Programs.
    std::unique_ptr<Shader> roomShader;
    std::unique_ptr<Shader> dofShader;
    std::unique_ptr<Shader> passThroughShader;
    std::unique_ptr<Shader> alphaShader;  // set up every frame, draws nothing
    std::unique_ptr<Shader> dancerShader;
    std::unique_ptr<Shader> backgroundShader;
    std::unique_ptr<Shader> ptextureShader;
    std::unique_ptr<Shader> quadShader;
    // The scene's own model: the room's meshes and the poses "Mesh01" to "Mesh09".
    std::unique_ptr<Model> roomModel;

private:
    void setObjectTransforms();
    void drawRoom(const MeshFrame& frame);
    void drawDancer(const MeshFrame& frame);
    void setUpAlphaProgram(const MeshFrame& frame, const std::vector<GLuint>& rtTextures,
                           const std::vector<GLuint>& assetTextures);
};
