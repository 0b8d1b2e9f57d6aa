#pragma once
// part 13: a dancer on a turning vinyl disc in a room of rings, arrows and floating texts over a
// graded background. The dancer is a layer of its own: one pose exploding, a second pose drawn
// half-transparent over it, and a tunnel pattern cut to the pose sheet's shape on that second
// pose; it is blended over the room with a block-and-scanline glitch. The mirror's overlay of
// part 12 fades out over the first two seconds; at the end the picture slides band by band into
// part 14's painted background. The frame driver also pre-renders it for part 12's cross-fade:
// then the picture goes into the override target instead of the window.
#include <glm/glm.hpp>

#include <array>
#include <string>
#include <vector>

#include "scenes/base/base_demo_screen.h"
#include "scenes/base/dancer_room_pieces.h"
#include "scenes/base/mesh_scene_pass.h"

class Mesh;
class Model;

class CorvanelDancerRoomScene2 : public BaseDemoScreen {
public:
    static constexpr int poseCount = dancerPoseCount;

    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;
    std::string objectName1() override;
    std::string objectName2() override;
    std::string objectName3() override;
    std::string objectName4() override;
    void resetCamera() override;

    // "Mesh01" for 0 up to "Mesh09" for 8; any other index gives "".
    static std::string meshName(int index);
    // The room into sceneFramebuffer: background, rings, vinyl, then over everything the arrows
    // and the texts whose tracks are exactly 1.
    void renderRoom(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures,
                    std::array<glm::vec3, 4> pointLightPositions, glm::mat4 view);

    // Programs.
    Shader* roomShader = nullptr;
    Shader* dofShader = nullptr;
    Shader* passThroughShader = nullptr;
    Shader* alphaShader = nullptr;
    Shader* dancerShader = nullptr;
    Shader* dancerPassThroughShader = nullptr;
    Shader* textShader = nullptr;
    Shader* backgroundShader = nullptr;
    Shader* ptextureShader = nullptr;
    Shader* nextBackgroundShader = nullptr;
    Shader* transitionShader = nullptr;
    Shader* quadShader = nullptr;
    Shader* alphaGlitchShader = nullptr;
    Shader* logoShader = nullptr;  // built, not drawn
    // Model (the registry's): the room's meshes and the dancer's poses.
    Model* dancerModel = nullptr;

private:
    void setObjectTransforms();
    Mesh* poseMesh(float track);
    void useDancerShader(Shader* shader, const MeshFrame& frame, const glm::mat4& model);
    void drawDancerLayer(const MeshFrame& frame, const std::vector<GLuint>& rtTextures,
                         const std::vector<GLuint>& assetTextures);
    void blendDancerLayer();
    void drawRoomObjects(const MeshFrame& frame);
    void drawOverlaidObjects(const MeshFrame& frame);
    void runChain(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures);
};

extern CorvanelDancerRoomScene2 dancerRoomScene;
