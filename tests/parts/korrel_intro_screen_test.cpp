// part 16: the intro image under drifting noise and scan lines, cross-faded towards target 18.
#include <gtest/gtest.h>

#include <cmath>

#include "render/render_targets.h"
#include "sync/sync_tracks.h"
#include "tests/support/scene_harness.h"

namespace {
constexpr int part = 16;
const char* const folder = "korrel_intro";
const glm::vec4 green(0.0f, 1.0f, 0.0f, 1.0f);

void fillPreRenderTarget(glm::vec4 colour) {
    glClearTexImage(rtTextures[preRenderTarget], 0, GL_RGBA, GL_FLOAT, &colour[0]);
}

// The part of the window that is not green.
float shareUnlikeGreen(const Picture& window) {
    return static_cast<float>(window.pixelsUnlike(green, 0.2f)) / static_cast<float>(window.width * window.height);
}
}  // namespace

// The picture covers the whole target, moves with the music time, and is the same with culling
// left on by another part and with any slice value.
TEST(KorrelIntroScreen, DrawsTheNoisyIntroImageOverTheWholeTarget) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    show.renderPart(part, 3.0f, 1.0f);
    const Picture window = show.window();
    show.screenshot(window, folder, "at_3s");
    EXPECT_TRUE(show.glErrors().empty());
    EXPECT_TRUE(window.allFinite());
    EXPECT_GT(window.pixelsUnlike(window.at(640, 360)), window.width * window.height / 4) << "not one flat colour";

    const Picture scene = readTexture(sceneColorTexture);
    EXPECT_TRUE(scene.allFinite());
    for (auto [x, y] : {std::pair{0, 0}, {899, 0}, {0, 505}, {899, 505}, {450, 253}})
        EXPECT_GT(scene.at(x, y).r + scene.at(x, y).g + scene.at(x, y).b, 0.05f) << "corner " << x << ", " << y;

    show.renderPart(part, 9.0f, 7.0f);
    show.screenshot(show.window(), folder, "at_9s");
    EXPECT_GT(readTexture(sceneColorTexture).pixelsUnlike(glm::vec4(0.0f), 0.0f), 0);
    const Picture later = readTexture(sceneColorTexture);
    int changed = 0;
    for (std::size_t i = 0; i < later.pixels.size(); ++i) changed += later.pixels[i] != scene.pixels[i];
    EXPECT_GT(changed, static_cast<int>(later.pixels.size()) / 10) << "the noise drifts with the music time";

    show.renderPart(part, 3.0f, 1.0f);
    const Picture reference = show.window();
    glEnable(GL_CULL_FACE);
    show.renderPart(part, 3.0f, 1.0f);
    EXPECT_EQ(show.window().pixels, reference.pixels) << "culling left on";
    glDisable(GL_CULL_FACE);
    SyncValues.slice = 0.7f;
    show.renderPart(part, 3.0f, 1.0f);
    EXPECT_EQ(show.window().pixels, reference.pixels) << "slice";
}

// Cross-fade 0 shows only the intro; 1 only what target 18 holds, which nothing pre-renders now;
// values between mix the two.
TEST(KorrelIntroScreen, CrossfadeMovesFromTheIntroToTargetEighteen) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    fillPreRenderTarget(green);
    auto frame = [&](float crossfade, const char* name) {
        show.clearTracks();
        SyncValues.crossfade = crossfade;
        show.renderPart(part, 3.0f, 1.0f);
        EXPECT_TRUE(show.glErrors().empty()) << name;
        const Picture window = show.window();
        show.screenshot(window, folder, name);
        return window;
    };
    const Picture intro = frame(0.0f, "crossfade_0");
    const Picture half = frame(0.5f, "crossfade_half");
    const Picture target18 = frame(1.0f, "crossfade_1");
    EXPECT_GT(shareUnlikeGreen(intro), 0.95f);
    EXPECT_LT(shareUnlikeGreen(target18), 0.05f);
    const glm::vec4 between = (intro.mean() + target18.mean()) * 0.5f;
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(half.mean()[c], between[c], 0.08f) << "channel " << c;

    // The weight is used as it is (mended fault: it was held at 1): beyond 1 the mix runs past
    // target 18's picture, a mid grey here, in the last pass before the window; a weight that is
    // not finite counts as 0.
    EXPECT_EQ(frame(INFINITY, "crossfade_infinite").pixelsUnlike(intro, 0.0f), 0);
    fillPreRenderTarget(glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    const Picture grey = frame(1.0f, "crossfade_1_grey");
    const Picture beyond = frame(3.0f, "crossfade_3_grey");
    EXPECT_TRUE(beyond.allFinite());
    EXPECT_GT(beyond.pixelsUnlike(grey), beyond.width * beyond.height / 4);
}
