#pragma once
// A configurable run of full-screen effects: a base picture into render target 0, every enabled
// effect in list order through the two ping-pong targets, and the last effect, with a crosshair
// overlay, into the window. Each effect gets the previous picture as "renderTexture".
#include <GL/glew.h>

#include <string>
#include <vector>

#include "render/camera.h"
#include "render/screen_quad.h"
#include "render/shader.h"

class PostEffectChain {
public:
    // Every program of the chain shares this vertex stage (read from the working folder).
    static constexpr const char* vertexPath = "./shaders/lib/vertex.glsl";

    struct Effect {
        Shader program;
        bool disabled = false;
    };

    // No GL yet.
    PostEffectChain();

    // The quad and the base program from its fragment file; needs a GL context.
    void init(std::string fragmentPath);
    // Appends an enabled effect.
    void addEffect(std::string fragmentPath);
    // An index outside the list changes nothing.
    void setEnabled(int index, bool enabled);
    // The enabled effects, the last one included.
    int enabledCount() const;
    // The base picture into the framebuffer at the render size. The int is not read.
    void renderBase(GLuint framebuffer, int, std::vector<GLuint> textures);
    // The whole chain. The last effect goes to the window enabled or not; with no effect at all,
    // asset texture 1 and the base picture go to the window.
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures);

    ScreenQuad quad;
    std::vector<Effect> effects;
    Camera camera;  // nothing reads it
    Shader baseShader;
    bool flag = true;  // nothing reads it
    Shader pictureCopy;  // draws asset texture 1 when there is no effect

private:
    // Uses the program with the common uniforms and binds the quad; a picture other than 0 is the
    // program's "renderTexture".
    void beginPass(Shader& program, GLuint picture);
    void renderWithoutEffects(const std::vector<GLuint>& assetTextures);
};
