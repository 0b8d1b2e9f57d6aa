// part 15: the wall of 56 monitors and what each screen shows. The patterns and codes as tables;
// in the picture, screens found by projecting each monitor's screen mesh: target 18, the first
// picture, the letters and the noise where the pattern puts them; a level turned by its row track;
// the screen pictures and the screen program alone over small fixtures.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "audio/music.h"
#include "render/asset_textures.h"
#include "render/model.h"
#include "render/model_registry.h"
#include "render/postprocess/post_pass.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "scenes/base/camera_view.h"
#include "scenes/base/mesh_scene_pass.h"
#include "scenes/corvanel_monitor_screen.h"
#include "sync/sync_tracks.h"
#include "tests/support/kept_pictures.h"
#include "tests/support/marker_program.h"
#include "tests/support/output_capture.h"
#include "tests/support/picture.h"
#include "tests/support/post_processing_fixture.h"
#include "tests/support/scene_harness.h"

namespace {
const char* const folder = "monitors";
const float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float partMusicTime = 40.0f;
constexpr float partSeconds = 1.5f;
using Monitor = CorvanelMonitorScreen;

std::vector<int> patternOf(const Monitor& wall, int pattern) { return wall.contentPatterns.at(pattern); }

// The monitors whose codes differ between two patterns.
std::vector<int> monitorsUnlike(const Monitor& wall, int a, int b) {
    std::vector<int> unlike;
    for (int i = 0; i < Monitor::monitorCount; ++i)
        if (patternOf(wall, a)[i] != patternOf(wall, b)[i]) unlike.push_back(i);
    return unlike;
}

std::vector<int> range(int first, int last) {
    std::vector<int> all;
    for (int i = first; i <= last; ++i) all.push_back(i);
    return all;
}
}  // namespace

TEST(MonitorWall, LevelsFacesAndRowAngles) {
    Monitor wall;
    wall.buildMonitorWall();
    ASSERT_EQ(wall.monitorPositions.size(), 56u);
    ASSERT_EQ(wall.monitorAngles.size(), 56u);
    struct Case {
        int monitor;
        glm::vec3 position;
        float heading;
    };
    for (const Case& c : {Case{0, {0, -22.75f, 3.5f}, 0}, Case{1, {0, -22.75f, -3.5f}, 180},
                          Case{26, {3.5f, -3.25f, 0}, 90}, Case{27, {-3.5f, -3.25f, 0}, 270},
                          Case{28, {0, 0, 3.5f}, 0}, Case{55, {-3.5f, 19.5f, 0}, 270}}) {
        SCOPED_TRACE(c.monitor);
        EXPECT_EQ(wall.monitorPositions[c.monitor], c.position);
        EXPECT_EQ(wall.monitorAngles[c.monitor], c.heading);
    }

    // Level L turns by monitor:monitor_row(L + 1)_ang; the top level never turns.
    RenderParams = RenderParamRecord{};
    float* const rows[] = {&RenderParams.monitor_row1_ang,  &RenderParams.monitor_row2_ang,
                           &RenderParams.monitor_row3_ang,  &RenderParams.monitor_row4_ang,
                           &RenderParams.monitor_row5_ang,  &RenderParams.monitor_row6_ang,
                           &RenderParams.monitor_row7_ang,  &RenderParams.monitor_row8_ang,
                           &RenderParams.monitor_row9_ang,  &RenderParams.monitor_row10_ang,
                           &RenderParams.monitor_row11_ang, &RenderParams.monitor_row12_ang,
                           &RenderParams.monitor_row13_ang};
    for (int row = 0; row < 13; ++row) *rows[row] = 10.0f * (row + 1);
    for (int i = 0; i < Monitor::monitorCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(wall.rowAngle(i), i < 52 ? 10.0f * (i / 4 + 1) : 0.0f);
    }
    RenderParams = RenderParamRecord{};
}

TEST(MonitorWall, PatternsAndContentCodes) {
    Monitor wall;
    wall.buildMonitorWall();
    ASSERT_EQ(wall.contentPatterns.size(), 6u);
    for (const auto& [number, codes] : wall.contentPatterns) EXPECT_EQ(codes.size(), 56u) << number;

    // Pattern 0 counts 0..6 up the tower but for monitor 8 (target 18) and level 5 (the first picture).
    const std::vector<int> counted = patternOf(wall, 0);
    for (int i = 0; i < Monitor::monitorCount; ++i) {
        SCOPED_TRACE(i);
        const int expected = i == 8 ? 16 : (i >= 20 && i <= 23) ? 0 : i % 7;
        EXPECT_EQ(counted[i], expected);
        EXPECT_EQ(patternOf(wall, 1)[i], 7) << "noise everywhere";
    }
    EXPECT_EQ(monitorsUnlike(wall, 5, 0), range(8, 11));
    for (int i : range(8, 11)) EXPECT_EQ(patternOf(wall, 5)[i], 7);
    // Patterns 2 to 4: letters on levels 4 to 6 (faces 0 to 3), noise elsewhere.
    const std::vector<std::vector<int>> letterFaces{{8, 10, 9, 8}, {11, 10, 12, 8}, {15, 13, 12, 14}};
    for (int p = 2; p <= 4; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(monitorsUnlike(wall, p, 1), range(16, 27));
        for (int i : range(16, 27)) EXPECT_EQ(patternOf(wall, p)[i], letterFaces[p - 2][i % 4]) << i;
    }

    // Codes to textures: the pictures' targets, the stills, the letters, target 18; any other code
    // shows the first picture.
    wall.fx1Target = 2, wall.fx2Target = 3, wall.fx3Target = 4, wall.fx5Target = 5, wall.noiseTarget = 1,
    wall.pictureTarget = 18;
    std::vector<GLuint> targets(21), assets(77);
    for (std::size_t i = 0; i < targets.size(); ++i) targets[i] = static_cast<GLuint>(100 + i);
    for (std::size_t i = 0; i < assets.size(); ++i) assets[i] = static_cast<GLuint>(200 + i);
    struct Code {
        int code;
        GLuint texture;
        float yOffset;
    };
    const Code codes[] = {{0, 102, -0.2f},  {1, 103, -0.2f},  {2, 104, -0.2f},  {3, 105, -0.2f},  {4, 231, -0.19f},
                          {5, 241, -0.19f}, {6, 253, -0.19f}, {7, 101, -0.2f},  {8, 254, -0.2f},  {9, 255, -0.2f},
                          {12, 258, -0.2f}, {15, 261, -0.2f}, {16, 118, -0.2f}, {17, 102, -0.2f}, {99, 102, -0.2f},
                          {-1, 102, -0.2f}};
    for (const Code& c : codes) {
        SCOPED_TRACE(c.code);
        wall.textureScale = {0.0f, 0.0f};
        wall.textureYOffset = 0.0f;
        EXPECT_EQ(wall.contentTexture(c.code, targets, assets), c.texture);
        EXPECT_EQ(wall.textureScale, glm::vec2(1.0f, 1.4f));
        EXPECT_EQ(wall.textureYOffset, c.yOffset);
    }
    // Monitor 13 of pattern 0 shows the C64 still, 0.19 down.
    wall.contentTexture(counted[13], targets, assets);
    EXPECT_EQ(counted[13], 6);
    EXPECT_EQ(wall.textureYOffset, -0.19f);

    // The track is held within 0..5 before it is truncated; NaN counts as 0.
    struct Matrix {
        float track;
        int pattern;
    };
    for (const Matrix& m : {Matrix{0.0f, 0}, {2.9f, 2}, {-0.5f, 0}, {5.0f, 5}, {5.99f, 5}, {7.0f, 5}, {-3.0f, 0},
                            {notANumber, 0}, {1e30f, 5}, {-1e30f, 0}}) {
        SCOPED_TRACE(m.track);
        EXPECT_EQ(Monitor::patternNumber(m.track), m.pattern);
    }
}

namespace {
// Fixed tracks: the eye 12 units in front of the tower at the height of the level, looking at it
// with a field of view of 60; the point lights off, so no highlight lies on the glass.
void setTracks(int level) {
    SyncValues = SyncValueRecord{};
    SyncValues.cam_y = -static_cast<float>((level - 7) * 3.25);
    SyncValues.cam_z = -12.0f;
    SyncValues.global_fov = 60.0f;
    SyncValues.focal_depth = 10.5;
    SyncValues.focal_length = 4.0;
    SyncValues.focal_stop = 2.0;
}

constexpr std::array<float SyncValueRecord::*, 13> rowTracks{
    &SyncValueRecord::monitor_row1_ang,  &SyncValueRecord::monitor_row2_ang,  &SyncValueRecord::monitor_row3_ang,
    &SyncValueRecord::monitor_row4_ang,  &SyncValueRecord::monitor_row5_ang,  &SyncValueRecord::monitor_row6_ang,
    &SyncValueRecord::monitor_row7_ang,  &SyncValueRecord::monitor_row8_ang,  &SyncValueRecord::monitor_row9_ang,
    &SyncValueRecord::monitor_row10_ang, &SyncValueRecord::monitor_row11_ang, &SyncValueRecord::monitor_row12_ang,
    &SyncValueRecord::monitor_row13_ang};

// Level L turns by monitor:monitor_row(L + 1)_ang, the top level not at all.
float turnOf(int monitor) {
    const int level = monitor / 4;
    return level < 13 ? SyncValues.*rowTracks[static_cast<std::size_t>(level)] : 0.0f;
}

struct Rect {
    int x0, y0, x1, y1;
};

bool inside(const Rect& r, int x, int y) { return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1; }

// The bounds of one of the monitor's meshes, placed as the tracks place it (T(cam) x Rx x
// Ry(cam.ry + its level's turn) x Rz, then the monitor's position, heading and scale 0.65), as a
// rectangle of the render-size picture (bottom row 0).
Rect projectedBounds(int monitor, const char* meshName) {
    const Mesh* mesh = monitorScreen.monitorModel->getMeshByName(meshName);
    glm::vec3 low(1e9f), high(-1e9f);
    for (const Vertex& v : mesh->vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    const glm::vec3 offset(SyncValues.cam_x, SyncValues.cam_y, SyncValues.cam_z);
    const glm::vec3 turn(SyncValues.cam_rx, SyncValues.cam_ry + turnOf(monitor), SyncValues.cam_rz);
    const glm::mat4 model = placementMatrix({monitorScreen.monitorPositions[static_cast<std::size_t>(monitor)],
                                             glm::vec3(0.0f, monitorScreen.monitorAngles[static_cast<std::size_t>(monitor)], 0.0f),
                                             glm::vec3(0.65f)});
    const glm::mat4 toClip = meshProjection(SyncValues.global_fov) * cameraView(offset, turn) * model;
    glm::vec2 a(1e9f), b(-1e9f);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y, (corner & 4) ? high.z : low.z);
        const glm::vec4 clip = toClip * glm::vec4(p, 1.0f);
        const glm::vec2 pixel = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * renderSize();
        a = glm::min(a, pixel);
        b = glm::max(b, pixel);
    }
    return {static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)), static_cast<int>(std::ceil(b.x)),
            static_cast<int>(std::ceil(b.y))};
}

// The middle half of monitor i's screen.
Rect screenRect(int monitor) {
    const Rect r = projectedBounds(monitor, "1702Screen_Mesh");
    const int qx = (r.x1 - r.x0) / 4, qy = (r.y1 - r.y0) / 4;
    return {r.x0 + qx, r.y0 + qy, r.x1 - qx, r.y1 - qy};
}

// Around all four monitors of a level.
Rect levelRect(int level) {
    Rect all{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    for (int face = 0; face < 4; ++face) {
        const Rect r = projectedBounds(4 * level + face, "1702_Mesh");
        all = {std::min(all.x0, r.x0), std::min(all.y0, r.y0), std::max(all.x1, r.x1), std::max(all.y1, r.y1)};
    }
    return all;
}

enum class Look { Dark, Noise, Target18, FirstPicture, Letter, Other };

std::string lookName(Look look) {
    switch (look) {
    case Look::Dark: return "dark";
    case Look::Noise: return "noise";
    case Look::Target18: return "target 18 (green)";
    case Look::FirstPicture: return "first picture (marker)";
    case Look::Letter: return "letter (blue)";
    case Look::Other: return "other";
    }
    return "";
}

// What the middle of a screen shows: grey noise varies from pixel to pixel along a row (the
// scanlines vary only between rows); the known pictures are single colours.
Look lookOf(const Picture& scene, Rect r) {
    r = {std::max(r.x0, 0), std::max(r.y0, 0), std::min(r.x1, scene.width), std::min(r.y1, scene.height)};
    if (r.x1 - r.x0 < 4 || r.y1 - r.y0 < 4) return Look::Other;
    const glm::vec4 m = scene.mean(r.x0, r.y0, r.x1, r.y1);
    float roughness = 0.0f;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x + 1 < r.x1; ++x) roughness += std::fabs(scene.at(x + 1, y).g - scene.at(x, y).g);
    roughness /= static_cast<float>((r.y1 - r.y0) * (r.x1 - r.x0 - 1));
    const float brightest = std::max({m.r, m.g, m.b});
    const float palest = std::min({m.r, m.g, m.b});
    if (brightest < 0.03f) return Look::Dark;
    if (roughness > 0.15f && brightest - palest < 0.1f * brightest) return Look::Noise;
    if (m.g > 0.3f && m.r < 0.2f * m.g && m.b < 0.2f * m.g) return Look::Target18;
    if (m.r > 0.3f && m.g < 0.2f * m.r && std::fabs(m.b - 0.5f * m.r) < 0.15f * m.r) return Look::FirstPicture;
    if (m.b > 0.3f && m.r < 0.2f * m.b && m.g < 0.2f * m.b) return Look::Letter;
    return Look::Other;
}

// One frame of part 15; its scene picture, before the composite and the post chain.
Picture sceneFrame(SceneHarness& show, const std::string& name) {
    show.renderPart(15, partMusicTime, partSeconds);
    EXPECT_TRUE(show.glErrors().empty()) << name;
    Picture scene = readTexture(sceneColorTexture);
    EXPECT_TRUE(scene.allFinite()) << name;
    show.screenshot(scene, folder, name);
    return scene;
}

void fillWith(GLuint texture, glm::vec4 colour) { glClearTexImage(texture, 0, GL_RGBA, GL_FLOAT, &colour[0]); }
}  // namespace

// Each pattern puts its pictures on the monitors it names: the front screens of levels 1 to 7,
// looked at one level at a time. Target 18 holds green, the first picture's program paints the
// marker colour, and the letters of codes 8, 11 and 15 are blue.
TEST(MonitorWall, ScreensShowWhatThePatternGives) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();

    // Target 18 black, as before any pre-render: monitor 8 shows a dark screen.
    fillWith(rtTextures[18], {0.0f, 0.0f, 0.0f, 1.0f});
    setTracks(2);
    EXPECT_EQ(lookName(lookOf(sceneFrame(show, "target18_before_prerender"), screenRect(8))), lookName(Look::Dark));

    TempDir dir;
    MarkerProgram marker(&monitorScreen.fx1Shader, dir);
    fillWith(rtTextures[18], {0.0f, 1.0f, 0.0f, 1.0f});
    const std::vector<GLuint> letters{assetTextures[54], assetTextures[57], assetTextures[61]};
    const KeptPictures keptLetters(letters);
    for (GLuint letter : letters) fillWith(letter, {0.0f, 0.0f, 1.0f, 1.0f});

    struct Case {
        const char* name;
        float matrix;
        int level;
        Look front;  // what the level's front screen (monitor 4 x level) shows
    };
    const Case cases[] = {
        {"pattern0_level2", 0, 2, Look::Target18},        {"pattern0_level5", 0, 5, Look::FirstPicture},
        {"pattern0_level4", 0, 4, Look::Other},           {"pattern5_level2", 5, 2, Look::Noise},
        {"pattern1_level5", 1, 5, Look::Noise},           {"pattern2_level4", 2, 4, Look::Letter},
        {"pattern2_level3", 2, 3, Look::Noise},           {"pattern3_level5", 3, 5, Look::Letter},
        {"pattern4_level6", 4, 6, Look::Letter},          {"matrix_2_9_level4", 2.9f, 4, Look::Letter},
        {"matrix_7_level2", 7, 2, Look::Noise},           {"matrix_minus3_level2", -3, 2, Look::Target18},
        {"matrix_nan_level5", notANumber, 5, Look::FirstPicture}, {"matrix_huge_level2", 1e30f, 2, Look::Noise},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setTracks(c.level);
        SyncValues.monitor_matrix = c.matrix;
        EXPECT_EQ(lookName(lookOf(sceneFrame(show, c.name), screenRect(4 * c.level))), lookName(c.front));
    }

    // Pattern 1 puts noise on every screen in view: the tower turned so that two faces show.
    setTracks(4);
    SyncValues.cam_ry = 45.0f;
    SyncValues.monitor_matrix = 1;
    const Picture noisy = sceneFrame(show, "pattern1_turned");
    for (int monitor : {12, 15, 16, 19}) EXPECT_EQ(lookName(lookOf(noisy, screenRect(monitor))), lookName(Look::Noise)) << monitor;
}

// A level turned by its row track moves its four monitors and no others: every pixel that
// changes lies where that level's monitors were or are. The top level has no track. A field of
// view that makes no perspective is taken as 45 degrees.
TEST(MonitorWall, RowTracksTurnTheirLevelOnly) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    setTracks(12);
    const Picture still = sceneFrame(show, "rows_still");
    const Rect topLevel = levelRect(13);
    const Rect levelTwelve = levelRect(12);

    struct Case {
        const char* name;
        std::vector<int> rows;  // indices of the row tracks set
        float degrees;
        int level;              // the level that turns (-1: all below the top)
    };
    const Case cases[] = {
        {"row13_90", {12}, 90.0f, 12},
        {"row13_45", {12}, 45.0f, 12},
        {"row12_30", {11}, 30.0f, 11},
        {"all_rows_45", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 45.0f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setTracks(12);
        const Rect before = levelRect(std::max(c.level, 0));
        for (int row : c.rows) SyncValues.*rowTracks[static_cast<std::size_t>(row)] = c.degrees;
        const Rect after = levelRect(std::max(c.level, 0));
        const Picture turned = sceneFrame(show, c.name);
        int changed = 0, astray = 0;
        for (int y = 0; y < still.height; ++y)
            for (int x = 0; x < still.width; ++x) {
                if (turned.at(x, y) == still.at(x, y)) continue;
                ++changed;
                const bool allowed = c.level >= 0 ? inside(before, x, y) || inside(after, x, y)
                                                  : !inside(topLevel, x, y) || inside(levelTwelve, x, y);
                astray += !allowed;
            }
        EXPECT_GT(changed, 2000);
        EXPECT_EQ(astray, 0) << "of " << changed << " changed pixels";
    }

    setTracks(12);
    SyncValues.global_fov = 45.0f;
    const Picture usual = sceneFrame(show, "fov_45");
    EXPECT_GT(usual.pixelsUnlike(still), 10000) << "narrower than 60";
    for (float fov : {0.0f, -30.0f, 180.0f, 1e30f, notANumber}) {
        SCOPED_TRACE(fov);
        SyncValues.global_fov = fov;
        EXPECT_EQ(sceneFrame(show, "fov_fallback").pixelsUnlike(usual, 0.0f), 0);
    }
}

// The room takes the directional light at 0.15 beside its ambient 0.95: with the light turned
// round, no point of it brightens or darkens by more than (0.95 + 0.15) / 0.95. Drawn without the
// monitors.
TEST(MonitorWall, TheRoomTakesLittleOfTheDirectionalLight) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    Model* const monitors = monitorScreen.monitorModel;
    monitorScreen.monitorModel = nullptr;
    setTracks(7);
    const Picture lit = sceneFrame(show, "room_alone");
    monitorScreen.dirLightDirection = -monitorScreen.dirLightDirection;
    const Picture turned = sceneFrame(show, "room_alone_light_turned");
    monitorScreen.monitorModel = monitors;
    float most = 1.0f;
    int seen = 0;
    for (std::size_t i = 0; i < lit.pixels.size(); ++i) {
        const float a = glm::dot(glm::vec3(lit.pixels[i]), glm::vec3(1.0f));
        const float b = glm::dot(glm::vec3(turned.pixels[i]), glm::vec3(1.0f));
        if (std::min(a, b) < 0.1f) continue;
        ++seen;
        most = std::max(most, std::max(a, b) / std::min(a, b));
    }
    EXPECT_GT(seen, lit.width * lit.height / 4) << "the room in view";
    EXPECT_GT(most, 1.02f) << "the light reaches the room";
    EXPECT_LT(most, 1.1f / 0.95f + 0.01f);
}

// The stand-in show's frames, and a model without the meshes the wall names.
TEST(MonitorWall, StandinShowAndMissingModels) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    for (double fraction : {0.1, 0.5, 0.9}) {
        SCOPED_TRACE(testing::Message() << "at " << fraction);
        show.renderStandinShow(15, fraction);
        const Picture window = show.window();
        const std::string percent = std::to_string(static_cast<int>(fraction * 100));
        show.screenshot(window, folder, "standin_" + percent);
        show.screenshot(readTexture(sceneColorTexture), folder, "standin_scene_" + percent);
        EXPECT_TRUE(show.glErrors().empty());
        EXPECT_TRUE(window.allFinite());
        EXPECT_GT(window.pixelsUnlike(window.mean(), 0.1f), window.width * window.height / 4);
    }

    // Without the monitors' model and with a room model that has no "RoomMesh", nothing of either
    // is drawn and the missing mesh is reported once.
    Model* const monitors = monitorScreen.monitorModel;
    Model* const room = monitorScreen.roomModel;
    monitorScreen.monitorModel = nullptr;
    monitorScreen.roomModel = getModel("pelk");
    setTracks(7);
    OutputCapture output;
    for (int frame = 0; frame < 2; ++frame) {
        const Picture scene = sceneFrame(show, "missing_models");
        EXPECT_EQ(scene.pixelsUnlike(glm::vec4(0, 0, 0, 1), 0.0f), 0) << "only the black clear";
    }
    EXPECT_EQ(occurrences(output.out(), "model pelk has no mesh \"RoomMesh\""), 1) << output.out();
    monitorScreen.monitorModel = monitors;
    monitorScreen.roomModel = room;
}
