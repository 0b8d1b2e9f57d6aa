/*
 * Tests the mesh parts' camera, model and field-of-view helpers by pushing points (w 1) and
 * directions (w 0) through the matrices they return and comparing within 1e-5. It then runs the
 * depth-of-field composite over a random picture and a hand-made depth texture. The in-focus half
 * must come out unchanged, away from the depth edge. The far half's roughness must fall with a
 * real lens and stay the same with all-zero lens values.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <cmath>
#include <limits>
#include <vector>

#include "scenes/base/camera_view.h"
#include "scenes/base/mesh_scene_pass.h"
#include "tests/support/effect_pass.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/rgba_picture.h"

// The mesh parts' shared pass: its camera and model matrices on the CPU, and its depth-of-field
// composite program alone over a fixture picture and depth.
namespace {
using glm::vec3;
using glm::vec4;

// Compares componentwise within 1e-5, which absorbs the float error of sin and cos at 90 degrees.
bool near(vec4 a, vec4 b) { return glm::all(glm::lessThan(glm::abs(a - b), vec4(1e-5f))); }

// Formats a vector for the failure message.
testing::Message show(vec4 v) { return testing::Message() << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")"; }
}  // namespace

// Angles are in degrees. The view is offset × Rx × Ry × Rz, so a vector meets Rz first and the
// offset last.
TEST(MeshScenePass, ViewIsTheOffsetTimesRxRyRz) {
    EXPECT_EQ(cameraView(vec3(0.0f), vec3(0.0f)), glm::mat4(1.0f));
    struct Case {
        const char* what;
        vec3 offset;
        vec3 rotation;
        vec4 in;
        vec4 out;
    };
    // "Turned, then moved": Ry 90 takes (1, 0, 0) to (0, 0, -1), and the offset (2, 0, 0) then
    // gives (2, 0, -1). "Y acts before X": Ry 90 gives (0, 0, -1), which Rx 90 turns into (0, 1,
    // 0).
    const Case cases[] = {
        {"no offset or turn leaves a point", vec3(0.0f), vec3(0.0f), {1, 2, 3, 1}, {1, 2, 3, 1}},
        {"the offset is not turned", {0, 0, -5}, {30, 45, 60}, {0, 0, 0, 1}, {0, 0, -5, 1}},
        {"turned, then moved", {2, 0, 0}, {0, 90, 0}, {1, 0, 0, 1}, {2, 0, -1, 1}},
        {"the offset does not move a direction", {7, 8, 9}, {0, 0, 90}, {1, 0, 0, 0}, {0, 1, 0, 0}},
        {"Y acts before X", {0, 0, 0}, {90, 90, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}},
        {"Z acts before Y", {0, 0, 0}, {0, 90, 90}, {1, 0, 0, 0}, {0, 1, 0, 0}},
        {"Z acts before X", {0, 0, 0}, {90, 0, 90}, {1, 0, 0, 0}, {0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        const vec4 out = cameraView(c.offset, c.rotation) * c.in;
        EXPECT_TRUE(near(out, c.out)) << c.what << ": " << show(out) << " instead of " << show(c.out);
    }
}

// The fields are position, rotation in degrees and scale, and an empty Placement is the identity.
TEST(MeshScenePass, PlacementScalesThenTurnsThenMoves) {
    struct Case {
        Placement placement;
        vec4 in;
        vec4 out;
    };
    // Second case: (1, 0, 0) scaled by 2 is (2, 0, 0), Ry 90 makes it (0, 0, -2), and moving by
    // (1, 0, 0) gives (1, 0, -2). Third case: scaled to (1, 0, 0), Rz 90 makes it (0, 1, 0), Rx 90
    // makes it (0, 0, 1), and moving gives (0, 1, 1).
    const Case cases[] = {
        {{}, {1, 2, 3, 1}, {1, 2, 3, 1}},
        {{{1, 0, 0}, {0, 90, 0}, vec3(2.0f)}, {1, 0, 0, 1}, {1, 0, -2, 1}},
        {{{0, 1, 0}, {90, 0, 90}, vec3(0.5f)}, {2, 0, 0, 1}, {0, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        const vec4 out = placementMatrix(c.placement) * c.in;
        EXPECT_TRUE(near(out, c.out)) << show(out) << " instead of " << show(c.out);
    }
}

TEST(MeshScenePass, FieldOfViewFallsBackTo45OutsideItsRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        float track;
        float used;
    };
    // Only values strictly between 0 and 180 are kept. 0, 180, negatives, larger values, NaN and
    // infinity all become 45.
    for (const Case& c : {Case{45, 45}, Case{60, 60}, Case{0.5f, 0.5f}, Case{179.5f, 179.5f}, Case{0, 45},
                          Case{-30, 45}, Case{180, 45}, Case{270, 45}, Case{nan, 45}, Case{infinity, 45}}) {
        EXPECT_EQ(usableFieldOfView(c.track), c.used) << c.track;
    }
}

// The composite alone: stripes over a depth that is in focus on the left half and far away on
// the right half.
class DepthOfFieldComposite : public testing::Test {
protected:
    static constexpr int width = 64;
    static constexpr int height = 16;
    static constexpr float focusMetres = 1.5f;

    void SetUp() override { ASSERT_TRUE(gl.ready()) << gl.error(); }

    // The depth-buffer value at that distance, for the mesh parts' projection (near 0.1, far 100).
    static float depthAt(float metres) {
        // At 1.5 m the NDC depth is 1.002 - 20 / 149.85 ≈ 0.8685, a stored depth of about 0.9343.
        // At 20 m it is about 0.9960.
        const float n = 0.1f, f = 100.0f;
        const float ndc = (f + n) / (f - n) - 2.0f * f * n / ((f - n) * metres);
        return ndc * 0.5f + 0.5f;
    }

    GLuint depthTexture() {
        std::vector<float> depth(width * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) depth[y * width + x] = depthAt(x < width / 2 ? focusMetres : 20.0f);
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        // A 24-bit depth texture filled from floats between 0 and 1.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
        // Nearest filtering keeps each pixel's own depth, so the two halves do not mix at the
        // edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        return texture;
    }

    // How much neighbouring pixels of a row differ, on average, over x0..x1: blur lowers it.
    static float roughness(const RgbaPicture& picture, int x0, int x1) {
        float sum = 0.0f;
        int count = 0;
        // Two rows at the top and at the bottom are left out of the average.
        for (int y = 2; y < height - 2; ++y)
            for (int x = x0; x + 1 < x1; ++x, ++count) sum += std::fabs(picture.texel(x + 1, y).r - picture.texel(x, y).r);
        return sum / static_cast<float>(count);
    }

    // Declared before pass, so the context exists when the pass is constructed.
    GlTestContext gl;
    EffectPass pass{width, height};
};

TEST_F(DepthOfFieldComposite, BlursWhatLiesOffTheFocalPlaneAndKeepsTheRestSharp) {
    const RgbaPicture in = randomPicture(width, height, 7, 0.0f, 1.0f);
    const GLuint picture = pass.addTexture(in);
    const GLuint depth = depthTexture();
    struct Lens {
        const char* what;
        float focalDepth, focalLength, fstop, coc;
        bool blursFarHalf;
    };
    // The second lens has every lens value at 0 and expects the whole picture to pass through
    // unblurred.
    const Lens lenses[] = {
        {"a 12 mm lens at f/2 focused at 1.5 m", focusMetres, 12.0f, 2.0f, 0.03f, true},
        {"lens tracks without keys give no answer and no blur", 0.0f, 0.0f, 0.0f, 0.0f, false},
    };
    constexpr int margin = 10;  // the blur reaches 8 pixels across the depth edge
    for (const Lens& lens : lenses) {
        SCOPED_TRACE(lens.what);
        const RgbaPicture out = pass.run("screenquad4_dof_fs.glsl", {{"renderTex", picture}, {"depthTex", depth}},
                                         [&](Shader& shader) {
                                             shader.setFloat("focalDepth", lens.focalDepth);
                                             shader.setFloat("focalLength", lens.focalLength);
                                             shader.setFloat("fstop", lens.fstop);
                                             shader.setFloat("u_coc", lens.coc);
                                             shader.setFloat("u_dof_blur_scale", 1.0f);
                                             shader.setFloat("u_dof_threshold", 1.023f);
                                             shader.setFloat("u_dof_gain", 100.0f);
                                             shader.setFloat("u_dof_bias", 0.5f);
                                         });
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        // Every channel must be finite, for the zero lens as well.
        for (float channel : out.texels) ASSERT_TRUE(std::isfinite(channel));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width / 2 - margin; ++x) ASSERT_NEAR(out.texel(x, y).r, in.texel(x, y).r, 1e-3f) << x << ", " << y;
        // Roughness is measured from column 42 to the right edge.
        const float farRoughness = roughness(out, width / 2 + margin, width);
        if (lens.blursFarHalf)
            EXPECT_LT(farRoughness, 0.4f * roughness(in, width / 2 + margin, width));
        else
            EXPECT_NEAR(farRoughness, roughness(in, width / 2 + margin, width), 1e-3f);
    }
}
