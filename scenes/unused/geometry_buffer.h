#pragma once
// Deferred shading for the g-buffer scenes (the g-buffer warehouse and the deferred shading
// scene): a geometry buffer of world positions, normals and albedo with specular, the light list
// both take from the C library's generator seeded with 13, and the lighting pass's uniforms.
#include <GL/glew.h>
#include <glm/glm.hpp>

#include <vector>

class Shader;

struct GeometryBuffer {
    GLuint framebuffer = 0;
    GLuint position = 0;
    GLuint normal = 0;
    GLuint albedoSpec = 0;
    GLuint depth = 0;  // renderbuffer
};

// Makes the buffer at the render size: positions and normals in vectorFormat (GL_RGBA16F or
// GL_RGB16F), albedo with specular in GL_RGBA, all with nearest filtering, drawn to as colour
// attachments 0, 1 and 2; a GL_DEPTH_COMPONENT renderbuffer as depth. An incomplete buffer is
// reported ("Framebuffer not complete!") and kept. Framebuffer 0 is bound afterwards.
GeometryBuffer createGeometryBuffer(GLenum vectorFormat);

// The lighting program's samplers "gPosition", "gNormal", "gAlbedoSpec" on the fixed units 0,
// 1 and 2 (not the unit-of-its-own-name rule). Use the program first.
void setGeometryBufferSamplers(Shader* lightingShader);
// Binds the three pictures to units 0, 1 and 2.
void bindGeometryBuffer(GLuint position, GLuint normal, GLuint albedoSpec);

// Appends count lights: srand(13), then per light three draws for the position
// ((r mod 100) / 100 x 6 - 3, the same - 4, the same - 3) and three for the colour
// ((r mod 100) / 200 + 0.5 each), so every call gives the same list.
void appendSeededLights(unsigned int count, std::vector<glm::vec3>& positions, std::vector<glm::vec3>& colors);

// For each light "lights[i].Position", "lights[i].Color", "lights[i].Linear" 0.7 and
// "lights[i].Quadratic" 1.8 (no constant term), then "viewPos". Use the program first.
void sendLightList(Shader* lightingShader, const std::vector<glm::vec3>& positions,
                   const std::vector<glm::vec3>& colors, glm::vec3 viewPosition);
