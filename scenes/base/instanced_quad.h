#pragma once
// The instanced quad of the particle scenes (part 17 and the unused particle scenes): one small
// textured quad drawn once per instance with a single call, each instance with a position, an
// angle and a number of its own, which the vertex program turns into its place and motion.
#include <GL/glew.h>
#include <glm/glm.hpp>

#include <cstddef>
#include <vector>

class Shader;

struct InstancedQuad {
    GLuint vao = 0;
    GLuint quadBuffer = 0;
    GLuint positionBuffer = 0;
    GLuint angleBuffer = 0;
    GLuint numberBuffer = 0;
    GLuint elementBuffer = 0;
};

// Uploads the three per-instance lists, then builds the quad's vertex array: corners (+-h, +-h,
// 0) for the half size h at attribute 0 with their texture coordinates at 1, the instance's position, angle
// and number at 2, 3 and 4 (each advancing once per instance), and the six indices of its two
// triangles in an element buffer that the array keeps. All GL_STATIC_DRAW; vertex array 0 is
// bound afterwards.
InstancedQuad buildInstancedQuad(const std::vector<glm::vec3>& positions, const std::vector<float>& angles,
                                 const std::vector<float>& numbers, float halfSize = 0.5f);

// One instanced draw of the quad.
struct InstancedDraw {
    Shader* program;
    GLuint vao;
    std::size_t instances;
    GLuint texture;  // "particleTexture", bound to the unit of its own name
    glm::mat4 modelView;
    glm::mat4 projection;
    glm::vec2 textureResolution;
};

// Blends the instances over the bound target (source alpha over the rest) with the depth test on
// and the program's common uniforms, "particleTexture", "modelViewMatrix", "projectionMatrix" and
// "textureResolution". Blending is off and vertex array 0 bound afterwards; the depth test stays on.
void drawInstancedQuads(const InstancedDraw& draw);
