#include <gtest/gtest.h>

#include <stb_image.h>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <memory>
#include <string>

#include "assets/data_pack.h"
#include "runtime/scene_list.h"
#include "scenes/corvanel_c64_scene.h"
#include "sync/sync_tracks.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/kept_scenes.h"
#include "tests/support/scene_harness.h"

// part 17: the dots made from the end image, and the background they lie on.
namespace {
constexpr int part = 17;
const char* const folder = "c64";
const glm::vec3 tubeGrey(0.0859f, 0.0937f, 0.1328f);
const glm::vec3 screenBlue = glm::vec3(62.0f, 50.0f, 162.0f) / 256.0f;
constexpr float musicSeconds = 300.0f;

// The end image as the scene reads it, in the pack's extraction folder.
std::string extractedEndImage() { return DataPack().assetPath("textures/qmend2.png"); }

int pixelsWithGreenAbove48(const std::string& path) {
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(stbi_load(path.c_str(), &width, &height, &channels, 4),
                                                           stbi_image_free);
    if (!pixels) return -1;
    int count = 0;
    for (int i = 0; i < width * height; ++i) count += pixels.get()[4 * i + 1] > 48;
    return count;
}

// A dark image with the listed pixels bright.
Bytes imageWithBrightPixels(int width, int height, const std::vector<glm::ivec2>& bright) {
    Bytes pixels = filled(width, height, {30, 20, 40, 255});
    for (glm::ivec2 p : bright) {
        for (int c = 0; c < 3; ++c) pixels[static_cast<size_t>(4 * (p.y * width + p.x) + c)] = 255;
    }
    return encodePng(width, height, 4, pixels);
}

// Where a point of the image's pixel lands in the window, the camera looking down -z from
// distance: the image upright and centred, 0.125 units a pixel.
glm::vec2 windowPlace(glm::ivec2 pixel, glm::ivec2 imageSize, float distance) {
    const glm::vec4 world((pixel.x - 0.5f * imageSize.x) * 0.125f, (0.5f * imageSize.y - pixel.y) * 0.125f, -distance,
                          1.0f);
    const glm::mat4 projection = glm::perspective(glm::radians(45.0f), 900.0f / 506.0f, 0.1f, 100.0f);
    const glm::vec4 clip = projection * world;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return (ndc * 0.5f + 0.5f) * glm::vec2(SceneHarness::windowWidth, SceneHarness::windowHeight);
}

// The mean place of the pixels brighter than the threshold in every channel; (-1, -1) if none.
glm::vec2 brightCentre(const Picture& picture, float threshold) {
    glm::vec2 sum(0.0f);
    int count = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const glm::vec4 p = picture.at(x, y);
            if (p.r > threshold && p.g > threshold && p.b > threshold) {
                sum += glm::vec2(x + 0.5f, y + 0.5f);
                ++count;
            }
        }
    return count ? sum / static_cast<float>(count) : glm::vec2(-1.0f);
}

// A second scene object made from another end image, drawn in part 17's place; the show's own
// end image is put back afterwards.
class StandInScene {
public:
    StandInScene(CorvanelC64Scene& scene, const Bytes& png) : scene_(scene), endImage_(readFile(extractedEndImage())) {
        writeFile(extractedEndImage(), png);
        scene_.init(0);
        demoParts[part] = &scene_;
    }
    ~StandInScene() {
        demoParts[part] = &c64Scene;
        writeFile(extractedEndImage(), endImage_);
    }

private:
    CorvanelC64Scene& scene_;
    Bytes endImage_;
};
}  // namespace

// One instance per pixel of the end image whose green is above 48; before 5 s the dots are not
// seen at all, at 10 s they are white on the tube's grey.
TEST(CorvanelC64Scene, DotsComeFromTheBrightPixelsAndShowFromFiveSeconds) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    const int brightPixels = pixelsWithGreenAbove48(extractedEndImage());
    ASSERT_GT(brightPixels, 100);
    EXPECT_EQ(c64Scene.instanceOffsets.size(), static_cast<size_t>(brightPixels));
    EXPECT_EQ(c64Scene.instanceIndices.size(), static_cast<size_t>(brightPixels));
    EXPECT_EQ(c64Scene.instanceIndices.back(), static_cast<float>(brightPixels - 1));

    struct Moment {
        const char* name;
        float partSeconds;
    };
    for (Moment m : {Moment{"blue", 0.5f}, Moment{"digits", 3.0f}, Moment{"squashed", 7.4f}, Moment{"dots", 10.0f},
                     Moment{"flying_apart", 11.6f}}) {
        show.clearTracks();
        SyncValues.cam_z = -16.0f;
        show.renderPart(part, musicSeconds + m.partSeconds, m.partSeconds);
        const Picture window = show.window();
        show.screenshot(window, folder, m.name);
        EXPECT_TRUE(show.glErrors().empty()) << m.name;
        EXPECT_TRUE(window.allFinite()) << m.name;
    }
    for (double fraction : {0.1, 0.5, 0.9}) {
        show.renderStandinShow(part, fraction);
        show.screenshot(show.window(), folder, "standin_" + std::to_string(static_cast<int>(fraction * 10)));
        EXPECT_TRUE(show.glErrors().empty()) << "stand-in show at " << fraction;
    }

    // Before 1 s the screen is plain blue.
    show.clearTracks();
    show.renderPart(part, musicSeconds + 0.5f, 0.5f);
    const Picture blue = show.window();
    EXPECT_LT(blue.pixelsUnlike(glm::vec4(screenBlue * 0.7f, 1.0f), 0.03f), blue.width * blue.height / 20);

    // At 10 s: most of the picture is the tube's grey, and the dots are white.
    show.clearTracks();
    SyncValues.cam_z = -16.0f;
    show.renderPart(part, musicSeconds + 10.0f, 10.0f);
    const Picture dots = show.window();
    const int pixels = dots.width * dots.height;
    EXPECT_LT(dots.pixelsUnlike(glm::vec4(tubeGrey, 1.0f), 0.03f), pixels / 2);
    EXPECT_GT(pixels - dots.pixelsUnlike(glm::vec4(1.0f), 0.1f), pixels / 100);

    // At 4 s the full cloud gives the same picture as a cloud without points.
    show.renderPart(part, musicSeconds + 4.0f, 4.0f);
    const Picture withDots = show.window();
    CorvanelC64Scene& darkScene = newSceneKeptForTheRun<CorvanelC64Scene>();
    {
        StandInScene dark(darkScene, imageWithBrightPixels(32, 18, {}));
        EXPECT_TRUE(darkScene.instanceOffsets.empty());
        show.renderPart(part, musicSeconds + 4.0f, 4.0f);
    }
    const Picture withoutDots = show.window();
    int differing = 0;
    for (int y = 0; y < withDots.height; ++y)
        for (int x = 0; x < withDots.width; ++x)
            differing += glm::any(glm::greaterThan(glm::abs(withDots.at(x, y) - withoutDots.at(x, y)), glm::vec4(1e-3f)));
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(show.glErrors().empty());
}

// A single bright pixel of a wide image becomes a dot at its own place, upright: right of the
// middle and above it for a pixel right of the image's middle in its top rows.
TEST(CorvanelC64Scene, BrightPixelLandsAtItsOwnPlace) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    const glm::ivec2 imageSize(16, 9), pixel(12, 1);
    constexpr float distance = 6.0f;
    CorvanelC64Scene& onePointScene = newSceneKeptForTheRun<CorvanelC64Scene>();
    StandInScene onePoint(onePointScene, imageWithBrightPixels(imageSize.x, imageSize.y, {pixel}));
    ASSERT_EQ(onePointScene.instanceOffsets.size(), 1u);
    EXPECT_EQ(onePointScene.instanceOffsets[0], glm::vec3(pixel, 0));

    show.clearTracks();
    SyncValues.cam_z = -distance;
    show.renderPart(part, musicSeconds + 11.0f, 11.0f);
    const Picture window = show.window();
    show.screenshot(window, folder, "one_point");
    EXPECT_TRUE(show.glErrors().empty());
    const glm::vec2 expected = windowPlace(pixel, imageSize, distance);
    const glm::vec2 found = brightCentre(window, 0.6f);
    EXPECT_NEAR(found.x, expected.x, 15.0f);
    EXPECT_NEAR(found.y, expected.y, 15.0f);
}
