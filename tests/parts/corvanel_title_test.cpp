// part 0: the title picture, its four layers under their tracks, the ring of circles over the part
// time, and the cross-fade into part 1's picture of the same frame.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "render/asset_textures.h"
#include "render/render_targets.h"
#include "scenes/corvanel_laser_balls_scene.h"
#include "sync/sync_tracks.h"
#include "tests/support/scene_harness.h"

namespace {
constexpr int part = 0;
const char* const folder = "title";
constexpr float musicSeconds = 3.0f;

using Track = float SyncValueRecord::*;

struct LayerCase {
    const char* name;
    std::vector<Track> tracksOn;
    int asset;   // the layer whose opaque pixels are checked
    bool shown;  // whether they show its colour
};

const Track groupLogo = &SyncValueRecord::quillmoth_text;
const Track presents = &SyncValueRecord::presents_text;
const Track title0 = &SyncValueRecord::title_overlay;
const Track title1 = &SyncValueRecord::logo_overlay;

const LayerCase layerCases[] = {
    {"group logo on", {groupLogo}, 1, true},
    {"group logo off", {presents, title0, title1}, 1, false},
    {"presents on", {presents}, 2, true},
    {"presents off", {groupLogo, title0, title1}, 2, false},
    {"title layer 0 on", {title0}, 3, true},
    {"title layer 0 off", {groupLogo, presents, title1}, 3, false},
    {"title layer 1 on", {title1}, 4, true},
    {"title layer 1 off", {groupLogo, presents, title0}, 4, false},
    // The last layer covers the three under it.
    {"all on", {groupLogo, presents, title0, title1}, 4, true},
};

struct Coverage {
    int solid = 0;  // scene pixels over the inside of the layer's opaque lettering
    int shown = 0;  // of those, the ones that show the layer's colour
};

// An opaque texel whose neighbours are the same opaque colour: filtering cannot blur it.
bool solidAt(const Picture& layer, int x, int y) {
    if (x < 1 || y < 1 || x >= layer.width - 1 || y >= layer.height - 1) return false;
    const glm::vec4 centre = layer.at(x, y);
    if (centre.a < 1.0f) return false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (glm::any(glm::greaterThan(glm::abs(layer.at(x + dx, y + dy) - centre), glm::vec4(1e-3f)))) return false;
    return true;
}

Coverage coverage(const Picture& scene, const Picture& layer) {
    Coverage result;
    for (int y = 0; y < scene.height; ++y)
        for (int x = 0; x < scene.width; ++x) {
            const int tx = static_cast<int>(std::lround((x + 0.5f) * layer.width / scene.width - 0.5f));
            const int ty = static_cast<int>(std::lround((y + 0.5f) * layer.height / scene.height - 0.5f));
            if (!solidAt(layer, tx, ty)) continue;
            ++result.solid;
            const glm::vec4 d = glm::abs(scene.at(x, y) - layer.at(tx, ty));
            if (d.r < 0.02f && d.g < 0.02f && d.b < 0.02f) ++result.shown;
        }
    return result;
}

// Position in the scene picture of circle i of the ring (62 circles, clockwise from the top).
glm::ivec2 circleCentre(const Picture& scene, int i) {
    const float angle = 3.14159265f * 0.5f - static_cast<float>(i) * 2.0f * 3.14159265f / 62.0f;
    const float radius = 0.3f * static_cast<float>(scene.height);
    return {static_cast<int>(scene.width / 2 + radius * std::cos(angle)),
            static_cast<int>(scene.height / 2 + radius * std::sin(angle))};
}

void expectSoundFrame(const SceneHarness& show, const Picture& picture) {
    EXPECT_TRUE(show.glErrors().empty());
    EXPECT_TRUE(picture.allFinite());
    EXPECT_GT(picture.pixelsUnlike(picture.at(0, 0)), picture.width * picture.height / 2);
}
}  // namespace

TEST(TitleScene, EachLayerShowsUnderItsOpaquePixelsOnlyWhileItsTrackIsOne) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    for (const LayerCase& c : layerCases) {
        SCOPED_TRACE(c.name);
        show.clearTracks();
        for (Track track : c.tracksOn) SyncValues.*track = 1.0f;
        show.renderPart(part, musicSeconds, 9.0f);
        const Picture scene = readTexture(sceneColorTexture);
        show.screenshot(scene, folder, std::string("scene ") + c.name);
        show.screenshot(show.window(), folder, std::string("window ") + c.name);
        expectSoundFrame(show, scene);

        const Coverage seen = coverage(scene, readTexture(assetTextures[static_cast<size_t>(c.asset)]));
        ASSERT_GT(seen.solid, 1000) << "the stand-in layer has opaque lettering";
        if (c.shown)
            EXPECT_GE(seen.shown, seen.solid * 99 / 100);
        else
            EXPECT_LE(seen.shown, seen.solid / 20);
    }
}

// A layer's weight is used as it is (mended fault: it was held within [0, 1]): at 2 the mix runs
// past the layer's colour, and the copy after the pass keeps the picture within [0, 1]. A weight
// that is not finite counts as 0.
TEST(TitleScene, ALayerWeightBeyondOneMixesPastTheLayer) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    const Picture layer = readTexture(assetTextures[4]);
    auto frameWith = [&](float weight, const std::string& name) {
        show.clearTracks();
        SyncValues.logo_overlay = weight;
        show.renderPart(part, musicSeconds, 9.0f);
        const Picture scene = readTexture(sceneColorTexture);
        show.screenshot(scene, folder, "scene title layer 1 at " + name);
        expectSoundFrame(show, scene);
        EXPECT_TRUE(show.window().allFinite());
        return scene;
    };
    const Coverage beyond = coverage(frameWith(2.0f, "2"), layer);
    ASSERT_GT(beyond.solid, 1000);
    EXPECT_LE(beyond.shown, beyond.solid / 2);
    const Picture hidden = frameWith(0.0f, "0");
    EXPECT_EQ(frameWith(std::nanf(""), "NaN").pixelsUnlike(hidden, 0.0f), 0);
    EXPECT_EQ(frameWith(-INFINITY, "minus infinity").pixelsUnlike(hidden, 0.0f), 0);
}

// The ring grows by four circles a second of part time from -2 up to 62, loses 24 a second after
// 16 s and is gone a second after 17.481 s.
TEST(TitleScene, RingOfCirclesFollowsThePartTime) {
    struct RingCase {
        float partTime;
        int circle;
        bool lit;
    };
    const RingCase cases[] = {
        {0.1f, 0, false}, {0.5f, 1, true}, {0.5f, 2, false}, {9.0f, 0, true}, {9.0f, 61, true},
        {17.0f, 37, true}, {17.0f, 40, false}, {19.0f, 0, false},
    };
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    for (const RingCase& c : cases) {
        char name[48];
        std::snprintf(name, sizeof name, "ring at %.1f s, circle %d", c.partTime, c.circle);
        SCOPED_TRACE(name);
        show.renderPart(part, musicSeconds, c.partTime);
        const Picture scene = readTexture(sceneColorTexture);
        show.screenshot(scene, folder, name);
        expectSoundFrame(show, scene);
        const glm::ivec2 at = circleCentre(scene, c.circle);
        const float red = scene.mean(at.x - 2, at.y - 2, at.x + 3, at.y + 3).r;
        if (c.lit)
            EXPECT_GT(red, 0.8f);
        else
            EXPECT_LT(red, 0.6f);
    }
}

TEST(TitleScene, CrossFadeShowsPartOnesPictureOfTheSameFrame) {
    const glm::vec4 marker(1.0f, 0.0f, 1.0f, 1.0f);
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    SyncValues.intro_num_balls = 12.0f;
    SyncValues.title_overlay = 1.0f;
    auto mark = [&](GLuint framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glClearColor(marker.r, marker.g, marker.b, marker.a);
        glClear(GL_COLOR_BUFFER_BIT);
    };

    mark(fbos[18]);
    SyncValues.crossfade = 0.0f;
    show.renderPart(part, musicSeconds, 9.0f);
    const Picture titleOnly = show.window();
    show.screenshot(titleOnly, folder, "crossfade 0");
    EXPECT_EQ(show.target(18).pixelsUnlike(marker), 0) << "no pre-render ran";

    mark(fbos[18]);
    SyncValues.crossfade = 1.0f;
    show.renderPart(part, musicSeconds, 9.0f);
    const Picture window = show.window();
    const Picture partOne = show.target(18);
    show.screenshot(window, folder, "crossfade 1");
    show.screenshot(partOne, folder, "crossfade 1 target 18");
    expectSoundFrame(show, window);
    EXPECT_EQ(partOne.pixelsUnlike(marker), partOne.width * partOne.height) << "part 1 drew into target 18";
    EXPECT_GT(partOne.pixelsUnlike(partOne.at(partOne.width / 2, partOne.height / 2)), partOne.width * partOne.height / 2);
    EXPECT_GT(window.pixelsUnlike(titleOnly), window.width * window.height / 2);

    // The window holds target 18 scaled to its size: compare the two block by block.
    constexpr int columns = 8, rows = 6;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            auto block = [&](const Picture& p) {
                return p.mean(i * p.width / columns, j * p.height / rows, (i + 1) * p.width / columns,
                              (j + 1) * p.height / rows);
            };
            const glm::vec4 d = glm::abs(block(window) - block(partOne));
            EXPECT_LT(std::max({d.r, d.g, d.b}), 0.02f) << "block " << i << ", " << j;
        }

    // part 1 on its own under the override: its picture, clamped to [0, 1], and nothing in the window.
    mark(0);
    renderTargetOverride = 18;
    laserBallsScene.render(fbos, rtTextures, assetTextures);
    renderTargetOverride = 0;
    const Picture preRendered = show.target(18);
    EXPECT_TRUE(show.glErrors().empty());
    EXPECT_EQ(show.window().pixelsUnlike(marker), 0);
    EXPECT_GT(preRendered.pixelsUnlike(preRendered.at(0, 0)), preRendered.width * preRendered.height / 2);
    for (const glm::vec4& pixel : preRendered.pixels) {
        ASSERT_GE(std::min({pixel.r, pixel.g, pixel.b}), 0.0f);
        ASSERT_LE(std::max({pixel.r, pixel.g, pixel.b}), 1.0f);
    }
}
