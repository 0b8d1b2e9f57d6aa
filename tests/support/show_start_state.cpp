#include "tests/support/show_start_state.h"

#include <stb_image.h>

#include <memory>

#include "render/asset_textures.h"
#include "render/demo_helper.h"
#include "render/model_registry.h"
#include "render/postprocess/post_process_shaders.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "runtime/scene_list.h"
#include "tests/support/run_values.h"

namespace {
GLint textureValue(GLuint texture, GLenum name) {
    GLint value = 0;
    glGetTextureParameteriv(texture, name, &value);
    return value;
}

GLint levelValue(GLuint texture, GLenum name) {
    GLint value = 0;
    glGetTextureLevelParameteriv(texture, 0, name, &value);
    return value;
}

// The decoder keeps its flip to itself: an image of one column, black above white, tells it.
bool decoderFlips() {
    static const unsigned char blackAboveWhite[] = {'P', '5', ' ', '1', ' ', '2', ' ', '2', '5', '5', '\n', 0, 255};
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> pixels(
        stbi_load_from_memory(blackAboveWhite, sizeof blackAboveWhite, &width, &height, &channels, 1), stbi_image_free);
    return pixels && pixels.get()[0] == 255;
}

bool isDepthFormat(GLint format) {
    return format == GL_DEPTH_COMPONENT16 || format == GL_DEPTH_COMPONENT24 || format == GL_DEPTH_COMPONENT32 ||
           format == GL_DEPTH_COMPONENT32F || format == GL_DEPTH_COMPONENT;
}
}  // namespace

ShowStartState::ShowStartState(unsigned int randomSeed)
    : passThroughAtStart_(passThroughShader->program),
      firstFreeTexture_(nextTextureName()),
      gl_(GlState::current()),
      uniforms_(ProgramUniforms::current()),
      randomSeed_(randomSeed),
      decoderFlips_(decoderFlips()) {
    // The pictures frames draw into; parts 15 to 17 show the pre-render target before anything is
    // drawn into it, so the start leaves that one opaque black, the others empty. Frames change
    // the depth copy's format, and unused variants filters.
    std::vector<GLuint> drawnInto(rtTextures.begin(), rtTextures.begin() + static_cast<long>(fbos.size()));
    drawnInto.insert(drawnInto.end(), {sceneColorTexture, sceneDepthTexture, precalcTexture, spareColorTexture});
    for (GLuint texture : drawnInto) {
        targets_.push_back({texture, levelValue(texture, GL_TEXTURE_INTERNAL_FORMAT), levelValue(texture, GL_TEXTURE_WIDTH),
                            levelValue(texture, GL_TEXTURE_HEIGHT), textureValue(texture, GL_TEXTURE_MIN_FILTER),
                            textureValue(texture, GL_TEXTURE_MAG_FILTER), textureValue(texture, GL_TEXTURE_WRAP_S),
                            textureValue(texture, GL_TEXTURE_WRAP_T), texture == rtTextures[static_cast<std::size_t>(preRenderTarget)]});
    }

    const auto keep = [this](auto& live) { restorers_.push_back([&live, start = live] { remake(live, start); }); };
    forEachRunValue([&](auto& live, auto) { keep(live); });
    keep(demoParts);
    keep(fbos);
    keep(rtTextures);
    keep(assetTextures);
    // A model reports a missing mesh once a run, and the registry a missing model, by the key it
    // then holds.
    keep(modelRegistry);
    for (auto& [key, model] : modelRegistry)
        if (model) keep(model->reportedMissingMeshes);
}

void ShowStartState::restore() {
    // Programs an earlier test left building report their results now, not into the next test's
    // output.
    finishShaderBuilds();
    for (const auto& restore : restorers_) restore();
    // A hot reload (the unused variants' tests make some) builds every post-processing program
    // again, from the files of its working folder; the next test gets them from the built-in
    // sources once more.
    if (passThroughShader->program != passThroughAtStart_) {
        reloadPostProcessShaders();
        passThroughAtStart_ = passThroughShader->program;
    }
    seedRandomDouble(randomSeed_);
    stbi_set_flip_vertically_on_load(decoderFlips_);
    uniforms_.restore();
    for (const Target& target : targets_) restoreTarget(target);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl_.restore();
}

GLuint nextTextureName() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glDeleteTextures(1, &texture);
    return texture;
}

int ShowStartState::texturesMadeSince() const {
    // A texture made and deleted again leaves a gap; a few are stepped over.
    constexpr int gapsSteppedOver = 8;
    int made = 0;
    for (GLuint name = firstFreeTexture_, misses = 0; misses <= gapsSteppedOver; ++name) {
        if (glIsTexture(name)) {
            ++made;
            misses = 0;
        } else {
            ++misses;
        }
    }
    return made;
}

void ShowStartState::restoreTarget(const Target& target) const {
    if (levelValue(target.texture, GL_TEXTURE_INTERNAL_FORMAT) != target.internalFormat ||
        levelValue(target.texture, GL_TEXTURE_WIDTH) != target.width ||
        levelValue(target.texture, GL_TEXTURE_HEIGHT) != target.height) {
        glBindTexture(GL_TEXTURE_2D, target.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, target.internalFormat, target.width, target.height, 0, GL_RGBA, GL_FLOAT, nullptr);
    }
    glTextureParameteri(target.texture, GL_TEXTURE_MIN_FILTER, target.minFilter);
    glTextureParameteri(target.texture, GL_TEXTURE_MAG_FILTER, target.magFilter);
    glTextureParameteri(target.texture, GL_TEXTURE_WRAP_S, target.wrapS);
    glTextureParameteri(target.texture, GL_TEXTURE_WRAP_T, target.wrapT);
    const GLfloat opaqueBlack[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    if (isDepthFormat(target.internalFormat))
        glClearTexImage(target.texture, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    else
        glClearTexImage(target.texture, 0, GL_RGBA, GL_FLOAT, target.opaqueBlack ? opaqueBlack : nullptr);
}
