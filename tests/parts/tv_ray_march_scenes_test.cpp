#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "render/asset_textures.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "scenes/corvanel_filler2_scene.h"
#include "scenes/corvanel_metaball_on_tv_scene.h"
#include "sync/sync_tracks.h"
#include "tests/support/effect_pass.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/rgba_picture.h"
#include "tests/support/scene_harness.h"

// parts 6 and 7, the ray-marched television parts, through the program's own frame; and their
// depth-of-field copy alone over small pictures.
namespace {
constexpr int filler = 6;
constexpr int metaballOnTv = 7;
constexpr int testPictureAsset = 40;
constexpr int channelLogoAsset = 22;
const char* const folder = "tv_ray_march";
// Moments of part time inside part 6's phases.
constexpr float firstTestPicture = 0.5f;
constexpr float turningCube = 3.0f;
constexpr float closingSpheres = 7.0f;
constexpr float secondTestPicture = 17.0f;

struct Frame {
    Picture scene;   // the ray-marched picture, before the depth-of-field copy
    Picture window;  // what the show puts on screen
};

// The lamp inside the room and on, every other track at rest.
void restingTracks() {
    SyncValues = SyncValueRecord{};
    SyncValues.pl1_pos_x = 2.0f;
    SyncValues.pl1_pos_y = 2.5f;
    SyncValues.pl1_pos_z = -2.0f;
    SyncValues.pl1_intensity = 1.0f;
}

// One frame of the part with the resting tracks changed by `tracks`, checked for what every frame
// must give, and its screenshots.
Frame renderFrame(SceneHarness& show, int part, float partSeconds, const std::string& name,
                  const std::function<void()>& tracks = [] {}) {
    restingTracks();
    tracks();
    show.renderPart(part, 10.0f + partSeconds, partSeconds);
    Frame frame{readTexture(sceneColorTexture), show.window()};
    EXPECT_TRUE(show.glErrors().empty()) << name;
    EXPECT_TRUE(frame.scene.allFinite()) << name;
    EXPECT_TRUE(frame.window.allFinite()) << name;
    const std::string prefix = "part" + std::to_string(part) + "_" + name;
    show.screenshot(frame.scene, folder, prefix + "_scene");
    show.screenshot(frame.window, folder, prefix + "_window");
    return frame;
}

// The colour at a place given in fractions of the picture, by the nearest pixel.
glm::vec4 colourAt(const Picture& picture, glm::vec2 place) {
    const int x = std::clamp(static_cast<int>(place.x * picture.width), 0, picture.width - 1);
    const int y = std::clamp(static_cast<int>(place.y * picture.height), 0, picture.height - 1);
    return picture.at(x, y);
}

struct Box {
    glm::vec2 from, to;  // fractions of the picture
};

glm::vec4 meanIn(const Picture& picture, Box box) {
    return picture.mean(static_cast<int>(box.from.x * picture.width), static_cast<int>(box.from.y * picture.height),
                        static_cast<int>(box.to.x * picture.width), static_cast<int>(box.to.y * picture.height));
}

float brightness(glm::vec4 colour) { return (colour.r + colour.g + colour.b) / 3.0f; }

float largestChannel(const Picture& picture) {
    float largest = 0.0f;
    for (const glm::vec4& p : picture.pixels) largest = std::max({largest, p.r, p.g, p.b});
    return largest;
}

// The spread of brightness over the box.
float brightnessSpread(const Picture& picture, Box box) {
    const float mean = brightness(meanIn(picture, box));
    float sum = 0.0f;
    int count = 0;
    for (int y = static_cast<int>(box.from.y * picture.height); y < static_cast<int>(box.to.y * picture.height); ++y)
        for (int x = static_cast<int>(box.from.x * picture.width); x < static_cast<int>(box.to.x * picture.width); ++x) {
            const float d = brightness(picture.at(x, y)) - mean;
            sum += d * d;
            ++count;
        }
    return std::sqrt(sum / static_cast<float>(count));
}

int pixelsDiffering(const Picture& a, const Picture& b, float tolerance) {
    int differing = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        if (glm::length(glm::vec3(a.pixels[i] - b.pixels[i])) > tolerance) ++differing;
    return differing;
}

// Places across the middle of the test picture, where its bars are opaque.
const std::vector<glm::vec2> barPlaces{{0.2f, 0.6f}, {0.35f, 0.6f}, {0.5f, 0.6f}, {0.65f, 0.6f}, {0.8f, 0.6f}};

testing::AssertionResult showsTheTestPicture(const Picture& picture) {
    const Picture card = readTexture(assetTextures[testPictureAsset]);
    for (glm::vec2 place : barPlaces) {
        const glm::vec4 shown = colourAt(picture, place), expected = colourAt(card, place);
        if (glm::length(glm::vec3(shown - expected)) > 0.02f)
            return testing::AssertionFailure() << "at (" << place.x << ", " << place.y << ") the picture shows ("
                                               << shown.r << ", " << shown.g << ", " << shown.b << "), the test picture ("
                                               << expected.r << ", " << expected.g << ", " << expected.b << ")";
    }
    return testing::AssertionSuccess();
}

// Where the image is nearly opaque, as fractions of the picture.
Box opaqueBox(const Picture& image) {
    Box box{{1.0f, 1.0f}, {0.0f, 0.0f}};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y).a > 0.9f) {
                const glm::vec2 place(static_cast<float>(x) / image.width, static_cast<float>(y) / image.height);
                box.from = glm::min(box.from, place);
                box.to = glm::max(box.to, place);
            }
    return box;
}

template <class Value>
Value uniformValue(GLuint program, const char* name) {
    Value value{};
    glGetUniformfv(program, glGetUniformLocation(program, name), glm::value_ptr(value));
    return value;
}

float floatUniform(GLuint program, const char* name) {
    float value = 0.0f;
    glGetUniformfv(program, glGetUniformLocation(program, name), &value);
    return value;
}

testing::AssertionResult near(glm::vec3 actual, glm::vec3 expected) {
    if (glm::length(actual - expected) < 1e-5f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace

// The camera tracks give the view and "cameraPos" is the offset itself, while the view moves the
// world by the offset: the inverse view puts the eye at minus the offset.
TEST(TvRayMarchScenes, TakeTheirCameraFromTheCameraTracks) {
    struct CameraCase {
        const char* name;
        glm::vec3 offset, rotation;
        glm::vec3 viewEye, lookingAlong;
    };
    const CameraCase cases[] = {
        {"at rest", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, -1}},
        {"moved", {1, -2, 3}, {0, 0, 0}, {-1, 2, -3}, {0, 0, -1}},
        {"turned", {0, 0, 0}, {0, 90, 0}, {0, 0, 0}, {1, 0, 0}},
    };
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    for (int part : {filler, metaballOnTv}) {
        const GLuint program = (part == filler ? filler2Scene.rayMarchShader : metaballOnTvScene.rayMarchShader)->program;
        for (const CameraCase& c : cases) {
            SCOPED_TRACE("part " + std::to_string(part) + ", camera " + c.name);
            restingTracks();
            SyncValues.cam_x = c.offset.x, SyncValues.cam_y = c.offset.y, SyncValues.cam_z = c.offset.z;
            SyncValues.cam_rx = c.rotation.x, SyncValues.cam_ry = c.rotation.y, SyncValues.cam_rz = c.rotation.z;
            show.renderPart(part, 12.0f, turningCube);
            const glm::mat4 invView = uniformValue<glm::mat4>(program, "invView");
            if (c.offset == glm::vec3(0) && c.rotation == glm::vec3(0)) {
                EXPECT_EQ(invView, glm::mat4(1.0f));
            }
            EXPECT_TRUE(near(uniformValue<glm::vec3>(program, "cameraPos"), c.offset));
            EXPECT_TRUE(near(glm::vec3(invView[3]), c.viewEye));
            EXPECT_TRUE(near(glm::vec3(invView * glm::vec4(0, 0, -1, 0)), c.lookingAlong));
            EXPECT_FLOAT_EQ(floatUniform(program, "u_clipNear"), 0.1f);
            EXPECT_FLOAT_EQ(floatUniform(program, "u_clipFar"), 100.0f);
            EXPECT_TRUE(show.glErrors().empty());
        }
    }
}

// Mended fault: NaN in light:pl1_intensity or in a camera track made part 6's picture NaN and
// part 7's black, so the window showed the television frame over nothing. A track value that is
// not finite counts as 0, as a track without keys reads; so do the light positions and part 7's
// glow.
TEST(TvRayMarchScenes, TakeATrackValueThatIsNotFiniteAsZero) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    struct TrackCase {
        const char* name;
        float SyncValueRecord::*track;
    };
    const TrackCase cases[] = {
        {"lamp", &SyncValueRecord::pl1_intensity}, {"lamp_x", &SyncValueRecord::pl1_pos_x},
        {"camera_x", &SyncValueRecord::cam_x},     {"camera_z", &SyncValueRecord::cam_z},
        {"camera_ry", &SyncValueRecord::cam_ry},    {"glow", &SyncValueRecord::pl4_intensity},
    };
    const float notFinite[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity()};
    for (int part : {filler, metaballOnTv}) {
        for (const TrackCase& c : cases) {
            const std::string name = std::string(c.name) + "_";
            const Frame atZero = renderFrame(show, part, turningCube, name + "0", [&] { SyncValues.*c.track = 0.0f; });
            for (float value : notFinite) {
                SCOPED_TRACE("part " + std::to_string(part) + ", " + c.name + " " + std::to_string(value));
                const Frame frame = renderFrame(show, part, turningCube, name + std::to_string(value),
                                                [&] { SyncValues.*c.track = value; });
                EXPECT_EQ(frame.scene.pixelsUnlike(atZero.scene, 1e-5f), 0);
            }
        }
    }
}

TEST(CorvanelFiller2Scene, ShowsItsPhasesBetweenTwoTestPictures) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    auto lampAt = [](float intensity) { return [intensity] { SyncValues.pl1_intensity = intensity; }; };

    // The test picture stands whatever the lamp does; the 3D phases go black without it.
    for (float intensity : {1.0f, 0.0f}) {
        SCOPED_TRACE("lamp at " + std::to_string(intensity));
        const std::string name = "lamp" + std::to_string(static_cast<int>(intensity));
        const Frame bars = renderFrame(show, filler, firstTestPicture, "bars_" + name, lampAt(intensity));
        EXPECT_TRUE(showsTheTestPicture(bars.scene));
        const Frame cube = renderFrame(show, filler, turningCube, "cube_" + name, lampAt(intensity));
        if (intensity == 0.0f) {
            EXPECT_LT(largestChannel(cube.scene), 1e-3f);
        } else {
            EXPECT_GT(cube.scene.pixelsUnlike(cube.scene.mean(), 0.1f), cube.scene.width * cube.scene.height / 4);
            // The stage is in focus, the room's far corner is deeper.
            EXPECT_LT(colourAt(cube.scene, {0.5f, 0.5f}).a, colourAt(cube.scene, {0.02f, 0.98f}).a);
        }
    }

    // The spheres stand 8 - pl2_pos_x from the centre: outside the room at 0, well inside at 6.
    const Frame spheresOut = renderFrame(show, filler, closingSpheres, "spheres_out");
    const Frame spheresIn =
        renderFrame(show, filler, closingSpheres, "spheres_in", [] { SyncValues.pl2_pos_x = 6.0f; });
    EXPECT_GT(pixelsDiffering(spheresOut.scene, spheresIn.scene, 0.1f), spheresIn.scene.width * spheresIn.scene.height / 10);

    // Back to the test picture; pl2_pos_x now greys the stripes of the room around it.
    const Box leftMargin{{0.0f, 0.2f}, {0.08f, 0.8f}};
    const Frame striped = renderFrame(show, filler, secondTestPicture, "second_striped");
    const Frame greyed = renderFrame(show, filler, secondTestPicture, "second_greyed", [] { SyncValues.pl2_pos_x = 1.0f; });
    EXPECT_TRUE(showsTheTestPicture(striped.scene));
    EXPECT_LT(brightnessSpread(greyed.scene, leftMargin), 0.5f * brightnessSpread(striped.scene, leftMargin));
}

// Only a track value of exactly 1 shows the channel logo; values between keys do not.
TEST(CorvanelFiller2Scene, ShowsTheChannelLogoOnlyAtExactlyOne) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    const Box logo = opaqueBox(readTexture(assetTextures[channelLogoAsset]));
    ASSERT_LT(logo.from.x, logo.to.x);
    const Frame without = renderFrame(show, filler, turningCube, "logo_off");
    for (float value : {1.0f, 0.999f, 1.001f}) {
        SCOPED_TRACE("tv_show_mtv_overlay " + std::to_string(value));
        const Frame frame = renderFrame(show, filler, turningCube, "logo_" + std::to_string(value),
                                        [value] { SyncValues.tv_show_mtv_overlay = value; });
        const float change = glm::length(glm::vec3(meanIn(frame.window, logo) - meanIn(without.window, logo)));
        if (value == 1.0f) {
            EXPECT_GT(change, 0.1f);
        } else {
            EXPECT_LT(change, 1e-3f);
        }
    }
}

TEST(CorvanelMetaballOnTvScene, LightsTheRoomAndItsGlowingParts) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    auto emissiveAt = [](float level) { return [level] { SyncValues.pl4_intensity = level; }; };
    for (float seconds : {1.0f, 4.0f, 9.0f}) {
        SCOPED_TRACE("at " + std::to_string(seconds) + " s");
        const Frame frame = renderFrame(show, metaballOnTv, seconds, "at" + std::to_string(static_cast<int>(seconds)));
        EXPECT_GT(frame.scene.pixelsUnlike(frame.scene.mean(), 0.1f), frame.scene.width * frame.scene.height / 4);
    }

    // The core in the middle glows by 1 + pl4_intensity; a level below -1 must not turn it into NaN.
    const Box core{{0.45f, 0.45f}, {0.55f, 0.55f}};
    const Frame dim = renderFrame(show, metaballOnTv, 4.0f, "emissive0", emissiveAt(0.0f));
    const Frame bright = renderFrame(show, metaballOnTv, 4.0f, "emissive3", emissiveAt(3.0f));
    renderFrame(show, metaballOnTv, 4.0f, "emissive_negative", emissiveAt(-3.0f));
    EXPECT_GT(brightness(meanIn(bright.scene, core)), brightness(meanIn(dim.scene, core)) + 0.05f);

    // The slicer joins the chain while postprocess:slice is above 0.
    const Frame sliced = renderFrame(show, metaballOnTv, 4.0f, "sliced", [] { SyncValues.slice = 0.5f; });
    EXPECT_GT(pixelsDiffering(sliced.window, dim.window, 0.05f), 1000);
}
