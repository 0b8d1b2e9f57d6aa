#pragma once
// A dancer morphing between two consecutive poses: the nine pose meshes become eight morph meshes
// holding two poses per vertex, and one of them is drawn with a vertex program that blends the two
// by a track's weight, turning slowly over a textured background; bloom, FXAA, a glitch and chroma
// blur follow. Not part of the show: it stands beside it on the same interfaces.
#include <array>
#include <memory>
#include <vector>

#include "render/model.h"
#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"
#include "scenes/unused/simple_mesh.h"

class PoseMorphDancerScene : public BaseDemoScreen {
public:
    static constexpr int poseCount = 8;

    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;

    // Programs.
    std::unique_ptr<Shader> dancerShader;
    std::unique_ptr<Shader> dofShader;
    std::unique_ptr<Shader> passThroughShader;
    std::unique_ptr<Shader> backgroundShader;
    std::unique_ptr<Shader> quadShader;
    // The scene's own model: the poses "Mesh01" to "Mesh09".
    std::unique_ptr<Model> dancerModel;
    // "Pose1" to "Pose8": pose k morphs mesh k into mesh k + 1. Null where either mesh is missing
    // or the second has fewer vertices than the first.
    std::array<std::unique_ptr<SimpleMesh>, poseCount> poses;

private:
    void buildPoses();
    void drawDancer(const glm::mat4& view);
};
