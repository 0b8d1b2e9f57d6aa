#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "render/model_registry.h"
#include "render/render_targets.h"
#include "scenes/corvanel_creds_brastel.h"
#include "sync/sync_tracks.h"
#include "tests/support/output_capture.h"
#include "tests/support/scene_harness.h"

// parts 2, 3 and 4: the names assemble by credz:credits_indices, the cone adds light by
// credz:credits_light_amount; the scene picture (sceneColorTexture) is read before the
// post-effect chain blurs it.
namespace {
const char* const folder = "credits";
const float notANumber = std::numeric_limits<float>::quiet_NaN();

struct CreditsPart {
    int part;
    const char* model;
    std::vector<const char*> texts;
    bool backFacesCulled;
};
const CreditsPart creditsParts[] = {
    {2, "brastel", {"TextMesh"}, true},
    {3, "pelk", {"VeskTextMesh", "PelkTextMesh"}, false},
    {4, "drux", {"TextMesh"}, true},
};

// The most triangles among the part's text meshes.
int triangleCount(const CreditsPart& credits) {
    int most = 0;
    for (const char* text : credits.texts)
        most = std::max(most, static_cast<int>(getModel(credits.model)->getMeshByName(text)->indices.size() / 3));
    return most;
}

// Fixed tracks: the camera 2.5 in front of the names, one light in front of them.
void setTracks(float indices, float lightAmount) {
    SyncValues = SyncValueRecord{};
    SyncValues.cam_z = -2.5f;
    SyncValues.pl1_pos_x = 1.0f;
    SyncValues.pl1_pos_y = 1.0f;
    SyncValues.pl1_pos_z = 3.0f;
    SyncValues.pl1_state = 1.0f;
    SyncValues.credits_indices = indices;
    SyncValues.credits_light_amount = lightAmount;
}

Picture scenePicture(SceneHarness& show, int part, float indices, float lightAmount, const std::string& name) {
    setTracks(indices, lightAmount);
    show.renderPart(part, 10.0f, 1.0f);
    EXPECT_TRUE(show.glErrors().empty()) << name;
    Picture picture = readTexture(sceneColorTexture);
    EXPECT_TRUE(picture.allFinite()) << name;
    show.screenshot(picture, folder, "part" + std::to_string(part) + "_" + name);
    return picture;
}

// Pixels whose colour differs by more than the tolerance in some channel.
std::vector<glm::ivec2> changedPixels(const Picture& a, const Picture& b, float tolerance = 0.02f) {
    std::vector<glm::ivec2> changed;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const glm::vec4 d = glm::abs(a.at(x, y) - b.at(x, y));
            if (std::max({d.r, d.g, d.b}) > tolerance) changed.push_back({x, y});
        }
    return changed;
}

float meanX(const std::vector<glm::ivec2>& pixels) {
    double sum = 0;
    for (const glm::ivec2& p : pixels) sum += p.x;
    return pixels.empty() ? 0.0f : static_cast<float>(sum / static_cast<double>(pixels.size()));
}

float brightness(glm::vec4 colour) { return colour.r + colour.g + colour.b; }
}  // namespace

TEST(CreditsScenes, NamesAssembleByTheIndexAndTheConeOnlyAddsLight) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    for (const CreditsPart& credits : creditsParts) {
        SCOPED_TRACE(testing::Message() << "part " << credits.part);
        const int part = credits.part;
        const auto count = static_cast<float>(triangleCount(credits));
        ASSERT_GT(count, 100.0f);

        const Picture whole = scenePicture(show, part, count, 0.0f, "whole");
        const Picture beyond = scenePicture(show, part, 1e30f, 0.0f, "beyond");
        const Picture gone = scenePicture(show, part, -1e30f, 0.0f, "gone");
        const Picture first = scenePicture(show, part, 0.0f, 0.0f, "first");
        const Picture unknown = scenePicture(show, part, notANumber, 0.0f, "nan");

        // At and beyond the last triangle the whole name stands; far below 0 every triangle is
        // thrown out of the picture.
        EXPECT_TRUE(changedPixels(whole, beyond, 0.0f).empty());
        const std::vector<glm::ivec2> name = changedPixels(whole, gone);
        EXPECT_GT(name.size(), 2000u);
        // At 0 only the first triangle stands: the later a triangle (the further right), the
        // further it is thrown, so the changes lie right of the name's middle.
        const std::vector<glm::ivec2> thrown = changedPixels(whole, first);
        EXPECT_GT(thrown.size(), name.size() / 10);
        EXPECT_GT(meanX(thrown), meanX(name) + 0.02f * whole.width);
        EXPECT_TRUE(changedPixels(first, unknown, 0.0f).empty()) << "NaN counts as 0";

        // With clockwise triangles taken as the front, a name drawn with back faces culled loses
        // other thrown triangles; one drawn whole covers the same pixels, only lit from the other
        // side.
        glFrontFace(GL_CW);
        const Picture otherFront = scenePicture(show, part, 0.0f, 0.0f, "first_clockwise_front");
        glFrontFace(GL_CCW);
        const std::vector<glm::ivec2> covered = changedPixels(gone, first), coveredNow = changedPixels(gone, otherFront);
        std::vector<glm::ivec2> either;
        const auto byRow = [](glm::ivec2 a, glm::ivec2 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
        std::set_symmetric_difference(covered.begin(), covered.end(), coveredNow.begin(), coveredNow.end(),
                                      std::back_inserter(either), byRow);
        EXPECT_EQ(either.size() > 2000u, credits.backFacesCulled) << either.size() << " pixels covered by one only";

        // The cone adds light inside its beam and nowhere else.
        const Picture lit = scenePicture(show, part, count, 1.0f, "lit");
        const std::vector<glm::ivec2> glow = changedPixels(whole, lit);
        EXPECT_GT(glow.size(), 2000u);
        for (const glm::ivec2& p : glow) {
            ASSERT_GT(brightness(lit.at(p.x, p.y)), brightness(whole.at(p.x, p.y))) << p.x << ", " << p.y;
            ASSERT_TRUE(p.x > whole.width / 8 && p.x < whole.width * 7 / 8) << p.x << ", " << p.y;
        }
        const Picture unlit = scenePicture(show, part, count, notANumber, "unlit_nan");
        EXPECT_TRUE(changedPixels(whole, unlit, 0.0f).empty()) << "NaN light counts as 0";

        // The amount is not capped: twice the amount adds twice the light (mended fault: it was
        // held at 1). Fragments too faint at 1 are drawn at 2 and, writing depth, hide some cone
        // behind them, so not every pixel gains. Below 0 every fragment is discarded, as at 0.
        const Picture twice = scenePicture(show, part, count, 2.0f, "lit_twice");
        const std::vector<glm::ivec2> changed = changedPixels(lit, twice);
        const auto brighter = std::count_if(changed.begin(), changed.end(), [&](glm::ivec2 p) {
            return brightness(twice.at(p.x, p.y)) > brightness(lit.at(p.x, p.y));
        });
        EXPECT_GT(changed.size(), glow.size() / 2);
        EXPECT_GT(brighter, static_cast<long>(changed.size() * 9 / 10));
        const Picture negative = scenePicture(show, part, count, -3.0f, "light_negative");
        EXPECT_TRUE(changedPixels(whole, negative, 0.0f).empty()) << "a negative amount adds nothing";
    }
}

TEST(CreditsScenes, OnlyPartTwoCopiesDepthAndMissingMeshesDrawNothing) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    struct Case {
        int part;
        bool copiesDepth;
    };
    const GLfloat marker[4] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (const Case& c : {Case{2, true}, Case{3, false}, Case{4, false}}) {
        SCOPED_TRACE(testing::Message() << "part " << c.part);
        glBindTexture(GL_TEXTURE_2D, sceneDepthTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, 4, 4, 0, GL_RGBA, GL_FLOAT, nullptr);
        glClearTexImage(sceneDepthTexture, 0, GL_RGBA, GL_FLOAT, marker);
        setTracks(1e6f, 1.0f);
        show.renderPart(c.part, 10.0f, 1.0f);
        EXPECT_TRUE(show.glErrors().empty());
        glBindTexture(GL_TEXTURE_2D, sceneDepthTexture);
        GLint format = 0, width = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        if (!c.copiesDepth) {
            EXPECT_EQ(format, GL_RGBA16F);
            EXPECT_EQ(readTexture(sceneDepthTexture).at(1, 1), glm::vec4(0.25f, 0.5f, 0.75f, 1.0f));
            continue;
        }
        EXPECT_EQ(format, GL_DEPTH_COMPONENT24);
        ASSERT_EQ(width, 900);
        std::vector<float> depth(900 * 506);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
        EXPECT_EQ(depth[0], 1.0f) << "the background quad writes no depth";
        EXPECT_LT(*std::min_element(depth.begin(), depth.end()), 0.99f) << "the name's depth is there";
    }

    // part 2 over a model without its meshes, then without a model: nothing of the name or the
    // cone is drawn, each missing mesh is reported once, and the frame still completes.
    Model* const ownModel = credsBrastelScene.textModel;
    setTracks(1e6f, 1.0f);
    show.renderPart(2, 10.0f, 1.0f);
    const Picture background = scenePicture(show, 2, -1e30f, 0.0f, "background");
    for (Model* model : {getModel("pelk"), static_cast<Model*>(nullptr)}) {
        credsBrastelScene.textModel = model;
        OutputCapture output;
        const Picture twice[] = {scenePicture(show, 2, 1e6f, 1.0f, "missing"), scenePicture(show, 2, 1e6f, 1.0f, "missing")};
        const std::string printed = output.out();
        for (const Picture& picture : twice) EXPECT_TRUE(changedPixels(background, picture, 0.0f).empty());
        if (!model) continue;
        for (const char* mesh : {"\"TextMesh\"", "\"LightConeMesh\""}) {
            const std::string line = std::string("model pelk has no mesh ") + mesh;
            EXPECT_NE(printed.find(line), std::string::npos) << printed;
            EXPECT_EQ(printed.find(line), printed.rfind(line)) << "reported once";
        }
    }
    credsBrastelScene.textModel = ownModel;
}

TEST(CreditsScenes, StandinShowDrawsEachPartWholeAtThreeMoments) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    for (const CreditsPart& credits : creditsParts) {
        for (double fraction : {0.1, 0.5, 0.9}) {
            SCOPED_TRACE(testing::Message() << "part " << credits.part << " at " << fraction);
            show.renderStandinShow(credits.part, fraction);
            const Picture window = show.window();
            show.screenshot(window, folder,
                            "standin_part" + std::to_string(credits.part) + "_" + std::to_string(static_cast<int>(fraction * 100)));
            EXPECT_TRUE(show.glErrors().empty());
            EXPECT_TRUE(window.allFinite());
            EXPECT_GT(window.pixelsUnlike(window.at(window.width / 2, window.height / 2), 0.1f), window.width * window.height / 4);
        }
    }
}
