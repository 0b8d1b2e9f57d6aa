// part 5: the speakers and the meters move with the part time, the tracks show and hide the
// wireframe object, the TV picture, the lyrics strip and the TV frame; the meter levels become
// lit steps; the TV and lyrics programs alone over small fixtures.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "render/model_registry.h"
#include "render/postprocess/post_pass.h"
#include "render/postprocess/post_process_shaders.h"
#include "render/render_targets.h"
#include "render/screen_quad.h"
#include "render/texture_units.h"
#include "scenes/corvanel_spkr_scene.h"
#include "sync/sync_tracks.h"
#include "tests/support/marker_program.h"
#include "tests/support/output_capture.h"
#include "tests/support/post_processing_fixture.h"
#include "tests/support/scene_depth.h"
#include "tests/support/scene_harness.h"

namespace {
const char* const folder = "speakers";
const float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float partFiveMusicTime = 30.0f;

// Fixed tracks: the stand-in show's eye before the speakers and meters, two lights on them, the
// wireframe half clear, the lyrics strip whole at the middle of its sheet, no TV picture.
void setTracks() {
    SyncValues = SyncValueRecord{};
    SyncValues.cam_x = 0.745f;
    SyncValues.cam_y = -0.19f;
    SyncValues.cam_z = -4.207f;
    SyncValues.cam_ry = 180.0f;
    SyncValues.global_fov = 45.0f;
    SyncValues.focal_depth = 3.0;
    SyncValues.focal_length = 4.0;
    SyncValues.focal_stop = 2.0;
    SyncValues.pl1_pos_x = 1.5f;
    SyncValues.pl1_pos_y = 1.8f;
    SyncValues.pl1_pos_z = -3.0f;
    SyncValues.pl1_state = 1.0f;
    SyncValues.pl2_pos_x = -2.0f;
    SyncValues.pl2_pos_y = 0.5f;
    SyncValues.pl2_pos_z = -2.5f;
    SyncValues.pl2_state = 1.0f;
    SyncValues.skull_wf_alpha = 0.5f;
    SyncValues.spkr_text_zoom = -2.2f;
    SyncValues.spkr_text_alpha = 1.0f;
    SyncValues.spkr_text_clip = 1.0f;
    SyncValues.spkr_text_offset = 0.35f;
}

// One frame at the part time; its scene picture (before the composite) and its depth.
struct SceneFrame {
    Picture colour;
    std::vector<float> depth;
};

SceneFrame renderAt(SceneHarness& show, float partSeconds, const std::string& name) {
    show.renderPart(5, partFiveMusicTime, partSeconds);
    EXPECT_TRUE(show.glErrors().empty()) << name;
    SceneFrame frame{readTexture(sceneColorTexture), readSceneDepth()};
    EXPECT_TRUE(frame.colour.allFinite()) << name;
    show.screenshot(frame.colour, folder, name);
    return frame;
}

Picture windowAfter(SceneHarness& show, const std::string& name) {
    show.renderPart(5, partFiveMusicTime, 0.25f);
    EXPECT_TRUE(show.glErrors().empty()) << name;
    Picture window = show.window();
    EXPECT_TRUE(window.allFinite()) << name;
    show.screenshot(window, folder, name);
    return window;
}

float brightness(glm::vec4 colour) { return colour.r + colour.g + colour.b; }

std::vector<double> segmentsOf(double level, double scale = 1.0, int offset = 0) {
    std::vector<double> segments{1, 2, 3};  // replaced, whatever was there
    CorvanelSpkrScene::computeVuSegments(level, scale, segments, offset);
    return segments;
}
}  // namespace

TEST(SpeakerScene, LevelsBecomeLitStepsHeldWithinTheMeter) {
    struct Case {
        const char* name;
        double level;
        double scale;
        int offset;
        std::vector<double> segments;
    };
    const double huge = 1e30;
    const Case cases[] = {
        {"empty", 0.0, 1.0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"full", 64.0, 1.0, 0, {8, 8, 8, 8, 8, 8, 8, 8}},
        {"just below full", 63.5, 1.0, 0, {8, 8, 8, 8, 8, 8, 8, 7}},
        {"a segment and a half", 12.7, 1.0, 0, {8, 4, 0, 0, 0, 0, 0, 0}},
        {"negative", -5.0, 1.0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), 1.0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"huge", huge, 1.0, 0, {8, 8, 8, 8, 8, 8, 8, 8}},
        {"huge below 0", -huge, 1.0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"scaled and offset", 10.0, 2.0, 3, {8, 8, 7, 0, 0, 0, 0, 0}},
        {"offset below 0", 4.0, 1.0, -9, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(segmentsOf(c.level, c.scale, c.offset), c.segments);
    }
}

// The cones swing 36 times a second while the bodies and meters stand; the meters light by
// their levels; the turning object turns.
TEST(SpeakerScene, ConesSwingAndMetersLightWithThePartTime) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    setTracks();

    // p = 0.02 sin(72 pi t): 0 at t = 0 and 2/144, 0.02 at 1/144. Every pixel whose depth
    // changes shows a speaker in one of the frames: the meters and the bodies stand.
    const SceneFrame still = renderAt(show, 0.0f, "time_0");
    const SceneFrame swung = renderAt(show, 1.0f / 144.0f, "time_1_144");
    const SceneFrame back = renderAt(show, 2.0f / 144.0f, "time_2_144");
    Model* const speakers = spkrScene.speakerModel;
    spkrScene.speakerModel = nullptr;
    const SceneFrame metersAlone = renderAt(show, 0.0f, "time_0_meters_alone");
    spkrScene.speakerModel = speakers;
    int moved = 0, covered = 0;
    for (std::size_t i = 0; i < still.depth.size(); ++i) {
        covered += still.depth[i] < 1.0f;
        if (still.depth[i] == swung.depth[i]) continue;
        ++moved;
        ASSERT_TRUE(still.depth[i] != metersAlone.depth[i] || swung.depth[i] != metersAlone.depth[i]) << i;
    }
    EXPECT_GT(covered, 20000) << "speakers and meters in view";
    EXPECT_GT(moved, 1000) << "the cones moved";
    EXPECT_LT(moved, covered / 2);
    EXPECT_EQ(still.depth, back.depth) << "the swing returns";

    // Meters 2 and 3 stand at 41.6 at t = 0.4, 1.6 and 2.4 (five segments and a step lit), meter 1
    // at 62.4 (all but the last step), 1.6 and 62.4 again. Where the depth shows a model in all
    // three frames, only meter 1's segments change: brighter when lit.
    const SceneFrame lit = renderAt(show, 0.4f, "time_0_4");
    EXPECT_NEAR(spkrScene.vuLevels[0], 32.0 + 32.0 * std::sin(0.4 * 3.14159265359), 1e-5);
    EXPECT_NEAR(spkrScene.vuLevels[1], 32.0 + 32.0 * std::cos(0.4 * 3.14159265359), 1e-5);
    EXPECT_NEAR(spkrScene.vuLevels[2], spkrScene.vuLevels[1], 1e-5) << "48 half-turns behind";
    EXPECT_EQ(spkrScene.vuSegments[0], (std::vector<double>{8, 8, 8, 8, 8, 8, 8, 6}));
    EXPECT_EQ(spkrScene.vuSegments[1], (std::vector<double>{8, 8, 8, 8, 8, 1, 0, 0}));
    EXPECT_EQ(spkrScene.vuSegments[2], spkrScene.vuSegments[1]);
    const SceneFrame unlit = renderAt(show, 1.6f, "time_1_6");
    EXPECT_EQ(spkrScene.vuSegments[0], (std::vector<double>{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(spkrScene.vuSegments[1], (std::vector<double>{8, 8, 8, 8, 8, 1, 0, 0}));
    const SceneFrame litAgain = renderAt(show, 2.4f, "time_2_4");
    int brighter = 0;
    for (int y = 0; y < lit.colour.height; ++y)
        for (int x = 0; x < lit.colour.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * lit.colour.width + x;
            if (lit.depth[i] >= 1.0f || lit.depth[i] != unlit.depth[i] || lit.depth[i] != litAgain.depth[i]) continue;
            ASSERT_EQ(lit.colour.at(x, y), litAgain.colour.at(x, y)) << x << ", " << y;
            const float gain = brightness(lit.colour.at(x, y)) - brightness(unlit.colour.at(x, y));
            ASSERT_GE(gain, -1e-3f) << x << ", " << y;
            brighter += gain > 0.05f;
        }
    EXPECT_GT(brighter, 1000) << "meter 1's segments glow";

    // The wireframe object in render target 2 turns with the part time.
    show.renderPart(5, partFiveMusicTime, 0.0f);
    const Picture objectAtStart = show.target(2);
    show.renderPart(5, partFiveMusicTime, 0.5f);
    EXPECT_GT(show.target(2).pixelsUnlike(objectAtStart), 2000);

    // camera:global_fov widens the turning object's view only: the speakers and meters keep 45
    // degrees.
    SyncValues.global_fov = 70.0f;
    const SceneFrame wide = renderAt(show, 0.0f, "time_0_fov_70");
    EXPECT_EQ(wide.depth, still.depth);
    EXPECT_GT(show.target(2).pixelsUnlike(objectAtStart), 2000);
}

// Each layer's track shows it or hides it; mix weights are held within [0, 1], NaN counting as 0.
TEST(SpeakerScene, TracksShowAndHideTheLayers) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();

    // The wireframe object, read from render target 2 where it stays for the frame.
    struct Alpha {
        const char* name;
        float alpha;
    };
    std::vector<Picture> objects;
    for (const Alpha& a : {Alpha{"clear", 0.0f}, {"nan", notANumber}, {"solid", 1.0f}, {"beyond", 7.0f}}) {
        setTracks();
        SyncValues.skull_wf_alpha = a.alpha;
        show.renderPart(5, partFiveMusicTime, 0.25f);
        objects.push_back(show.target(2));
        show.screenshot(objects.back(), folder, std::string("object_alpha_") + a.name);
    }
    EXPECT_EQ(objects[0].pixelsUnlike(objects[1], 0.0f), 0) << "NaN counts as 0";
    EXPECT_EQ(objects[2].pixelsUnlike(objects[3], 0.0f), 0) << "held at 1";
    int red = 0, white = 0;
    for (const glm::vec4& p : objects[2].pixels) {
        red += p.r > 0.6f && p.g < 0.1f && p.b < 0.1f;
        white += p.r > 0.9f && p.g > 0.9f && p.b > 0.9f;
    }
    EXPECT_GT(red, 10000) << "a red fill";
    EXPECT_GT(white, 1000) << "white edges";
    EXPECT_GT(objects[2].pixelsUnlike(objects[0]), red) << "alpha 0 hides the object";

    // The lyrics strip: alpha 0 and clip 0 each hide it whole; half the clip shows part of it.
    struct Lyrics {
        const char* name;
        float alpha;
        float clip;
    };
    std::vector<Picture> lyrics;
    for (const Lyrics& l : {Lyrics{"lyrics_shown", 1.0f, 1.0f}, {"lyrics_alpha_0", 0.0f, 1.0f},
                            {"lyrics_clip_0", 1.0f, 0.0f}, {"lyrics_alpha_nan", notANumber, 1.0f},
                            {"lyrics_clip_half", 1.0f, 0.5f}}) {
        setTracks();
        SyncValues.spkr_text_alpha = l.alpha;
        SyncValues.spkr_text_clip = l.clip;
        lyrics.push_back(windowAfter(show, l.name));
    }
    const int strip = lyrics[0].pixelsUnlike(lyrics[1]);
    EXPECT_GT(strip, 2000);
    EXPECT_EQ(lyrics[2].pixelsUnlike(lyrics[1], 0.0f), 0) << "clip 0 hides it";
    EXPECT_EQ(lyrics[3].pixelsUnlike(lyrics[1], 0.0f), 0) << "NaN alpha counts as 0";
    const int half = lyrics[4].pixelsUnlike(lyrics[1]);
    EXPECT_GT(half, strip / 5);
    EXPECT_LT(half, strip * 4 / 5);

    // The TV picture: at cross-fade 1 it replaces the scene, so moving the camera changes
    // nothing; at 0 the scene shows. The lyrics are off so that only the scene could change.
    struct Television {
        const char* name;
        float crossfade;
        bool sceneShows;
    };
    for (const Television& tv : {Television{"tv_0", 0.0f, true}, {"tv_nan", notANumber, true},
                                 {"tv_1", 1.0f, false}, {"tv_beyond", 3.0f, false}}) {
        SCOPED_TRACE(tv.name);
        setTracks();
        SyncValues.spkr_text_alpha = 0.0f;
        SyncValues.crossfade = tv.crossfade;
        const Picture front = windowAfter(show, tv.name);
        SyncValues.cam_x += 0.5f;
        show.renderPart(5, partFiveMusicTime, 0.25f);
        const Picture aside = show.window();
        EXPECT_EQ(front.pixelsUnlike(aside, 0.0f) > 2000, tv.sceneShows);
    }

    // The TV frame is mixed in by spkr:spkr_tv_overlay as it is, also beyond 1 (mended fault: it
    // was held at 1); the last pass before the window, so the mix stays finite.
    std::vector<Picture> framed;
    for (float overlay : {1.0f, 4.0f}) {
        setTracks();
        SyncValues.spkr_tv_overlay = overlay;
        framed.push_back(windowAfter(show, "tv_overlay_" + std::to_string(static_cast<int>(overlay))));
        EXPECT_TRUE(framed.back().allFinite());
    }
    EXPECT_GT(framed[1].pixelsUnlike(framed[0]), 1000);

    // The TV frame's blend pass runs only while spkr:spkr_tv_overlay is above 0.
    TempDir dir;
    MarkerProgram marker(&imageOverlayBlendShader, dir);
    for (float overlay : {0.0f, -1.0f, notANumber, 1e-6f, 0.5f, 4.0f}) {
        SCOPED_TRACE(testing::Message() << "spkr_tv_overlay " << overlay);
        setTracks();
        SyncValues.spkr_tv_overlay = overlay;
        show.renderPart(5, partFiveMusicTime, 0.25f);
        EXPECT_EQ(markerReachedWindow(show.window()), overlay > 0.0f);
    }
}

TEST(SpeakerScene, StandinShowAndMissingModels) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    for (double fraction : {0.1, 0.5, 0.9}) {
        SCOPED_TRACE(testing::Message() << "at " << fraction);
        show.renderStandinShow(5, fraction);
        const Picture window = show.window();
        show.screenshot(window, folder, "standin_" + std::to_string(static_cast<int>(fraction * 100)));
        EXPECT_TRUE(show.glErrors().empty());
        EXPECT_TRUE(window.allFinite());
        EXPECT_GT(window.pixelsUnlike(window.at(window.width / 2, window.height / 2), 0.1f), window.width * window.height / 4);
    }

    // Without the speakers' model and with a meter model that has none of the segments, the
    // frame draws only what is there and reports each missing segment once.
    Model* const speakers = spkrScene.speakerModel;
    Model* const meters = spkrScene.vuSceneModel;
    spkrScene.speakerModel = nullptr;
    spkrScene.vuSceneModel = getModel("pelk");
    setTracks();
    OutputCapture output;
    for (int frame = 0; frame < 2; ++frame) {
        show.renderPart(5, partFiveMusicTime, 0.25f);
        EXPECT_TRUE(show.glErrors().empty());
        const std::vector<float> depth = readSceneDepth();
        EXPECT_TRUE(std::all_of(depth.begin(), depth.end(), [](float d) { return d == 1.0f; }))
            << "nothing of the models is drawn";
    }
    const std::string printed = output.out();
    for (const char* mesh : {"\"UVMesh01_01\"", "\"UVMesh02_05\"", "\"UVMesh03_08\""}) {
        const std::string line = std::string("model pelk has no mesh ") + mesh;
        EXPECT_NE(printed.find(line), std::string::npos) << printed;
        EXPECT_EQ(printed.find(line), printed.rfind(line)) << "reported once";
    }
    spkrScene.speakerModel = speakers;
    spkrScene.vuSceneModel = meters;
}
