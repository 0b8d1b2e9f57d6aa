#pragma once
// The post-processing module under a GL context: render targets at a chosen render size, the
// window at its own size, the quad and the shaders from the built-in table; and helpers that put
// a known picture into a texture and read one back.
#include <gtest/gtest.h>

#include <glm/vec4.hpp>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "render/postprocess/post_processing.h"
#include "render/shader.h"
#include "assets/demo_state.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "tests/support/gl_pieces.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/picture.h"
#include "tests/support/output_capture.h"
#include "tests/support/temp_dir.h"

using PictureFunction = std::function<glm::vec4(int x, int y)>;

inline void fillTexture(GLuint texture, const PictureFunction& picture) {
    int width = textureSize(texture, GL_TEXTURE_WIDTH), height = textureSize(texture, GL_TEXTURE_HEIGHT);
    std::vector<glm::vec4> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.push_back(picture(x, y));
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTextureSubImage2D(texture, 0, 0, 0, width, height, GL_RGBA, GL_FLOAT, pixels.data());
}

inline PictureFunction uniformPicture(glm::vec4 colour) {
    return [colour](int, int) { return colour; };
}

// Within the precision of a half float (11 significant bits), plus a little for the arithmetic.
inline bool nearHalf(float actual, float expected) {
    return std::fabs(actual - expected) <= 2e-3f * std::fabs(expected) + 2e-3f;
}

inline testing::AssertionResult pixelNear(const glm::vec4& actual, const glm::vec4& expected) {
    for (int c = 0; c < 4; ++c) {
        if (!nearHalf(actual[c], expected[c])) {
            return testing::AssertionFailure() << "channel " << c << " is " << actual[c] << ", expected " << expected[c]
                                               << " (pixel " << actual.r << ", " << actual.g << ", " << actual.b
                                               << ", " << actual.a << ")";
        }
    }
    return testing::AssertionSuccess();
}

// Every pixel of the picture against the reference.
inline testing::AssertionResult pictureNear(const Picture& picture, const PictureFunction& expected) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            testing::AssertionResult result = pixelNear(picture.at(x, y), expected(x, y));
            if (!result) return result << " at (" << x << ", " << y << ")";
        }
    }
    return testing::AssertionSuccess();
}

class PostProcessingFixture {
public:
    PostProcessingFixture(int renderWidth, int renderHeight, int windowWidth, int windowHeight)
        : gl(windowWidth, windowHeight) {
        if (!gl.ready()) return;
        usePackedResources = true;
        // Module state starts as in a fresh run, also after an earlier test in this process.
        RenderParams = RenderParamRecord{};
        fbos.clear();
        rtTextures.clear();
        lensDirtTexture = 0;
        useBloomBrightPass = false;
        RenderParams.renderWidth = renderWidth;
        RenderParams.renderHeight = renderHeight;
        RenderParams.windowWidth = windowWidth;
        RenderParams.windowHeight = windowHeight;
        RenderParams.u_bloom_bright_factor = 1.0f;
        createRenderTargets(renderWidth, renderHeight);
        initPostProcessing();
        {
            // The picture-effect sources may not all be present; their reports are not under test.
            OutputCapture quiet;
            loadPostProcessShaders();
        }
        // The scenes draw at the render size, and the passes keep their viewport.
        glViewport(0, 0, renderWidth, renderHeight);
    }
    ~PostProcessingFixture() {
        for (auto& [global, original] : replaced) *global = original;
        usePackedResources = false;
    }

    bool ready() const { return gl.ready(); }

    void fillTarget(int index, const PictureFunction& picture) { fillTexture(rtTextures[index], picture); }
    Picture target(int index) const { return readTexture(rtTextures[index]); }

    // A render-size texture of the show's target format holding the picture.
    GLuint pictureTexture(const PictureFunction& picture) {
        GLuint texture = makeRenderTexture(RenderParams.renderWidth, RenderParams.renderHeight, false);
        fillTexture(texture, picture);
        return texture;
    }

    // A program over the shared screen-quad vertex source with the fragment text given.
    std::unique_ptr<Shader> programFromSource(const std::string& name, const std::string& fragmentSource) {
        usePackedResources = false;
        std::string vertex = std::string(CORVANEL_SOURCE_DIR) + "/render/shaders/screenquad_vtx.glsl";
        auto shader = std::make_unique<Shader>(vertex, dir.write(name, fragmentSource), "", true);
        usePackedResources = true;
        return shader;
    }

    // Puts a program of the given fragment text in place of a module shader until the end.
    Shader* replaceProgram(Shader** global, const std::string& fragmentSource) {
        replacements.push_back(programFromSource("replacement" + std::to_string(replacements.size()) + ".fs",
                                                 fragmentSource));
        replaced.emplace_back(global, *global);
        *global = replacements.back().get();
        return *global;
    }

    GlTestContext gl;
    TempDir dir;

private:
    std::vector<std::unique_ptr<Shader>> replacements;
    std::vector<std::pair<Shader**, Shader*>> replaced;
};

