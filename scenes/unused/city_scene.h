#pragma once
// A building model lit by a directional light, four point lights and a spotlight at the camera,
// with a sky of its own behind it, then a chain of the scene's own full-screen passes: a pass
// that reads the picture's depth and sets a moving light into it, the depth carried into the
// precalc target, a depth-of-field composite, bloom and anti-aliasing, and a tone-map pass to
// the window. It keeps a 20-key camera path with a Catmull-Rom evaluator that nothing follows.
// Not part of the show: it stands beside it on the same interfaces.
#include <memory>
#include <string>
#include <vector>

#include "render/model.h"
#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"

class CityScene : public BaseDemoScreen {
public:
    // The point lights and both object colours start white: nothing in the class sets them.
    CityScene();

    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    // The base's reload (which finds no programs of this scene), then nine of the scene's
    // programs rebuilt and the post-processing programs once more.
    void hotReload() override;
    // The faces read from their files (never from the data pack), each stored as RGB. init calls
    // it directly; it makes no sky cube.
    GLuint loadCubemap(std::vector<std::string> faces) override;
    // The four point lights at the given positions (ambient 0.05, the scene's diffuse colours,
    // white highlights, the usual falloff); no directional light, view position or active flag.
    void setFixedLights(Shader* shader, glm::vec3* pointLightPositions);
    // The point of the path at t, one key per unit of t (Catmull-Rom through the keys, the ends
    // held). No key gives the origin; a t that is not finite gives key 0.
    static glm::vec3 catmullRom(const std::vector<glm::vec3>& points, float t);
    // Five passes through fbos[a] and fbos[b]: rtTextures[source] copied into a, then blurred
    // across, down, across and down again, ending in fbos[a]. "resolution" is the render size
    // over the divisor (0 taken as 1). The viewport is left as it is.
    void blurPass(int a, int source, int b, unsigned divisor, std::vector<GLuint> fbos, std::vector<GLuint> rtTextures);
    // Prints "NAME | file (line)" on standard output for every pending GL error, in the order GL
    // gives them; returns GL_NO_ERROR.
    static GLenum checkGlError(const char* file, int line);
    // The same over any source of error codes, read until it gives GL_NO_ERROR.
    static GLenum printGlErrors(const char* file, int line, GLenum (*nextError)());

    std::unique_ptr<Shader> modelShader;
    std::unique_ptr<Shader> lampShader;  // built, not drawn
    std::unique_ptr<Shader> skyboxShader;
    std::unique_ptr<Shader> dofShader;
    std::unique_ptr<Shader> bloomShader;  // built, not drawn
    std::unique_ptr<Shader> fxaaShader;  // built, not drawn
    std::unique_ptr<Shader> tonemapShader;
    std::unique_ptr<Shader> noneShader;  // built, not drawn
    std::unique_ptr<Shader> logoQuadShader;  // built, not drawn
    std::unique_ptr<Shader> stubDepthShader;
    std::unique_ptr<Shader> zDebugShader;  // built, not drawn
    std::unique_ptr<Shader> passThroughShader;
    std::unique_ptr<Shader> downsampleShader;  // built, not drawn
    std::unique_ptr<Shader> brightShader;  // built, not drawn
    std::unique_ptr<Shader> bloomBlurShader;  // drawn by blurPass only
    std::unique_ptr<Shader> bloomCompositionShader;  // built, not drawn
    std::unique_ptr<Shader> zTransferShader;
    GLuint skyboxCubemap = 0;
    GLuint skyboxVao = 0;
    GLuint skyboxVbo = 0;
    GLuint cubeVao = 0;  // the lit cube, built, not drawn
    GLuint lampVao = 0;  // the same buffer's positions only, built, not drawn
    GLuint cubeVbo = 0;
    std::unique_ptr<Model> cityModel;
    std::unique_ptr<Model> statueModel;  // loaded, not drawn
    std::vector<Model> billboardModels;  // six copies, loaded, not drawn
    glm::vec3 lightPos{0.0f};  // the moving light of the depth pass
    glm::vec3 pathPosition{0.0f};
    float pathTime = 0.0f;  // where the next frame evaluates the path
    std::vector<glm::vec3> pathPositions;
    std::vector<glm::vec3> pathRotations;  // pitch, yaw, 0 in degrees

private:
    void loadModels();
    void buildCubes();
    void drawBuilding(const glm::mat4& projection, const glm::mat4& view);
    void drawDepthPass(const glm::mat4& projection, GLuint target);
    void transferDepth(GLuint picture);
    void composite(int* bufferIterator, int* textureIterator, const std::vector<GLuint>& fbos,
                   const std::vector<GLuint>& rtTextures);
};

// The city scene's free helper. In a namespace of its own: <math.h> already brings the C++ library's
// lerp of three floats into the global one.
namespace city {
// a + f (b - a).
float lerp(float a, float b, float f);
}  // namespace city
