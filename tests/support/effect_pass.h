#pragma once
// Draws one post-processing fragment program of the built-in table over a full-screen quad into
// an RGBA16F target of its own and reads the result back. Needs a current GL context
// (GlTestContext); the target, quad and textures live as long as the object.
#include <GL/glew.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "render/screen_quad.h"
#include "render/shader.h"
#include "tests/support/rgba_picture.h"

class EffectPass {
public:
    EffectPass(int width, int height);
    ~EffectPass();
    EffectPass(const EffectPass&) = delete;
    EffectPass& operator=(const EffectPass&) = delete;

    // The program of "./shaders/postprocessors/<file>" over the shared screen-quad vertex source,
    // built from the built-in sources as the show builds it.
    static std::unique_ptr<Shader> program(const std::string& file);

    // An RGBA16F texture holding the picture, filtered linearly as the render targets are.
    GLuint addTexture(const RgbaPicture& picture, GLint wrap = GL_CLAMP_TO_EDGE);

    // Draws the program into the target: "resolution" is the target size, each sampler is bound
    // to the unit of its texture's name, then setUniforms sets the rest. No read-back.
    void draw(Shader& shader, const std::map<std::string, GLuint>& samplers,
              const std::function<void(Shader&)>& setUniforms = {});
    RgbaPicture readBack() const;

    // One draw of a fresh program, read back.
    RgbaPicture run(const std::string& file, const std::map<std::string, GLuint>& samplers,
                    const std::function<void(Shader&)>& setUniforms = {});

    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_;
    int height_;
    GLuint framebuffer_ = 0;
    GLuint target_ = 0;
    ScreenQuad quad_;
    std::vector<GLuint> textures_;
};
