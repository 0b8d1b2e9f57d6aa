// The logo particles: made from the opaque pixels of "./textures/plogo.png", attracted towards a
// point, with draws from the C-library-style generator.
#include <gtest/gtest.h>

#include <algorithm>

#include "render/demo_helper.h"
#include "scenes/unused/logo_particles.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/output_capture.h"
#include "tests/support/scratch_working_folder.h"

namespace {
// Returns the buffer's byte size through direct state access. It returns -1 if the query writes
// nothing.
GLint bufferSize(GLuint buffer) {
    GLint size = -1;
    glGetNamedBufferParameteriv(buffer, GL_BUFFER_SIZE, &size);
    return size;
}
}  // namespace

TEST(LogoParticles, OpaquePixelsOfTheLogoBecomeParticlesCentredOnTheCanvas) {
    // Fixed before init so each run draws the same values.
    seedRandomDouble(1);
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    // The relative logo path written below resolves inside this folder, which is the same path
    // init reads.
    ScratchWorkingFolder folder;
    // 3 x 3, rows top to bottom; alpha 60 is not opaque enough, 61 is.
    Bytes pixels = filled(3, 3, {255, 255, 255, 0});
    // Writes one RGBA pixel at byte 4 × (row × 3 + column). For row 2, column 1 that is byte 28.
    const auto setPixel = [&](int row, int column, Bytes rgba) {
        std::copy(rgba.begin(), rgba.end(), pixels.begin() + 4 * (row * 3 + column));
    };
    setPixel(0, 2, {10, 20, 30, 255});
    setPixel(2, 1, {255, 0, 51, 61});
    setPixel(1, 1, {255, 255, 255, 60});
    // The logo is encoded as a 4-channel PNG, so the alpha values above reach init.
    folder.write("./textures/plogo.png", encodePng(3, 3, 4, pixels));

    LogoParticles logo;
    logo.init();
    EXPECT_EQ(logo.imageWidth, 3);
    EXPECT_EQ(logo.imageHeight, 3);
    // The walk meets the pixels row by row; a pixel's column gives its home x, its row its home y.
    ASSERT_EQ(logo.particles.size(), 2u);
    const LogoParticle& first = logo.particles[0];
    const LogoParticle& second = logo.particles[1];
    // The top-right pixel (row 0, column 2) comes first. Its home is its column and row plus (398,
    // 298), which gives (400, 298).
    EXPECT_EQ(first.home, glm::vec2(2 + 398, 0 + 298));
    // Colours are the pixel bytes divided by 255, alpha included.
    EXPECT_EQ(first.color, glm::vec4(10.0f, 20.0f, 30.0f, 255.0f) / 255.0f);
    EXPECT_EQ(second.home, glm::vec2(1 + 398, 2 + 298));
    // 51 / 255 = 0.2 and 61 / 255 is the alpha that only just counts as opaque.
    EXPECT_EQ(second.color, glm::vec4(1.0f, 0.0f, 0.2f, 61.0f / 255.0f));
    for (const LogoParticle& particle : logo.particles) {
        EXPECT_EQ(particle.baseColor, particle.color);
        EXPECT_GE(particle.seed.x, 0.0f);
        EXPECT_LT(particle.seed.x, 1.0f);
        EXPECT_EQ(particle.seed.z, 0.0f);
        EXPECT_EQ(particle.velocity, glm::vec2(0.0f));
        EXPECT_EQ(particle.x, 0);  // the start area is 0 x 0
        EXPECT_EQ(particle.y, 0);
    }
    EXPECT_NE(logo.vbo, 0u);
    // The buffer is sized at 76 bytes per particle: 2 × 76 = 152 for the two opaque pixels.
    EXPECT_EQ(bufferSize(logo.vbo), 2 * 76);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Without the logo file, init writes a message naming the path, makes no particles and still
// creates a buffer, left at size 0.
TEST(LogoParticles, MissingLogoGivesNoParticlesAndAnEmptyBuffer) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    ScratchWorkingFolder folder;
    LogoParticles logo;
    // Capture starts before init so the message about the missing file is caught.
    OutputCapture capture;
    logo.init();
    EXPECT_NE(capture.out().find("./textures/plogo.png"), std::string::npos) << capture.out();
    EXPECT_TRUE(logo.particles.empty());
    EXPECT_NE(logo.vbo, 0u);
    EXPECT_EQ(bufferSize(logo.vbo), 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// No GL context is made here: attract works only on the particles' CPU fields.
TEST(LogoParticles, AttractSetsVelocitiesTowardsThePointAndLeavesPositions) {
    LogoParticles logo;
    logo.particles.resize(3);
    logo.particles[0].x = 100;  // far: strength 500000 / (100^3 * 16)
    logo.particles[1].velocity = glm::vec2(7.0f);  // on the point
    logo.particles[2].x = 1;  // near: strength capped at 0.3

    // Attracts towards (0, 0) with 16 as the factor that divides the strength.
    logo.attract(0.0f, 0.0f, 16.0f);

    // The generator never seeded starts 41, 18467, 6334, 26500; the particle on the point draws none.
    const auto jitter = [](int value) { return static_cast<float>(value) / 32767.0f - 0.5f; };
    // 500000 / (1,000,000 × 16) = 0.03125.
    const float far = 500000.0f / (100.0f * 100.0f * 100.0f * 16.0f);
    // The x term is the distance 100 plus a jitter of up to half that distance either way. The y
    // term is jitter alone.
    EXPECT_FLOAT_EQ(logo.particles[0].velocity.x, far * (100.0f + jitter(41) * 100.0f));
    EXPECT_FLOAT_EQ(logo.particles[0].velocity.y, far * (jitter(18467) * 100.0f));
    // A particle on the point gets zero velocity and takes no draws, so the next particle takes
    // the third and fourth values.
    EXPECT_EQ(logo.particles[1].velocity, glm::vec2(0.0f));
    // At distance 1 the uncapped strength would be 500000 / 16 = 31250, so the cap of 0.3 applies.
    EXPECT_FLOAT_EQ(logo.particles[2].velocity.x, 0.3f * (1.0f + jitter(6334)));
    EXPECT_FLOAT_EQ(logo.particles[2].velocity.y, 0.3f * jitter(26500));
    // attract changes only velocities: every position stays where it was set.
    EXPECT_EQ(logo.particles[0].x, 100);
    EXPECT_EQ(logo.particles[1].x, 0);
    EXPECT_EQ(logo.particles[2].x, 1);
    EXPECT_EQ(logo.particles[2].y, 0);
}

TEST(LogoParticles, RandomFloatStaysWithinItsRange) {
    LogoParticles logo;
    // The first draw, 41, is mapped onto 0 to 1, the same first value the attract test expects.
    EXPECT_FLOAT_EQ(logo.randomFloat(0.0f, 1.0f), 41.0f / 32767.0f);
    // The running minimum starts at the top of the range and the maximum at the bottom, so the
    // first in-range value replaces both.
    float lowest = 3.0f;
    float highest = 2.0f;
    for (int n = 0; n < 100000; ++n) {
        const float value = logo.randomFloat(2.0f, 3.0f);
        ASSERT_GE(value, 2.0f);
        ASSERT_LE(value, 3.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // After 100000 draws both ends of the range are reached within 0.01, so the values are not
    // bunched at one end.
    EXPECT_LT(lowest, 2.01f);
    EXPECT_GT(highest, 2.99f);
}
