/*
 * Turns a logo image into particles. init reads the image's RGBA bytes and makes one particle per
 * sufficiently opaque pixel, with a random start and the pixel's canvas place as home. It then
 * uploads the particle array as one buffer. attract later rewrites every velocity, jittered
 * through randomFloat's member generator.
 */
#include "scenes/unused/logo_particles.h"

#include <algorithm>
#include <cmath>

#include "render/demo_helper.h"
#include "render/texture_loader.h"

namespace {
constexpr unsigned char opaqueAlpha = 60;
constexpr float attractStrength = 500000.0f;
constexpr float maxVelocityScale = 0.3f;
}  // namespace

void LogoParticles::init() {
    std::vector<unsigned char> bytes = TextureLoader(false).loadImageBytes(imagePath, &imageWidth, &imageHeight);
    // Centres the image on the canvas; for example, a 200-wide image starts at x 300, and one
    // wider than 800 gets a negative offset.
    const int offsetX = (canvasWidth - imageWidth) / 2;
    const int offsetY = (canvasHeight - imageHeight) / 2;
    const unsigned char* pixel = bytes.data();
    for (int i = 0; i < imageHeight; ++i) {
        // Four bytes per pixel, row by row; the pointer still advances for skipped pixels because
        // the increment sits in the loop header.
        for (int j = 0; j < imageWidth; ++j, pixel += 4) {
            if (pixel[3] <= opaqueAlpha) continue;
            LogoParticle particle;
            // One draw per statement: the order of the draws is part of the result.
            particle.seed.x = static_cast<float>(randomDouble(0.0, 1.0));
            particle.seed.y = static_cast<float>(randomDouble(0.0, 1.0));
            // Dividing the bytes by 255 gives 0 to 1 per channel.
            particle.color = glm::vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
            particle.baseColor = particle.color;
            particle.home = glm::vec2(j + offsetX, i + offsetY);
            particle.x = static_cast<int>(randomDouble(0.0, areaWidth));
            particle.y = static_cast<int>(randomDouble(0.0, areaHeight));
            particles.push_back(particle);
        }
    }
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // The bytes go up exactly as laid out in memory, which the header's size and offset checks
    // fix; the buffer stays bound to GL_ARRAY_BUFFER.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particles.size() * sizeof(LogoParticle)), particles.data(),
                 GL_STREAM_DRAW);
}

void LogoParticles::attract(float x, float y, float k) {
    for (LogoParticle& particle : particles) {
        float dx = static_cast<float>(particle.x) - x;
        float dy = static_cast<float>(particle.y) - y;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d == 0.0f) {
            // Nowhere to be pulled: the strength below would be infinite.
            particle.velocity = glm::vec2(0.0f);
            continue;
        }
        // Each axis shifts by up to half the distance either way, so distant particles scatter
        // more.
        dx += (randomFloat(0.0f, 1.0f) - 0.5f) * d;
        dy += (randomFloat(0.0f, 1.0f) - 0.5f) * d;
        // For example, d 100 and k 1 give 500000 / 1000000 = 0.5, capped to 0.3, while d 200 gives
        // 0.0625.
        const float s = std::min(attractStrength / (d * d * d * k), maxVelocityScale);
        particle.velocity = glm::vec2(s * dx, s * dy);
    }
}

float LogoParticles::randomFloat(float lo, float hi) {
    // For example, a draw of half of max with lo 2 and hi 4 gives 2 x 0.5 + 2 = 3.
    return (hi - lo) * (static_cast<float>(random.next()) / static_cast<float>(CLibraryRandom::max)) + lo;
}
