/*
 * Drives renderFrame with eighteen recording scenes over a small GL context and checks, from the
 * render calls each frame records, which part draws, into which target, and with which bloom,
 * camera and time values. Each frame() call sets the active part, part time and crossfade, clears
 * the record and renders. The tests cover parts outside the show falling back to part zero, the
 * pre-render of another part into target 18, part 14's one-time precalculation, and the blink
 * grid's lighting and fading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "runtime/frame_driver.h"
#include "render/blink_grid.h"
#include "audio/music.h"
#include "sync/part_selection.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "runtime/scene_list.h"
#include "tests/support/gl_test_context.h"

namespace {
// One snapshot of the globals a scene's render sees: the part it stands for, the render target
// override, both clocks, the bloom and camera settings, and the bloom and grain switches.
struct RenderCall {
    int part;
    int target;
    float musicTime, partTime;
    int bloomType;
    float bloomMix, brightFactor;
    glm::vec3 cameraOffset, cameraRotation;
    bool applyBloom;
    float grain;
};

// Shared by all scenes and cleared before each frame, so its order is the order in which
// renderFrame called the scenes.
std::vector<RenderCall> calls;

class RecordingScene : public BaseDemoScreen {
public:
    explicit RecordingScene(int part) : part(part) {}
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint>) override {
        // Every render must receive 19 framebuffers and 21 render-target textures.
        EXPECT_EQ(fbos.size(), 19u);
        EXPECT_EQ(rtTextures.size(), 21u);
        calls.push_back({part, renderTargetOverride, musicTime, partTime, RenderParams.u_bloom_type,
                         RenderParams.u_bloom_mix, RenderParams.u_bloom_bright_factor, RenderParams.cameraOffset,
                         RenderParams.cameraRotation, RenderParams.apply_bloom, RenderParams.u_grain});
    }
    int part;
};

class FrameDriver : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ready()) << gl.error();
        RenderParams.renderWidth = RenderParams.renderHeight = 16;
        createRenderTargets(16, 16);
        // Eighteen parts, indices 0 to 17, so 18 is the first index outside the show.
        for (int i = 0; i < 18; ++i) {
            scenes[i] = std::make_unique<RecordingScene>(i);
            demoParts.push_back(scenes[i].get());
        }
        calls.clear();
        // The sync record is reset before the values below are set, so only bloom type, mix,
        // brightness, cam_x and cam_rx are non-zero; cam_x of 4 appears as a camera offset of (4,
        // 0, 0).
        SyncValues = SyncValueRecord{};
        SyncValues.bloom_type = 3;
        SyncValues.bloom_mp_mix = 0.2;
        SyncValues.bloom_mp_bright = 0.9;
        SyncValues.cam_x = 4.0f;
        SyncValues.cam_rx = 30.0f;
        musicTime = 12.0f;
        partTime = 0.0f;
    }
    // demoParts, fbos and rtTextures are globals, emptied so that the next test's SetUp starts
    // from empty lists.
    void TearDown() override {
        demoParts.clear();
        fbos.clear();
        rtTextures.clear();
    }
    void frame(int part, float crossfade, float time) {
        activePart = part;
        partTime = time;
        SyncValues.crossfade = crossfade;
        calls.clear();
        renderFrame();
    }

    GlTestContext gl;
    std::array<std::unique_ptr<RecordingScene>, 18> scenes;
};
}  // namespace

TEST_F(FrameDriver, APartOutsideTheShowDrawsPartZero) {
    // 18, 255 and -1 fall back to part 0; 7 is in range and draws itself. With no crossfade, each
    // draws once, into target 0.
    for (int part : {18, 255, -1, 7}) {
        frame(part, 0.0f, 1.0f);
        ASSERT_EQ(calls.size(), 1u) << part;
        EXPECT_EQ(calls[0].part, part == 7 ? 7 : 0);
        EXPECT_EQ(calls[0].target, 0);
    }
}

TEST_F(FrameDriver, CopiesTheSceneSwitchesAndTheTrackValues) {
    scenes[3]->applyBloom = true;
    scenes[3]->grainAmount = 0.5;
    frame(3, 0.0f, 1.0f);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].applyBloom);
    EXPECT_FLOAT_EQ(calls[0].grain, 0.5f);
    EXPECT_EQ(calls[0].bloomType, 3);
    EXPECT_EQ(calls[0].cameraOffset, glm::vec3(4.0f, 0.0f, 0.0f));
}

// A crossfade of 0 draws only part 0. Any positive amount, here 0.01, first renders part 1 into
// target 18 with bloom type 0, mix 0.5 and brightness 0.75, then renders part 0 into target 0 with
// the track's bloom values.
TEST_F(FrameDriver, PartZeroCrossFadesWithPartOneDrawnFirstWithFixedBloom) {
    frame(0, 0.0f, 1.0f);
    ASSERT_EQ(calls.size(), 1u);

    frame(0, 0.01f, 1.0f);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].part, 1);
    EXPECT_EQ(calls[0].target, 18);
    EXPECT_EQ(calls[0].bloomType, 0);
    EXPECT_FLOAT_EQ(calls[0].bloomMix, 0.5f);
    EXPECT_FLOAT_EQ(calls[0].brightFactor, 0.75f);
    EXPECT_FLOAT_EQ(calls[0].musicTime, 12.0f);
    EXPECT_EQ(calls[1].part, 0);
    EXPECT_EQ(calls[1].target, 0);
    EXPECT_EQ(calls[1].bloomType, 3);
    EXPECT_FLOAT_EQ(calls[1].bloomMix, 0.2f);
    EXPECT_FLOAT_EQ(calls[1].brightFactor, 0.9f);
}

// At exactly 5 seconds part 12 does not yet blend, and after 5 seconds a crossfade of 0 still
// draws one part.
TEST_F(FrameDriver, PartTwelveBlendsWithTheDancerRoomAfterFiveSeconds) {
    frame(12, 0.5f, 5.0f);
    ASSERT_EQ(calls.size(), 1u) << "exactly 5 s is not past 5 s";
    EXPECT_EQ(calls[0].cameraOffset, glm::vec3(4.0f, 0.0f, 0.0f));

    frame(12, 0.0f, 6.0f);
    ASSERT_EQ(calls.size(), 1u) << "no cross-fade, no pre-render";

    frame(12, 0.5f, 6.0f);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].part, 13);
    EXPECT_EQ(calls[0].target, 18);
    // Part 13 renders with both clocks at zero and its own fixed camera. Part 12 keeps the real
    // clocks but also gets a fixed camera in place of the track's (4, 0, 0).
    EXPECT_EQ(calls[0].musicTime, 0.0f);
    EXPECT_EQ(calls[0].partTime, 0.0f);
    EXPECT_EQ(calls[0].cameraOffset, glm::vec3(0.0f, -0.5f, -2.65f));
    EXPECT_EQ(calls[0].cameraRotation, glm::vec3(9.0f, 0.0f, 0.0f));
    EXPECT_EQ(calls[1].part, 12);
    EXPECT_EQ(calls[1].target, 0);
    EXPECT_FLOAT_EQ(calls[1].musicTime, 12.0f);
    EXPECT_FLOAT_EQ(calls[1].partTime, 6.0f);
    EXPECT_EQ(calls[1].cameraOffset, glm::vec3(0.0f, 1.0f, -8.5f));
    EXPECT_EQ(calls[1].cameraRotation, glm::vec3(47.0f, 45.0f, 0.0f));
}

// Part 14's first frame draws twice: a precalculation into target 18 at part time 0, then the real
// frame. precalcDone then stops any later pre-render, even after leaving the part and coming back.
TEST_F(FrameDriver, PartFourteenPrecalculatesItsFirstFrameOnce) {
    frame(14, 0.0f, 3.0f);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].part, 14);
    EXPECT_EQ(calls[0].target, 18);
    EXPECT_EQ(calls[0].partTime, 0.0f);
    EXPECT_EQ(calls[1].part, 14);
    EXPECT_EQ(calls[1].target, 0);
    EXPECT_FLOAT_EQ(calls[1].partTime, 3.0f);
    EXPECT_TRUE(scenes[14]->precalcDone);

    frame(14, 0.0f, 3.5f);
    EXPECT_EQ(calls.size(), 1u);
    frame(2, 0.0f, 1.0f);
    frame(14, 0.0f, 1.0f);
    EXPECT_EQ(calls.size(), 1u) << "coming back to part 14 later does not pre-render again";
}

// At part time 1.5 no cell lights. At 2.7 two cells light, and 0.3 s later each lit cell must be
// dark or dimmer by about 0.005 to 0.025.
TEST_F(FrameDriver, BlinkGridLightsCellsInEvenSecondsAndFadesThem) {
    blinkGrid.fill(0.0f);
    partTime = 1.5f;
    updateBlinkGrid();
    EXPECT_TRUE(std::all_of(blinkGrid.begin(), blinkGrid.end(), [](float c) { return c == 0.0f; }));

    partTime = 2.7f;
    updateBlinkGrid();
    EXPECT_TRUE(twoCellsLit());
    std::array<float, 128> lit = blinkGrid;
    partTime = 3.0f;
    updateBlinkGrid();
    for (int i = 0; i < 128; ++i) {
        if (lit[i] == 0.0f) continue;
        float fade = lit[i] - blinkGrid[i];
        // A lit cell may drop to zero outright, which the first alternative accepts even when that
        // drop exceeds the fade window.
        EXPECT_TRUE(blinkGrid[i] == 0.0f || (fade >= 0.0049f && fade <= 0.0251f)) << i << " faded by " << fade;
    }
}
