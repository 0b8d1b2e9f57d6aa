#pragma once
// Particles made from the opaque pixels of a logo image, placed on an 800 x 600 canvas, that can
// be attracted towards a point. Their buffer is uploaded once; nothing draws it.
#include <GL/glew.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <vector>

#include "scenes/unused/c_library_random.h"

struct LogoParticle {
    glm::vec3 seed{0.0f};  // two draws in [0, 1) and 0
    glm::vec4 color{0.0f};  // the pixel's RGBA / 255
    glm::vec4 baseColor{0.0f};  // the same again
    glm::vec2 home{0.0f};  // the pixel's place on the canvas
    glm::vec2 velocity{0.0f};
    glm::vec2 spare{0.0f};
    int x = 0;  // current position, whole numbers
    int y = 0;
};
static_assert(sizeof(LogoParticle) == 76);
static_assert(offsetof(LogoParticle, color) == 12);
static_assert(offsetof(LogoParticle, baseColor) == 28);
static_assert(offsetof(LogoParticle, home) == 44);
static_assert(offsetof(LogoParticle, velocity) == 52);
static_assert(offsetof(LogoParticle, x) == 68);
static_assert(offsetof(LogoParticle, y) == 72);

class LogoParticles {
public:
    // The image's file, read from the working folder.
    static constexpr const char* imagePath = "./textures/plogo.png";
    static constexpr int canvasWidth = 800;
    static constexpr int canvasHeight = 600;

    // One particle per pixel of "./textures/plogo.png" whose alpha is above 60, then the buffer
    // (needs a GL context). A missing image gives no particles and an empty buffer.
    void init();
    // Does nothing.
    void update() {}
    // Sets every particle's velocity towards (x, y) with strength k, jittered in proportion to
    // the distance; a particle standing on the point gets no velocity. Positions do not move.
    void attract(float x, float y, float k);
    // A draw in [lo, hi] from the C-library-style generator.
    float randomFloat(float lo, float hi);

    GLuint vbo = 0;
    std::vector<LogoParticle> particles;
    // The ranges of the random start position; nothing sets them.
    float areaWidth = 0.0f;
    float areaHeight = 0.0f;
    int imageWidth = 0;
    int imageHeight = 0;

private:
    CLibraryRandom random;
};
