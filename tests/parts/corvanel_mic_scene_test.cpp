// part 10: the heads' pulse; the set-up; whole frames for a table of track settings; the text
// cube or sign that mic:mic_text_mesh chooses, with the text picture a track chooses, its clear
// parts showing the scene; the stripes and the banded transition by postprocess:crossfade; and the
// transition and stripes programs alone.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "render/model.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "scenes/corvanel_mic_scene.h"
#include "sync/sync_tracks.h"
#include "tests/support/effect_pass.h"
#include "tests/support/gl_pieces.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/marker_program.h"
#include "tests/support/rgba_picture.h"
#include "tests/support/scene_checks.h"
#include "tests/support/scene_harness.h"

namespace {
const char* const folder = "mic";
constexpr int part = 10;
constexpr float musicSeconds = 45.0f;
constexpr float partSeconds = 1.0f;
const float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float firstText = 68.0f;   // "CHECK"
constexpr float secondText = 69.0f;  // "ONE TWO"

// The stand-in show's view of the ring, one light, no text cube, no cross-fade.
void setTracks() {
    SyncValues = SyncValueRecord{};
    SyncValues.cam_z = -10.5f;
    SyncValues.global_fov = 45.0f;
    SyncValues.pl1_pos_x = 2.0f;
    SyncValues.pl1_pos_y = 2.0f;
    SyncValues.pl1_pos_z = 2.0f;
    SyncValues.pl1_state = 1.0f;
    SyncValues.greets_stripes_count = 12.0f;
}

// Both text tracks alike: the text mesh track alone decides what is drawn.
void setTextTracks(float mesh, float texture) {
    setTracks();
    SyncValues.mic_text_mesh = mesh;
    SyncValues.mic_texture_1 = SyncValues.mic_texture_2 = texture;
    SyncValues.mic_text_1_scale = SyncValues.mic_text_2_scale = 3.0f;
}

Picture windowAfterFrame(SceneHarness& show, const std::string& name) {
    show.renderPart(part, musicSeconds, partSeconds);
    EXPECT_TRUE(show.glErrors().empty()) << name;
    Picture window = show.window();
    EXPECT_TRUE(window.allFinite()) << name;
    show.screenshot(window, folder, name);
    return window;
}

bool unlike(glm::vec4 a, glm::vec4 b, float tolerance) {
    return glm::any(glm::greaterThan(glm::abs(glm::vec3(a) - glm::vec3(b)), glm::vec3(tolerance)));
}

// The rows and columns where a picture differs from another in more than a few pixels.
struct Extent {
    int x0, y0, x1, y1;
    float aspect() const { return float(x1 - x0) / float(std::max(1, y1 - y0)); }
};

Extent differingExtent(const Picture& picture, const Picture& base) {
    std::vector<int> columns(picture.width), rows(picture.height);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (unlike(picture.at(x, y), base.at(x, y), 0.1f)) ++columns[x], ++rows[y];
    const auto firstAndLast = [](const std::vector<int>& counts, int& first, int& last) {
        const auto many = [](int count) { return count > 3; };
        first = static_cast<int>(std::find_if(counts.begin(), counts.end(), many) - counts.begin());
        last = static_cast<int>(counts.rend() - std::find_if(counts.rbegin(), counts.rend(), many));
    };
    Extent extent{};
    firstAndLast(columns, extent.x0, extent.x1);
    firstAndLast(rows, extent.y0, extent.y1);
    return extent;
}

int pixelsUnlikeWithin(const Picture& picture, const Picture& base, const Extent& extent, float tolerance) {
    int count = 0;
    for (int y = extent.y0; y < extent.y1; ++y)
        for (int x = extent.x0; x < extent.x1; ++x) count += unlike(picture.at(x, y), base.at(x, y), tolerance);
    return count;
}
}  // namespace

// Each head swings between 1 and 2.32 eight radians a second; head 0 is 1.66 at part time 0, and
// neighbours swing nearly in opposite phase.
TEST(MicScene, HeadsPulseNeighboursNearlyOpposite) {
    EXPECT_FLOAT_EQ(CorvanelMicScene::headScales(0.0f)[0], 1.66f);
    const float evenHigh = 3.14159265f / 16.0f;  // sin(8 t) = 1
    const auto scales = CorvanelMicScene::headScales(evenHigh);
    for (int i = 0; i < microphoneCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(scales[i], i % 2 ? 1.0f : 2.32f, 0.03f);
        for (float t : {0.0f, 0.3f, 1.7f, 12.5f}) {
            EXPECT_GE(CorvanelMicScene::headScales(t)[i], 1.0f);
            EXPECT_LE(CorvanelMicScene::headScales(t)[i], 2.32f + 1e-5f);
        }
    }
    EXPECT_GT(CorvanelMicScene::headScales(0.0f)[7], CorvanelMicScene::headScales(0.0f)[1]) << "phase drifts";
}

// Set-up as part 10 places it, then frames for a table of track settings: each draws without a GL
// error to a finite picture that is not one flat colour and leaves the depth function GL_LESS and
// culling off. Neither camera is placed: "u_camera_pos" stays (0, 0, 0).
TEST(MicScene, SetsUpAndDrawsEveryTrackSetting) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    CorvanelMicScene& scene = micScene;
    EXPECT_TRUE(scene.applyBloom && scene.applyFxaa && scene.applyDof);
    EXPECT_EQ(scene.quatCamera.position, glm::vec3(0.0f));
    EXPECT_EQ(scene.object1Rotation, glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(scene.dirLightDirection, glm::vec3(-0.482f, -3.855f, -2.41f));
    EXPECT_NE(scene.micModel, nullptr);
    ASSERT_NE(scene.micCubeModel, nullptr);
    EXPECT_NE(scene.micCubeModel->getMeshByName("TextCubeMesh"), nullptr);
    EXPECT_NE(scene.micCubeModel->getMeshByName("TextCubeMesh0"), nullptr);
    expectLinkedInCreationOrder({scene.defaultShader, scene.textCubeShader, scene.passThroughShader, scene.dofShader,
                                 scene.backgroundShader, scene.quadShader, scene.microphoneShader,
                                 scene.billboardShader, scene.stripesShader, scene.transitionShader});

    struct Case {
        const char* name;
        void (*tracks)();
    };
    const Case cases[] = {
        {"tracks_at_0", [] { SyncValues = SyncValueRecord{}; }},
        {"ring", [] { setTracks(); }},
        {"turned_ring_and_cube", [] {
             setTextTracks(1.0f, firstText);
             SyncValues.mic_rotation_x = 30.0f;
             SyncValues.mic_rotation_z = 20.0f;
             SyncValues.mic_text_1_rotation = 35.0f;
         }},
        {"sign_half_faded", [] { setTextTracks(2.0f, 73.0f); SyncValues.crossfade = 0.5f; }},
        {"stripes", [] { setTracks(); SyncValues.crossfade = 1.0f; SyncValues.greets_stripes_count = 40.0f; }},
        {"camera_turns_unused", [] { setTracks(); SyncValues.cam_rx = 40.0f; SyncValues.cam_ry = 70.0f; }},
        {"out_of_range", [] {
             setTracks();
             SyncValues.mic_text_mesh = 1.0f;
             SyncValues.mic_texture_1 = 1e30f;
             SyncValues.crossfade = notANumber;
             SyncValues.greets_stripes_count = 1e30f;
             SyncValues.global_fov = 180.0f;
         }},
        {"not_numbers", [] {
             setTextTracks(notANumber, notANumber);
             SyncValues.mic_rotation_y = notANumber;
             SyncValues.greets_stripes_count = notANumber;
             SyncValues.crossfade = -3.0f;
         }},
        {"angles_not_numbers", [] {
             setTextTracks(1.0f, firstText);
             SyncValues.mic_text_1_rotation = notANumber;
             SyncValues.mic_text_1_scale = notANumber;
             SyncValues.mic_rotation_x = notANumber;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.tracks();
        const Picture window = windowAfterFrame(show, c.name);
        EXPECT_GT(window.pixelsUnlike(window.mean(), 0.1f), window.width * window.height / 10);
        EXPECT_EQ(glInteger(GL_DEPTH_FUNC), GL_LESS);
        EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    }
    EXPECT_EQ(scene.quatCamera.position, glm::vec3(0.0f));

    expectStandinFrames(show, part, {0.2, 0.6, 0.9}, folder);
}

// mic:mic_text_mesh truncated: 1 draws "TextCubeMesh" (the stand-in's cube, square on screen), 2
// "TextCubeMesh0" (its wide sign); 0, 3 and values beyond draw nothing, and so does a text
// picture index outside the asset list. The picture index picks the text; where the text is
// clear, the scene shows through.
TEST(MicScene, TextMeshTrackDrawsTheCubeOrTheSignWithTheChosenText) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();

    setTextTracks(0.0f, firstText);
    const Picture none = windowAfterFrame(show, "text_mesh_0");
    struct Nothing {
        const char* name;
        float mesh;
        float texture;
    };
    for (const Nothing& c : {Nothing{"text_mesh_3", 3.0f, firstText}, {"text_mesh_2_99", 2.99f, 200.0f},
                             {"text_mesh_minus_1", -1.0f, firstText}, {"text_mesh_nan", notANumber, firstText},
                             {"text_mesh_huge", 1e30f, firstText}, {"text_200", 1.0f, 200.0f},
                             {"text_77", 1.0f, 77.0f}, {"text_minus_1", 1.0f, -1.0f}, {"text_nan", 1.0f, notANumber}}) {
        SCOPED_TRACE(c.name);
        setTextTracks(c.mesh, c.texture);
        EXPECT_EQ(windowAfterFrame(show, c.name).pixelsUnlike(none, 0.0f), 0);
    }

    setTextTracks(1.9f, firstText);
    const Picture cube = windowAfterFrame(show, "text_mesh_1_9");
    setTextTracks(2.0f, firstText);
    const Picture sign = windowAfterFrame(show, "text_mesh_2");
    const Extent cubeExtent = differingExtent(cube, none);
    const Extent signExtent = differingExtent(sign, none);
    EXPECT_NEAR(cubeExtent.aspect(), 1.0f, 0.2f);
    EXPECT_NEAR(signExtent.aspect(), 2.4f, 0.3f);
    EXPECT_NEAR(cubeExtent.x0 + cubeExtent.x1, cube.width, 12) << "at the middle";

    // Letters and border cover part of the face; through the rest the scene shows unchanged.
    const int facePixels = (cubeExtent.x1 - cubeExtent.x0) * (cubeExtent.y1 - cubeExtent.y0);
    const int covered = pixelsUnlikeWithin(cube, none, cubeExtent, 0.1f);
    EXPECT_GT(covered, facePixels / 10);
    EXPECT_LT(covered, facePixels * 3 / 4);

    // Another text picture, also one that this part does not bind itself; 23.9 is 23.
    setTextTracks(1.0f, secondText);
    EXPECT_GT(pixelsUnlikeWithin(windowAfterFrame(show, "text_69"), cube, cubeExtent, 0.1f), facePixels / 20);
    setTextTracks(1.0f, 23.0f);
    const Picture card23 = windowAfterFrame(show, "text_23");
    setTextTracks(1.0f, 24.0f);
    EXPECT_GT(pixelsUnlikeWithin(windowAfterFrame(show, "text_24"), card23, cubeExtent, 0.1f), facePixels / 50);
    setTextTracks(1.0f, 23.9f);
    EXPECT_EQ(windowAfterFrame(show, "text_23_9").pixelsUnlike(card23, 0.0f), 0);

    // The second mesh takes the second text tracks only.
    setTextTracks(2.0f, firstText);
    SyncValues.mic_texture_1 = secondText;
    SyncValues.mic_text_1_rotation = 40.0f;
    SyncValues.mic_text_1_scale = 1.0f;
    EXPECT_EQ(windowAfterFrame(show, "text_mesh_2_first_tracks_moved").pixelsUnlike(sign, 0.0f), 0);
}

// The stripes pass and the transition run whatever the cross-fade: at 0 (or NaN) the window shows
// the part (the stripes only in render target 3), at 1 the stripes. The cross-fade is used as it
// is (mended fault: it was held within [0, 1]): beyond 1, or below 0, the mix runs past the two
// pictures. Marker programs stand in for the stripes and for the transition in turn.
TEST(MicScene, CrossfadeSlidesThePartIntoTheStripes) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    TempDir dir;
    setTracks();
    const Picture part10 = windowAfterFrame(show, "crossfade_0");
    {
        MarkerProgram stripes(&micScene.stripesShader, dir);
        for (float crossfade : {0.0f, notANumber}) {
            SCOPED_TRACE(crossfade);
            SyncValues.crossfade = crossfade;
            EXPECT_EQ(windowAfterFrame(show, "stripes_marked_crossfade_0").pixelsUnlike(part10, 0.0f), 0);
            EXPECT_EQ(show.target(3).pixelsUnlike(markerColour, 0.01f), 0) << "the stripes pass ran";
        }
        SyncValues.crossfade = 1.0f;
        const Picture stripesShown = windowAfterFrame(show, "stripes_marked_crossfade_1");
        EXPECT_TRUE(markerReachedWindow(stripesShown));
        for (float crossfade : {-2.0f, 8.0f}) {
            SCOPED_TRACE(crossfade);
            SyncValues.crossfade = crossfade;
            const Picture beyond = windowAfterFrame(show, "stripes_marked_crossfade_beyond");
            EXPECT_GT(beyond.pixelsUnlike(part10), beyond.width * beyond.height / 4);
            EXPECT_GT(beyond.pixelsUnlike(stripesShown), beyond.width * beyond.height / 4);
        }
        SyncValues.crossfade = 0.5f;
        const Picture half = windowAfterFrame(show, "stripes_marked_crossfade_half");
        EXPECT_FALSE(markerReachedWindow(half));
        EXPECT_GT(half.pixelsUnlike(part10), half.width * half.height / 4);
    }
    MarkerProgram transition(&micScene.transitionShader, dir);
    SyncValues.crossfade = 0.0f;
    EXPECT_TRUE(markerReachedWindow(windowAfterFrame(show, "transition_marked_crossfade_0")));
}
