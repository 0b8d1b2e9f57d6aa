/*
 * Wraps one off-screen RGBA16F target and a full-screen quad so a test can run one post-processing
 * program and read the pixels back as floats. The constructor makes the target and quad;
 * addTexture uploads inputs and keeps their names for the destructor; draw binds the target and
 * samplers and draws; readBack reads the target. run does draw and readBack with a program it
 * builds and drops.
 */
#include "tests/support/effect_pass.h"

#include "render/texture_units.h"
#include "assets/demo_state.h"
#include "tests/support/gl_test_context.h"

EffectPass::EffectPass(int width, int height) : width_(width), height_(height) {
    usePackedResources = true;
    glGenTextures(1, &target_);
    glBindTexture(GL_TEXTURE_2D, target_);
    // Storage only, no data: the target's contents are undefined until draw writes them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, width, height, 0, GL_RGBA, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target_, 0);
    quad_.initFullscreen();
}

EffectPass::~EffectPass() {
    // Frees the inputs made by addTexture, then the target, then the quad's buffers made by
    // initFullscreen.
    glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &target_);
    glDeleteVertexArrays(1, &quad_.vao);
    glDeleteBuffers(1, &quad_.vbo);
}

std::unique_ptr<Shader> EffectPass::program(const std::string& file) {
    return std::make_unique<Shader>("./shaders/screenquad_vtx.glsl", "./shaders/postprocessors/" + file, "", false);
}

GLuint EffectPass::addTexture(const RgbaPicture& picture, GLint wrap) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, picture.width, picture.height, 0, GL_RGBA, GL_FLOAT,
                 picture.texels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    textures_.push_back(texture);
    return texture;
}

void EffectPass::draw(Shader& shader, const std::map<std::string, GLuint>& samplers,
                      const std::function<void(Shader&)>& setUniforms) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
    // Depth and blending are off, so each pixel read back is the program's output alone, not mixed
    // with what the target held.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    shader.use();
    shader.setVec2("resolution", float(width_), float(height_));
    for (const auto& [name, texture] : samplers) {
        bindToOwnUnit(texture);
        // The sampler uniform takes the texture's name as its unit number: texture 5 is bound to
        // unit 5 and the uniform is set to 5.
        shader.setInt(name, static_cast<int>(texture));
    }
    if (setUniforms) setUniforms(shader);
    glBindVertexArray(quad_.vao);
    // Six vertices, the two triangles covering the quad.
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

RgbaPicture EffectPass::readBack() const {
    // Binds the target again, since calls after draw may have bound another framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    RgbaPicture picture(width_, height_);
    picture.texels = readPixelsRgbaFloat(0, 0, width_, height_);
    return picture;
}

RgbaPicture EffectPass::run(const std::string& file, const std::map<std::string, GLuint>& samplers,
                            const std::function<void(Shader&)>& setUniforms) {
    std::unique_ptr<Shader> shader = program(file);
    draw(*shader, samplers, setUniforms);
    return readBack();
}
