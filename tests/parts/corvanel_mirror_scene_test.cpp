// part 12: the texts turn with the music from their base rotations under a fixed projection, lit
// by point light 0 alone; the text image chosen by the overlay track, the cracks and the
// cross-fade into part 13's pre-rendered picture; the dusty background program.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "render/model.h"
#include "render/model_registry.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "scenes/corvanel_mirror_scene.h"
#include "sync/sync_tracks.h"
#include "tests/support/output_capture.h"
#include "tests/support/scene_depth.h"
#include "tests/support/scene_harness.h"

namespace {
const char* const folder = "mirror";
const float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float partTwelveMusicTime = 12.0f;
constexpr float partSeconds = 2.0f;

// Fixed tracks: the eye the frame driver gives the part while it cross-fades, point light 1 (the
// shader's light 0) beside the texts, MirrorText02 half over the picture, no cracks, no cross-fade.
void setTracks() {
    SyncValues = SyncValueRecord{};
    SyncValues.cam_y = 1.0f;
    SyncValues.cam_z = -8.5f;
    SyncValues.cam_rx = 47.0f;
    SyncValues.cam_ry = 45.0f;
    SyncValues.global_fov = 45.0f;
    SyncValues.focal_depth = 7.0;
    SyncValues.focal_length = 4.0;
    SyncValues.focal_stop = 2.0;
    SyncValues.pl1_pos_x = -2.0f;
    SyncValues.pl1_pos_y = 2.0f;
    SyncValues.pl1_pos_z = 2.0f;
    SyncValues.pl1_state = 1.0f;
    SyncValues.mirror_overlay_idx = 16.0f;
    SyncValues.mirror_alpha = 0.6f;
}

// The texts before the composite, at that music time.
Picture sceneAt(SceneHarness& show, float musicSeconds, const std::string& name) {
    show.renderPart(12, musicSeconds, partSeconds);
    EXPECT_TRUE(show.glErrors().empty()) << name;
    Picture scene = readTexture(sceneColorTexture);
    EXPECT_TRUE(scene.allFinite()) << name;
    show.screenshot(scene, folder, name);
    return scene;
}

Picture windowAt(SceneHarness& show, float seconds, const std::string& name) {
    show.renderPart(12, partTwelveMusicTime, seconds);
    EXPECT_TRUE(show.glErrors().empty()) << name;
    Picture window = show.window();
    EXPECT_TRUE(window.allFinite()) << name;
    show.screenshot(window, folder, name);
    return window;
}

// Of 16 x 9 points spread over the picture, those where the window, drawn at its own size from a
// render-size picture, does not show that picture.
int samplesUnlike(const Picture& window, const Picture& picture) {
    int count = 0;
    for (int j = 0; j < 9; ++j)
        for (int i = 0; i < 16; ++i) {
            const float u = (i + 0.5f) / 16.0f, v = (j + 0.5f) / 9.0f;
            const glm::vec4 seen = window.at(int(u * window.width), int(v * window.height));
            const glm::vec4 made = picture.at(int(u * picture.width), int(v * picture.height));
            count += glm::length(glm::vec3(seen) - glm::vec3(made)) > 0.05f;
        }
    return count;
}

int textPixels() {
    int count = 0;
    for (float d : readSceneDepth()) count += d < 1.0f;
    return count;
}
}  // namespace

// Each text turns by music time x its factor x 1.5 degrees about all three axes, whatever the part
// time; 2400 s of music bring every one of them round to its base rotation again.
TEST(MirrorScene, TextsTurnWithTheMusicUnderAFixedProjection) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    setTracks();

    const Picture atBase = sceneAt(show, 0.0f, "music_0");
    const std::vector<float> depthAtBase = readSceneDepth();
    EXPECT_GT(textPixels(), 10000) << "the texts in view";
    ASSERT_EQ(mirrorScene.textSpin.size(), 11u);
    for (const glm::vec3& spin : mirrorScene.textSpin) EXPECT_EQ(spin, glm::vec3(0.0f));
    const Picture roundAgain = sceneAt(show, 2400.0f, "music_2400");
    EXPECT_LT(roundAgain.pixelsUnlike(atBase), 300);
    const Picture turned = sceneAt(show, 1.0f, "music_1");
    EXPECT_GT(turned.pixelsUnlike(atBase), 3000);
    const double factors[] = {12.0, 14.2, 13.1, 11.8, 10.5, 15.5, 11.0, 13.5, 14.0, 16.0, 12.5};
    for (std::size_t i = 0; i < 11; ++i)
        EXPECT_EQ(mirrorScene.textSpin[i], glm::vec3(static_cast<float>(factors[i] * 1.5))) << i;

    // Each text alone (a copy of the model holding that mesh only) stands at its base rotation
    // again after 240 / k seconds of music, when its spin of 1.5 k degrees a second reaches 360:
    // it shows nowhere before the depth all the texts showed at music time 0, and the same depth
    // where no other text stood before it then (at least a third of its points). Under another
    // text's factor it would still be turned. Text07 stands outside the picture.
    Model* const allTexts = mirrorScene.mirrorModel;
    Model alone = *allTexts;
    const std::pair<const char*, float> ownFactors[] = {{"Text01", 12.0f}, {"Text02", 14.2f}, {"Text03", 13.1f},
                                                        {"Text04", 11.8f}, {"Text05", 10.5f}, {"Text06", 15.5f},
                                                        {"Text08", 13.5f}, {"Text09", 14.0f}};
    for (const auto& [mesh, factor] : ownFactors) {
        alone.meshes = {*allTexts->getMeshByName(mesh)};
        mirrorScene.mirrorModel = &alone;
        show.renderPart(12, 240.0f / factor, partSeconds);
        const std::vector<float> depth = readSceneDepth();
        int shown = 0, asAtBase = 0, nearer = 0;
        for (std::size_t p = 0; p < depth.size(); ++p) {
            if (depth[p] >= 1.0f) continue;
            ++shown;
            asAtBase += std::abs(depth[p] - depthAtBase[p]) < 1e-5f;
            nearer += depth[p] < depthAtBase[p] - 1e-5f;
        }
        EXPECT_GT(shown, 1000) << mesh << " in view";
        EXPECT_GT(asAtBase, shown / 3) << mesh;
        EXPECT_LT(nearer, 20) << mesh;
    }
    mirrorScene.mirrorModel = allTexts;

    // camera:global_fov is not read.
    SyncValues.global_fov = 90.0f;
    EXPECT_EQ(sceneAt(show, 1.0f, "music_1_fov_90").pixelsUnlike(turned, 0.0f), 0);
    SyncValues.global_fov = 45.0f;
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE)) << "culling stays on after the part";

    // Only the directional light and point light 0 light the texts.
    struct Lights {
        const char* name;
        float firstState;
        float otherStates;
        bool likeLit;
    };
    for (const Lights& l : {Lights{"others_on", 1.0f, 1.0f, true}, {"first_off", 0.0f, 0.0f, false}}) {
        SCOPED_TRACE(l.name);
        SyncValues.pl1_state = l.firstState;
        SyncValues.pl2_state = SyncValues.pl3_state = SyncValues.pl4_state = l.otherStates;
        SyncValues.pl2_pos_z = SyncValues.pl3_pos_z = SyncValues.pl4_pos_z = 1.0f;
        const Picture lit = sceneAt(show, 1.0f, std::string("music_1_") + l.name);
        EXPECT_EQ(lit.pixelsUnlike(turned, 0.0f) == 0, l.likeLit);
    }

    // A model without the texts draws nothing and names each missing text once; no model at all
    // draws nothing either.
    setTracks();
    Model* const texts = mirrorScene.mirrorModel;
    OutputCapture output;
    mirrorScene.mirrorModel = getModel("pelk");
    for (int frame = 0; frame < 2; ++frame) {
        sceneAt(show, 1.0f, "without_texts");
        EXPECT_EQ(textPixels(), 0);
    }
    mirrorScene.mirrorModel = nullptr;
    sceneAt(show, 1.0f, "without_model");
    EXPECT_EQ(textPixels(), 0);
    mirrorScene.mirrorModel = texts;
    const std::string printed = output.out();
    for (const char* mesh : {"\"Text01\"", "\"Text05\"", "\"Text09\""}) {
        const std::string line = std::string("model pelk has no mesh ") + mesh;
        EXPECT_NE(printed.find(line), std::string::npos) << printed;
        EXPECT_EQ(printed.find(line), printed.rfind(line)) << "reported once";
    }
}

// mirror:mirror_overlay_idx chooses the text image by truncation; an index outside the asset list
// blends nothing. The mix is held within [0, 1], NaN counting as 0, and so are the cracks.
TEST(MirrorScene, TracksChooseTheTextImageTheCracksAndTheCrossfade) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    struct Overlay {
        const char* name;
        float index;
        float alpha;
        float cracks;
    };
    const Overlay overlays[] = {
        {"index_16", 16.0f, 0.6f, 0.0f},         {"index_16_9", 16.9f, 0.6f, 0.0f}, {"index_17", 17.0f, 0.6f, 0.0f},
        {"alpha_0", 16.0f, 0.0f, 0.0f},          {"index_500", 500.0f, 0.6f, 0.0f}, {"index_minus_5", -5.0f, 0.6f, 0.0f},
        {"index_nan", notANumber, 0.6f, 0.0f},   {"index_huge", 1e30f, 0.6f, 0.0f}, {"alpha_nan", 16.0f, notANumber, 0.0f},
        {"alpha_1", 16.0f, 1.0f, 0.0f},          {"alpha_5", 16.0f, 5.0f, 0.0f},    {"cracks_1", 16.0f, 0.6f, 1.0f},
        {"cracks_nan", 16.0f, 0.6f, notANumber},
    };
    std::vector<Picture> windows;
    for (const Overlay& o : overlays) {
        setTracks();
        SyncValues.mirror_overlay_idx = o.index;
        SyncValues.mirror_alpha = o.alpha;
        SyncValues.cracks = o.cracks;
        windows.push_back(windowAt(show, partSeconds, o.name));
    }
    // A pass that mixes nothing in still resamples the picture: equal but for rounding, which FXAA
    // may lift over a few sharp edges.
    const auto same = [&](int a, int b) { return windows[a].pixelsUnlike(windows[b]) < 100; };
    EXPECT_TRUE(same(1, 0)) << "16.9 blends asset 16";
    EXPECT_GT(windows[2].pixelsUnlike(windows[0]), 5000) << "17 another image";
    EXPECT_GT(windows[0].pixelsUnlike(windows[3]), 5000) << "the image shows";
    for (int outside : {4, 5, 6, 7}) EXPECT_TRUE(same(outside, 3)) << overlays[outside].name << " blends nothing";
    EXPECT_TRUE(same(8, 3)) << "NaN mixes nothing";
    EXPECT_TRUE(same(10, 9)) << "held at 1";
    EXPECT_GT(windows[11].pixelsUnlike(windows[0]), 20000) << "shattered glass";
    EXPECT_TRUE(same(12, 0)) << "NaN cracks nothing";

    // After 5 s of part time the frame driver pre-renders part 13 into render target 18; at
    // cross-fade 1 the window shows that picture whatever part 12 draws.
    setTracks();
    SyncValues.crossfade = 1.0f;
    const Picture faded = windowAt(show, 6.0f, "crossfade_1");
    const Picture danceRoom = show.target(18);
    EXPECT_LT(blocksUnlike(faded, danceRoom), 5) << "part 13's picture";
    SyncValues.mirror_overlay_idx = 17.0f;
    SyncValues.cracks = 1.0f;
    // mix(own, other, 1) may round the other picture's half floats by a last bit, which now and
    // then tips an 8-bit step of the window.
    EXPECT_EQ(windowAt(show, 6.5f, "crossfade_1_later").pixelsUnlike(faded, 1.5f / 255.0f), 0);
    SyncValues.crossfade = 0.5f;
    const Picture half = windowAt(show, 6.0f, "crossfade_half");
    EXPECT_GT(half.pixelsUnlike(faded), half.width * half.height / 2);
    SyncValues.crossfade = 0.0f;
    EXPECT_GT(samplesUnlike(windowAt(show, 6.0f, "crossfade_0"), danceRoom), 100) << "part 12's own picture";
}

// The background: a gradient brightening from 0.8 x (0.7, 0.75, 0.9) at the middle, darkened only
// by the drifting dust. Read from the scene picture with the texts left out, as the background
// quad lays it down. Then the stand-in show's frames.
TEST(MirrorScene, BackgroundDustDriftsOverTheGradientAndStandinShow) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    setTracks();
    Model* const texts = mirrorScene.mirrorModel;
    mirrorScene.mirrorModel = nullptr;
    std::vector<Picture> backgrounds;
    for (float seconds : {0.0f, 2.0f, 2.5f}) {
        show.renderPart(12, partTwelveMusicTime, seconds);
        backgrounds.push_back(readTexture(sceneColorTexture));
        show.screenshot(backgrounds.back(), folder, "background_" + std::to_string(static_cast<int>(seconds * 10)));
    }
    mirrorScene.mirrorModel = texts;
    EXPECT_TRUE(show.glErrors().empty());

    const glm::vec3 middle = 0.8f * glm::vec3(0.7f, 0.75f, 0.9f);
    for (const Picture& background : backgrounds) {
        const int w = background.width, h = background.height;
        int dusty = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const glm::vec2 fromMiddle(x + 0.5f - w / 2.0f, y + 0.5f - h / 2.0f);
                const float d = glm::length(fromMiddle) * 0.0006123f;
                const glm::vec3 gradient = glm::mix(middle, glm::vec3(1.0f), d * d);
                const glm::vec3 p(background.at(x, y));
                ASSERT_TRUE(glm::all(glm::lessThanEqual(p, gradient + 2e-3f))) << x << ", " << y;
                dusty += p.r < gradient.r - 0.05f;
            }
        EXPECT_GT(dusty, w * h / 50) << "dust";
        EXPECT_LT(dusty, w * h / 2);
    }
    EXPECT_GT(backgrounds[2].pixelsUnlike(backgrounds[1], 0.05f), 1000) << "the dust drifts";

    for (double fraction : {0.1, 0.5, 0.9}) {
        SCOPED_TRACE(testing::Message() << "at " << fraction);
        show.renderStandinShow(12, fraction);
        const Picture window = show.window();
        show.screenshot(window, folder, "standin_" + std::to_string(static_cast<int>(fraction * 100)));
        EXPECT_TRUE(show.glErrors().empty());
        EXPECT_TRUE(window.allFinite());
        EXPECT_GT(window.pixelsUnlike(window.mean(), 0.1f), window.width * window.height / 4);
    }
}
