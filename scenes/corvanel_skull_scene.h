#pragma once
// part 9: a flat-shaded skull whose triangles can fly apart, its jaw opening, a blended wireframe
// over both, built up or torn down triangle by triangle by two index counts; a ring of
// microphones and two billboards seen through a camera of their own; all over a background of
// graffiti mixed with the skull artwork, the music's spectrum and a line of text.
#include <string>
#include <vector>

#include "render/screen_quad.h"
#include "scenes/base/base_demo_screen.h"
#include "scenes/base/mesh_scene_pass.h"

class Mesh;
class Model;

class CorvanelSkullScene : public BaseDemoScreen {
public:
    static constexpr int textLineCount = 9;

    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;
    std::string objectName1() override;
    std::string objectName2() override;

    // The bottom of the text atlas line shown ("texts_yoffset"), 0.9 for line 0 down to 0.1 for
    // line 8; an index beyond the lines takes the nearest line.
    static float textOffset(int index);
    // The line that skull:skull_text_index selects: truncated once held within 0 to 8 (NaN: 0).
    static int textLine(float trackValue);
    // The indices of a mesh that a count track draws: the truncated value while it lies within
    // 0 to the mesh's index count, the whole count otherwise (negative, NaN or beyond it).
    static int drawCount(float trackValue, int indexCount);

    // Programs.
    Shader* skullShader = nullptr;
    Shader* wireframeShader = nullptr;
    Shader* dofShader = nullptr;
    Shader* passThroughShader = nullptr;
    Shader* defaultShader = nullptr;
    Shader* microphoneShader = nullptr;
    Shader* billboardShader = nullptr;
    Shader* backgroundShader = nullptr;
    Shader* quadShader = nullptr;
    Shader* graffitiShader = nullptr;
    // Models (the registry's).
    Model* skullModel = nullptr;
    Model* micModel = nullptr;
    // The two billboards.
    ScreenQuad billboardQuad1;
    ScreenQuad billboardQuad2;
    // Indices drawn of the skull and the jaw (0: all). The flat skull draws with the count of the
    // frame before, so these carry over from frame to frame.
    int skullDrawCount = 0;
    int jawDrawCount = 0;

private:
    void setLightValues();
    void drawSkullBackground(const std::vector<GLuint>& fbos, const std::vector<GLuint>& rtTextures,
                             const std::vector<GLuint>& assetTextures);
    void drawMicrophones(const MeshFrame& frame, const std::vector<GLuint>& assetTextures);
    void drawSkullAndJaw(const MeshFrame& frame);
    void drawFlatAndWireframe(const MeshFrame& frame, Mesh* mesh, const glm::mat4& model, int flatCount,
                              int wireframeCount);
};

extern CorvanelSkullScene skullScene;
