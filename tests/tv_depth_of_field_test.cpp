// The television parts' depth-of-field copy alone, at a small render size: alpha x 100 is the
// depth, in focus at 1.1; its gather stops where no neighbour's blur reaches, which must draw what
// the full gather drew.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>

#include "render/render_targets.h"
#include "render/screen_quad.h"
#include "render/shader.h"
#include "scenes/base/scene_chain.h"
#include "scenes/base/tv_ray_march.h"
#include "tests/support/output_capture.h"
#include "tests/support/post_processing_fixture.h"
#include "tests/support/rgba_picture.h"

namespace {
constexpr int width = 131, height = 74;

class TvDepthOfField : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(post.ready());
        OutputCapture quiet;
        CreateFrameBuffer(width, height);
        quad.initFullscreen();
        dofCopy = std::make_unique<Shader>("./shaders/screenquad_vtx.glsl", "./shaders/postprocessors/new_dof2.fs", "", true);
    }

    // The picture as the ray-march leaves it in the scene colour texture, its alpha from alphaAt.
    void sceneHolds(const RgbaPicture& colours, const std::function<float(int, int)>& alphaAt) {
        fillTexture(sceneColorTexture, [&](int x, int y) { return glm::vec4(glm::vec3(colours.texel(x, y)), alphaAt(x, y)); });
    }

    Picture copied() {
        depthOfFieldCopy(dofCopy.get(), quad, fbos[0], fbos, rtTextures);
        return post.target(0);
    }

    // The gather as it was before it learnt to stop, into target 1.
    Picture copiedByTheFullGather() {
        std::ofstream(post.dir.path("earlier_new_dof2.fs")) << std::ifstream(CORVANEL_SOURCE_DIR "/tests/data/earlier_post_programs/new_dof2.fs").rdbuf();
        usePackedResources = false;
        Shader earlier(CORVANEL_SOURCE_DIR "/render/shaders/screenquad_vtx.glsl", post.dir.path("earlier_new_dof2.fs"), "", true);
        usePackedResources = true;
        copyPicture(&earlier, quad, fbos[1], sceneColorTexture);
        return post.target(1);
    }

    PostProcessingFixture post{width, height, width, height};
    ScreenQuad quad;
    std::unique_ptr<Shader> dofCopy;
    const RgbaPicture noise = randomPicture(width, height, 7, 0.0f, 1.0f);
};

float spreadOfRed(const Picture& picture) {
    double sum = 0.0, sumSquares = 0.0;
    for (const glm::vec4& p : picture.pixels) {
        sum += p.r;
        sumSquares += p.r * p.r;
    }
    const double n = static_cast<double>(picture.pixels.size());
    return static_cast<float>(std::sqrt(sumSquares / n - (sum / n) * (sum / n)));
}
}  // namespace

TEST_F(TvDepthOfField, BlursByTheDepthInAlphaAndStaysFinite) {
    struct DofCase {
        const char* name;
        float alpha;
        bool sharp;
    };
    const Picture input = [&] {
        sceneHolds(noise, [](int, int) { return 1.0f; });
        return readTexture(sceneColorTexture);
    }();
    for (const DofCase& c : {DofCase{"in focus", 0.011f, true}, DofCase{"alpha 0", 0.0f, false}, DofCase{"far", 1.0f, false}}) {
        SCOPED_TRACE(c.name);
        sceneHolds(noise, [&](int, int) { return c.alpha; });
        const Picture out = copied();
        EXPECT_TRUE(out.allFinite());
        int opaque = 0;
        for (const glm::vec4& p : out.pixels) opaque += p.a == 1.0f;
        EXPECT_EQ(opaque, width * height);
        EXPECT_EQ(out.pixelsUnlike(input, 2e-3f) == 0, c.sharp);
        if (!c.sharp) {
            EXPECT_LT(spreadOfRed(out), 0.5f * spreadOfRed(input));
        }
    }
}

// A picture mostly in focus, with a far band, a near square (the largest blur) and a patch just
// off focus: the gather that stops early draws what the full one drew, in focus and around the blur.
TEST_F(TvDepthOfField, StoppingTheGatherEarlyChangesNothing) {
    sceneHolds(noise, [](int x, int y) {
        if (x >= 60 && x < 66 && y >= 30 && y < 36) return 0.0f;  // nearer than the nearest focus: 20 pixels
        if (y < 10) return 1.0f;                                    // far: about 4.5 pixels
        if (x > 100 && y > 50) return 0.015f;                       // just off focus
        if (x == width - 1 && y == height - 1) return 0.0f;         // the corner beyond the last whole tile
        return 0.011f;                                              // in focus
    });
    const Picture full = copiedByTheFullGather();
    const Picture stopping = copied();
    EXPECT_EQ(stopping.pixelsUnlike(full, 2e-3f), 0);
    EXPECT_GT(stopping.pixelsUnlike(readTexture(sceneColorTexture), 2e-3f), 500) << "the picture is blurred somewhere";
}
