// The configurable post-effect chain: which target each effect draws into, what reaches the
// window, the fallback without effects, and a chain whose shader files are missing.
#include <gtest/gtest.h>

#include "scenes/unused/post_effect_chain.h"
#include "tests/support/gl_pieces.h"
#include "tests/support/post_processing_fixture.h"
#include "tests/support/scratch_working_folder.h"

namespace {
// The base shader's grey is 0.125·resolution.x/90, so it is exactly 0.125 when drawn at the
// 90-wide render size.
constexpr int renderWidth = 90, renderHeight = 50, windowWidth = 128, windowHeight = 72;
// Both targets are filled with this colour before each render, so a target that no pass drew still
// reads magenta.
const glm::vec4 marker(1, 0, 1, 1);

// Each effect adds its own colour to the previous picture; the window's effect also adds a
// quarter of the crosshair.
constexpr const char* addingEffect = R"(#version 450 core
in vec2 TexCoords;
out vec4 FragColor;
uniform sampler2D renderTexture;
void main() { FragColor = texture(renderTexture, TexCoords) + vec4(ADDED, 0.0); }
)";
constexpr const char* windowEffect = R"(#version 450 core
in vec2 TexCoords;
out vec4 FragColor;
uniform sampler2D renderTexture;
uniform sampler2D crosshairOverlay;
void main() {
    FragColor = texture(renderTexture, TexCoords) + vec4(0.0, 0.0, 0.25, 0.0)
              + vec4(texture(crosshairOverlay, TexCoords).rgb * 0.25, 0.0);
}
)";
// Grey; the half-base leaves the left half of its target untouched.
constexpr const char* basePicture = R"(#version 450 core
in vec2 TexCoords;
out vec4 FragColor;
uniform vec2 resolution;
void main() {
    if (HALF && TexCoords.x < 0.5) discard;
    FragColor = vec4(vec3(0.125) * resolution.x / 90.0, 1.0);
}
)";

// Replaces only the first occurrence, and each template uses its placeholder once. If the name is
// absent, find returns npos and replace throws std::out_of_range.
std::string withDefinition(std::string source, const std::string& name, const std::string& value) {
    return source.replace(source.find(name), name.size(), value);
}

class PostEffectChainTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(show.ready()) << show.gl.error();
        // Asset slots run from 0 to 76. Slot 1 holds the blue expected under the half base, and
        // slot 16 the only white texture.
        assetTextures.assign(77, 0);
        assetTextures[1] = colourTexture({0, 128, 255, 255});
        assetTextures[16] = colourTexture({255, 255, 255, 255});
    }
    // The fixture's GL context and targets first: the scratch folder then reads shaders from files.
    void layOut(ScratchWorkingFolder& folder) {
        folder.addBuiltInShaders({"./shaders/screenquad_vtx.glsl", "./shaders/pass_through.glsl"});
        folder.write("./shaders/chain/base.fs", withDefinition(basePicture, "HALF", "false"));
        folder.write("./shaders/chain/half_base.fs", withDefinition(basePicture, "HALF", "true"));
        folder.write("./shaders/chain/red.fs", withDefinition(addingEffect, "ADDED", "0.25, 0.0, 0.0"));
        folder.write("./shaders/chain/green.fs", withDefinition(addingEffect, "ADDED", "0.0, 0.25, 0.0"));
        folder.write("./shaders/chain/window.fs", windowEffect);
    }
    Picture window() { return readWindow(windowWidth, windowHeight); }

    PostProcessingFixture show{renderWidth, renderHeight, windowWidth, windowHeight};
    std::vector<GLuint> assetTextures;
};
}  // namespace

TEST_F(PostEffectChainTest, EnabledEffectsRunThroughTheTargetsAndTheLastAlwaysReachesTheWindow) {
    ScratchWorkingFolder folder;
    layOut(folder);
    // last is the window shader's own (0, 0, 0.25) plus a quarter of an overlay that reads white.
    const glm::vec4 base(0.125f, 0.125f, 0.125f, 1.0f), red(0.25f, 0, 0, 0), green(0, 0.25f, 0, 0),
        last(0.25f, 0.25f, 0.5f, 0);
    struct Effect {
        const char* path;
        bool enabled;
    };
    struct Case {
        const char* name;
        std::vector<Effect> effects;
        int enabled;
        glm::vec4 target0, target1, window;
    };
    const Effect a{"./shaders/chain/red.fs", true}, b{"./shaders/chain/green.fs", true},
        bOff{"./shaders/chain/green.fs", false}, c{"./shaders/chain/window.fs", true},
        cOff{"./shaders/chain/window.fs", false};
    // The chain alternates targets. The base goes to target 0, and each enabled effect reads one
    // target and writes the other. The final effect draws to the window even when disabled. For
    // all_enabled: base to 0, red to 1 (base+red), green to 0 (base+red+green), and the window
    // reads 0. A disabled middle effect is skipped, so the window reads target 1 instead. With a
    // single effect, target 1 keeps the marker.
    const Case cases[] = {
        {"one_effect", {c}, 1, base, marker, base + last},
        {"one_disabled_effect", {cOff}, 0, base, marker, base + last},
        {"middle_disabled", {a, bOff, c}, 2, base, base + red, base + red + last},
        {"all_enabled", {a, b, c}, 3, base + red + green, base + red, base + red + green + last},
        {"last_disabled", {a, b, cOff}, 2, base + red + green, base + red, base + red + green + last},
    };
    for (const Case& run : cases) {
        SCOPED_TRACE(run.name);
        PostEffectChain chain;
        chain.init("./shaders/chain/base.fs");
        for (const Effect& effect : run.effects) {
            chain.addEffect(effect.path);
            // Applies the case's flag to the effect just added.
            chain.setEnabled(static_cast<int>(chain.effects.size()) - 1, effect.enabled);
        }
        chain.setEnabled(-1, false);  // outside the list: nothing changes
        chain.setEnabled(static_cast<int>(run.effects.size()), false);
        // A disabled last effect is not counted here, yet it still draws.
        EXPECT_EQ(chain.enabledCount(), run.enabled);

        show.fillTarget(0, uniformPicture(marker));
        show.fillTarget(1, uniformPicture(marker));
        chain.render(fbos, rtTextures, assetTextures);
        const Picture shown = window();
        writePng(shown, std::string(CORVANEL_BINARY_DIR) + "/screenshots/post_effect_chain/" + run.name + ".png");
        // Every target pass covers the render size, the window pass the whole window.
        EXPECT_TRUE(pictureNear(show.target(0), uniformPicture(run.target0)));
        EXPECT_TRUE(pictureNear(show.target(1), uniformPicture(run.target1)));
        EXPECT_EQ(shown.pixelsUnlike(run.window, 0.01f), 0) << shown.at(0, 0).r << ", " << shown.at(0, 0).g << ", "
                                                             << shown.at(0, 0).b;
        // What the chain leaves: the window bound at its size, no depth test, the orange clear colour.
        EXPECT_EQ(glInteger(GL_DRAW_FRAMEBUFFER_BINDING), 0);
        std::vector<GLint> viewport(4);
        glGetIntegerv(GL_VIEWPORT, viewport.data());
        EXPECT_EQ(viewport, (std::vector<GLint>{0, 0, windowWidth, windowHeight}));
        EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
        EXPECT_EQ(clearColour(), (std::vector<float>{1, 0.5f, 0, 1}));
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

TEST_F(PostEffectChainTest, WithoutEffectsAssetOneLiesUnderTheBasePicture) {
    ScratchWorkingFolder folder;
    layOut(folder);
    PostEffectChain chain;
    // The half base discards its left half, so whatever is beneath shows there.
    chain.init("./shaders/chain/half_base.fs");
    EXPECT_EQ(chain.enabledCount(), 0);
    show.fillTarget(0, uniformPicture(marker));
    // The window starts yellow, so a left half in asset 1's colour shows that asset 1 was drawn
    // and is not left over from the clear.
    glClearColor(1, 1, 0, 1);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    chain.render(fbos, rtTextures, assetTextures);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const Picture shown = window();
    writePng(shown, std::string(CORVANEL_BINARY_DIR) + "/screenshots/post_effect_chain/no_effects.png");
    // The means leave out one column on each side of the middle, away from the seam.
    const glm::vec4 left = shown.mean(0, 0, windowWidth / 2 - 1, windowHeight);
    const glm::vec4 right = shown.mean(windowWidth / 2 + 1, 0, windowWidth, windowHeight);
    EXPECT_TRUE(pixelNear(left, {0, 128 / 255.0f, 1, 1}));
    EXPECT_NEAR(right.r, 0.125f, 0.01f);
    EXPECT_NEAR(right.b, 0.125f, 0.01f);
    EXPECT_TRUE(pictureNear(show.target(0), uniformPicture(marker)));  // no target is drawn
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
}

TEST_F(PostEffectChainTest, MissingShaderFilesAreReportedAndTheChainStillRuns) {
    // No shader files are written, so building the programs fails. The checks look for the
    // reported errors on standard error and for the vertex shader path on standard output.
    ScratchWorkingFolder folder(ScratchWorkingFolder::ShaderFiles::absent);
    OutputCapture capture;
    PostEffectChain chain;
    chain.init("./shaders/chain/base.fs");
    chain.addEffect("./shaders/chain/red.fs");
    chain.addEffect("./shaders/chain/window.fs");
    chain.render(fbos, rtTextures, assetTextures);
    PostEffectChain empty;
    empty.init("./shaders/chain/base.fs");
    empty.render(fbos, rtTextures, assetTextures);
    const std::string err = capture.err();
    EXPECT_NE(err.find("ERROR::SHADER_COMPILATION_ERROR of type: VERTEX"), std::string::npos) << err;
    EXPECT_NE(err.find("ERROR::PROGRAM_LINKING_ERROR of type: PROGRAM"), std::string::npos);
    EXPECT_NE(capture.out().find("./shaders/lib/vertex.glsl"), std::string::npos);
    // Even without working programs, the window holds no NaN or infinity.
    EXPECT_TRUE(window().allFinite());
    // Drains the GL error queue so that later tests start with none.
    while (glGetError() != GL_NO_ERROR) {
    }
}
