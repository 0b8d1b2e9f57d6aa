// Perlin noise, the noise particle pool and its point renderer, and the logo particles.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "audio/music.h"
#include "render/demo_helper.h"
#include "render/shader.h"
#include "scenes/unused/logo_particles.h"
#include "scenes/unused/noise_particle_system.h"
#include "scenes/unused/particle_renderer.h"
#include "scenes/unused/perlin_noise.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/output_capture.h"
#include "tests/support/picture.h"
#include "tests/support/scratch_working_folder.h"

namespace {
// Used to work out the expected spawn point on the curve.
constexpr double pi = 3.14159265359;
// The pool's last entry is never spawned, so this is the most particles that can be alive at once.
constexpr int poolLive = ParticleSystem::maxParticles - 1;

// A point program that puts the spawn curve's neighbourhood in view and shows each colour.
constexpr const char* pointVertexShader = R"(#version 450 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
out vec4 pointColor;
void main() {
    gl_Position = vec4(position.x * 2.0 - 0.5, (position.y - 1.0) * 1.5, 0.0, 1.0);
    pointColor = color;
}
)";
// Alpha is forced to 1, so a particle's alpha, which follows its life, cannot dim its point in the
// readback.
constexpr const char* pointFragmentShader = R"(#version 450 core
in vec4 pointColor;
out vec4 fragColor;
void main() { fragColor = vec4(pointColor.rgb, 1.0); }
)";

std::string screenshotPath(const std::string& name) {
    return std::string(CORVANEL_BINARY_DIR) + "/screenshots/noise_particles/" + name + ".png";
}
}  // namespace

// Seed 12345 fixes the first four permutation entries. The upper 256 entries repeat the lower
// ones, and the lower ones hold each value 0–255 exactly once. On integer lattice points,
// including negative ones and ones past 255, the noise is exactly 0. Zero octaves give 0, which
// octaveNoise01 maps to 0.5.
TEST(PerlinNoise, SeedShufflesThePermutationAndTheNoiseVanishesOnTheLattice) {
    PerlinNoise noise(12345);
    const auto& p = noise.permutation();
    EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}), (std::vector<int>{92, 65, 117, 42}));
    std::vector<bool> seen(256, false);
    for (int i = 0; i < 256; ++i) {
        seen[p[i]] = true;
        ASSERT_EQ(p[256 + i], p[i]) << i;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 256);

    for (auto [x, y, z] : {std::array<double, 3>{0, 0, 0}, {1, 2, 3}, {-1, -5, 7}, {255, 256, -300}}) {
        SCOPED_TRACE(testing::Message() << x << ", " << y << ", " << z);
        EXPECT_EQ(noise.noise(x, y, z), 0.0);
        EXPECT_EQ(noise.octaveNoise(x + 0.3, y + 0.6, z + 0.1, 0), 0.0);
        EXPECT_EQ(noise.octaveNoise01(x + 0.3, y + 0.6, z + 0.1, 0), 0.5);
    }

    // The 0.13 and 0.17 steps, offset by 0.05, keep samples off the lattice. Every value must stay
    // within ±1, and at least one must exceed 0.3 so the noise is not flat.
    double largest = 0.0;
    for (double x = 0.05; x < 4.0; x += 0.13) {
        for (double y = 0.05; y < 4.0; y += 0.17) {
            const double value = noise.noise(x, y, 0.37 * x);
            ASSERT_LE(std::abs(value), 1.0);
            largest = std::max(largest, std::abs(value));
        }
    }
    EXPECT_GT(largest, 0.3);
}

// After init nothing is alive. The first update spawns 5119 of the 5120 entries.
TEST(ParticleSystem, FirstUpdateSpawnsAllButOneParticleOnTheCurve) {
    seedRandomDouble(1);
    ParticleSystem system;
    system.init();
    EXPECT_EQ(system.alive(), 0);
    EXPECT_EQ(system.particles().size(), 5120u);

    const float t = 3.0f;
    system.update(0.0f, false, t);  // a step of 0 leaves the particles where they spawned
    ASSERT_EQ(system.alive(), 5119);
    // At t = 3: x = 0.25 cos(0.75π) ≈ −0.177 and y = 0.5 sin(0.375π) + 1 ≈ 1.462. Green is 0.8 +
    // 0.2 cos 6 ≈ 0.992 and blue is 0.8 + 0.2 sin 3 ≈ 0.828.
    const glm::vec3 onCurve(static_cast<float>(0.25 * std::cos(0.25 * pi * t)),
                            static_cast<float>(0.5 * std::sin(0.125 * pi * t) + 1.0), 0.0f);
    const float green = static_cast<float>(0.8 + 0.2 * std::cos(2.0 * t));
    const float blue = 0.8f + 0.2f * std::sin(t);
    int unlike = 0;
    for (int i = 0; i < system.alive(); ++i) {
        const NoiseParticle& particle = system.particles()[i];
        // Life is drawn from [0.45, 4.5) and red from [0.5, 1). maxLife and alpha both start equal
        // to life.
        const bool asSpawned = particle.position == onCurve && particle.life >= 0.45f && particle.life < 4.5f &&
                               particle.maxLife == particle.life && particle.color.a == particle.life &&
                               particle.color.r >= 0.5f && particle.color.r < 1.0f && particle.color.g == green &&
                               particle.color.b == blue && particle.bounceHeight == 0.5f && !particle.hasFallen &&
                               particle.spawnConstants[0] == 180.0f && particle.spawnConstants[1] == 50.0f &&
                               particle.spawnConstants[2] == 180.0f && particle.spawnConstants[3] == 10.0f;
        if (!asSpawned) ++unlike;
    }
    EXPECT_EQ(unlike, 0);
    EXPECT_EQ(system.particles()[5119].life, 0.0f);  // the last entry is never spawned

    // After reset, an update with a non-zero step spawns the same 5119 particles.
    system.reset();
    EXPECT_EQ(system.alive(), 0);
    system.update(0.01f, false, t);
    EXPECT_EQ(system.alive(), 5119);
}

// A particle already dead when an update starts is replaced by the last live one, which is then
// stepped in that same update. A particle that dies during its own step stays in the pool until
// the next update.
TEST(ParticleSystem, DeadParticleGoesAtTheNextUpdateAndTheOneSwappedInIsStepped) {
    seedRandomDouble(1);
    ParticleSystem system;
    system.init();
    system.update(0.0f, false, 0.0f);
    auto& pool = system.particles();
    const float dt = 0.01f;
    pool[10].life = 0.0f;
    pool[20].life = dt / 2;  // runs out during its own step
    // Copied before the update, because that update moves this particle into slot 10.
    const NoiseParticle last = pool[poolLive - 1];

    system.update(dt, false, 0.0f);
    EXPECT_EQ(system.alive(), poolLive - 1);
    EXPECT_EQ(pool[10].maxLife, last.maxLife);  // the last live particle took slot 10 ...
    EXPECT_FLOAT_EQ(pool[10].life, last.life - dt);  // ... and was stepped in the same update
    EXPECT_LE(pool[20].life, 0.0f);  // still in the pool

    // The next update tops the pool up by one, then drops the particle that died in its step.
    system.update(dt, false, 0.0f);
    EXPECT_EQ(system.alive(), poolLive - 1);
    EXPECT_GT(pool[20].life, 0.0f);
    system.update(dt, false, 0.0f);
    EXPECT_EQ(system.alive(), poolLive);
}

// The cases put y at ±0.6, which the names place beyond the band, and at 0 inside it. A reversal
// multiplies bounceHeight by 0.85: 0.5 becomes 0.425, and 0.425 becomes 0.36125. Any fall with
// bouncing on sets hasFallen, even inside the band. After the step, alpha is 1 − 0.001 = 0.999.
TEST(NoiseParticle, BouncesBetweenTheBandsEdgesAndShrinksTheBand) {
    struct Case {
        const char* name;
        bool bounce;
        float y, velocityY;
        bool hasFallen;
        float bounceHeight;
        bool reversed;
        float bounceHeightAfter;
    };
    const Case cases[] = {
        {"falling below the band", true, -0.6f, -1.0f, false, 0.5f, true, 0.5f * 0.85f},
        {"rising above it after a fall", true, 0.6f, 1.0f, true, 0.425f, true, 0.425f * 0.85f},
        {"rising above it before any fall", true, 0.6f, 1.0f, false, 0.5f, false, 0.5f},
        {"falling inside the band", true, 0.0f, -1.0f, false, 0.5f, false, 0.5f},
        {"bounce off", false, -0.6f, -1.0f, false, 0.5f, false, 0.5f},
    };
    const PerlinNoise noise(12345);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NoiseParticle particle;
        particle.life = 1.0f;
        particle.position = glm::vec3(0.3f, c.y, 0.7f);
        particle.velocity = glm::vec3(0.0f, c.velocityY, 0.0f);
        particle.hasFallen = c.hasFallen;
        particle.bounceHeight = c.bounceHeight;
        // The small step keeps the particle close to where it started.
        particle.update(0.001f, c.bounce, noise, 0.0f);
        const bool reversed = (particle.velocity.y > 0.0f) != (c.velocityY > 0.0f);
        EXPECT_EQ(reversed, c.reversed);
        EXPECT_FLOAT_EQ(particle.bounceHeight, c.bounceHeightAfter);
        EXPECT_EQ(particle.hasFallen, c.hasFallen || (c.bounce && c.velocityY < 0.0f));
        EXPECT_FLOAT_EQ(particle.color.a, 0.999f);
    }
}

// Each axis pushes by a quarter of the noise at the particle moved to [-1, 1], over 2, 1 and 12
// octaves early in the run; the pushes add to the velocity across and upwards only.
TEST(NoiseParticle, NoisePushesByAQuarterOfItsValue) {
    const PerlinNoise noise(12345);
    const glm::vec3 at(0.3f, 0.2f, 0.7f);
    NoiseParticle particle;
    particle.life = 1.0f;
    particle.position = at;
    particle.update(0.001f, false, noise, 0.0f);
    // octaveNoise01 in [0, 1] is mapped to [−1, 1] and then quartered, so each push lies within
    // ±0.25.
    const auto push = [&](int octaves) { return 0.25 * (2.0 * noise.octaveNoise01(at.x, at.y, at.z, octaves) - 1.0); };
    EXPECT_NEAR(particle.force.x, push(2), 1e-6);
    EXPECT_NEAR(particle.force.y, push(1), 1e-6);
    EXPECT_NEAR(particle.force.z, push(12), 1e-6);
    EXPECT_GT(std::abs(particle.force.x) + std::abs(particle.force.y) + std::abs(particle.force.z), 0.01f);
    // After one step the velocity equals the x and y pushes themselves, not scaled by the step; z
    // gets no push.
    EXPECT_EQ(particle.velocity, glm::vec3(particle.force.x, particle.force.y, 0.0f));
}

// Before init the renderer has no buffer. init creates the vertex array and leaves none bound. The
// first draw must produce 5119 points, upload 156 bytes for each, 798564 bytes in all, and again
// leave no vertex array bound.
TEST(ParticleRenderer, FirstDrawDrawsAllButOneParticleAsPoints) {
    seedRandomDouble(1);
    constexpr int size = 200;
    GlTestContext gl(size, size);
    ASSERT_TRUE(gl.ready()) << gl.error();
    ScratchWorkingFolder folder(ScratchWorkingFolder::ShaderFiles::absent);
    folder.write("./shaders/test_points.vs", pointVertexShader);
    folder.write("./shaders/test_points.fs", pointFragmentShader);
    Shader points("./shaders/test_points.vs", "./shaders/test_points.fs", "", false);

    ParticleRenderer renderer;  // no GL yet
    EXPECT_EQ(renderer.vbo, 0u);
    renderer.init();
    EXPECT_NE(renderer.vao, 0u);
    GLint boundVertexArray = -1;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &boundVertexArray);
    EXPECT_EQ(boundVertexArray, 0);

    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    points.use();
    musicTime = 0.0f;
    // A GL_PRIMITIVES_GENERATED query counts the points the draw produces.
    GLuint query = 0;
    glGenQueries(1, &query);
    glBeginQuery(GL_PRIMITIVES_GENERATED, query);
    renderer.draw(0.5f, glm::vec3(0.0f));
    glEndQuery(GL_PRIMITIVES_GENERATED);
    GLuint drawn = 0;
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &drawn);
    EXPECT_EQ(drawn, 5119u);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    GLint uploaded = 0;
    glGetNamedBufferParameteriv(renderer.vbo, GL_BUFFER_SIZE, &uploaded);
    EXPECT_EQ(uploaded, 5119 * 156);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &boundVertexArray);
    EXPECT_EQ(boundVertexArray, 0);

    // Every point shows its particle's colour from attribute 1: at music time 0 green is 1 and
    // blue 0.8, red a draw in [0.5, 1).
    Picture first = readWindow(size, size);
    writePng(first, screenshotPath("first_draw"));
    int lit = 0;
    int miscoloured = 0;
    // Pixels with green under 0.1 count as background. Red is checked against 0.49 rather than 0.5
    // to allow for rounding.
    for (const glm::vec4& pixel : first.pixels) {
        if (pixel.g < 0.1f) continue;
        ++lit;
        if (std::abs(pixel.g - 1.0f) > 0.01f || std::abs(pixel.b - 0.8f) > 0.01f || pixel.r < 0.49f) ++miscoloured;
    }
    EXPECT_GT(lit, 100);
    EXPECT_EQ(miscoloured, 0);

    // Later frames move the cloud along the curve.
    for (int frame = 1; frame <= 40; ++frame) {
        glClear(GL_COLOR_BUFFER_BIT);
        // Steps of 0.1 s over 40 frames reach 4 s of music time. Only the absence of a GL error is
        // checked; the final picture is saved for viewing.
        musicTime = 0.1f * static_cast<float>(frame);
        renderer.draw(0.1f, glm::vec3(0.0f));
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    writePng(readWindow(size, size), screenshotPath("after_four_seconds"));
}
