/*
 * Builds and feeds the deferred-shading g-buffer. createGeometryBuffer makes a framebuffer with
 * three colour textures and a depth renderbuffer. bindGeometryBuffer puts those textures on units
 * 0 to 2, where setGeometryBufferSamplers points the lighting program's samplers.
 * appendSeededLights produces the light list and sendLightList uploads it. The lighting program
 * must be in use before either uniform helper is called.
 */
#include "scenes/unused/geometry_buffer.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "render/render_params.h"
#include "render/shader.h"
#include "scenes/unused/c_library_random.h"

namespace {
// Each appendSeededLights call starts a fresh generator from this seed, so a second call appends
// the same sequence again rather than continuing it.
constexpr unsigned int lightSeed = 13;
// Sent unchanged as every light's linear and quadratic attenuation terms.
constexpr float lightLinear = 0.7f;
constexpr float lightQuadratic = 1.8f;

struct Attachment {
    GLenum internalFormat;
    GLenum uploadFormat;
    GLenum type;
};

// Allocates storage at the render size with no initial data and attaches it to whichever
// framebuffer is bound, so the caller binds its framebuffer first; the texture is left bound to
// GL_TEXTURE_2D.
GLuint attachTexture(GLenum attachment, const Attachment& format) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format.internalFormat), RenderParams.renderWidth,
                 RenderParams.renderHeight, 0, format.uploadFormat, format.type, nullptr);
    // Nearest filtering makes each lookup return one stored texel, never a blend of two
    // neighbouring texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
    return texture;
}

// (r mod 100) / 100 x 6 + offset, computed in double as the C library's users did.
float positionComponent(CLibraryRandom& random, double offset) {
    // The result lies from offset to offset + 5.94; for example, r mod 100 = 50 with offset -3
    // gives 0.5 x 6 - 3 = 0.
    return static_cast<float>((random.next() % 100) / 100.0 * 6.0 + offset);
}

// Lies from 0.5 to 0.995; for example, r mod 100 = 37 gives 37 / 200 + 0.5 = 0.685.
float colorComponent(CLibraryRandom& random) { return static_cast<float>((random.next() % 100) / 200.0 + 0.5); }
}  // namespace

GeometryBuffer createGeometryBuffer(GLenum vectorFormat) {
    GeometryBuffer buffer;
    glGenFramebuffers(1, &buffer.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, buffer.framebuffer);
    buffer.position = attachTexture(GL_COLOR_ATTACHMENT0, {vectorFormat, GL_RGB, GL_FLOAT});
    buffer.normal = attachTexture(GL_COLOR_ATTACHMENT1, {vectorFormat, GL_RGB, GL_FLOAT});
    buffer.albedoSpec = attachTexture(GL_COLOR_ATTACHMENT2, {GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE});
    // Without glDrawBuffers only attachment 0 would receive fragment output.
    constexpr GLenum drawBuffers[] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1, GL_COLOR_ATTACHMENT2};
    glDrawBuffers(3, drawBuffers);
    glGenRenderbuffers(1, &buffer.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.depth);
    // A renderbuffer cannot be bound as a texture, so this depth serves the depth test only.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT, RenderParams.renderWidth, RenderParams.renderHeight);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffer.depth);
    // Checked while the framebuffer is still bound; on failure only the message is printed and the
    // handles are still returned.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        std::cout << "Framebuffer not complete!" << std::endl;
    // Later drawing goes to the default framebuffer until the caller binds buffer.framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return buffer;
}

void setGeometryBufferSamplers(Shader* lightingShader) {
    lightingShader->setInt("gPosition", 0);
    lightingShader->setInt("gNormal", 1);
    lightingShader->setInt("gAlbedoSpec", 2);
}

void bindGeometryBuffer(GLuint position, GLuint normal, GLuint albedoSpec) {
    const GLuint pictures[] = {position, normal, albedoSpec};
    // Unit i gets pictures[i], matching the sampler numbers setGeometryBufferSamplers assigns;
    // GL_TEXTURE2 stays the active unit afterwards.
    for (GLuint unit = 0; unit < 3; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, pictures[unit]);
    }
}

void appendSeededLights(unsigned int count, std::vector<glm::vec3>& positions, std::vector<glm::vec3>& colors) {
    CLibraryRandom random(lightSeed);
    // Each light takes six draws in the order x, y, z, r, g, b; changing that order changes every
    // light.
    for (unsigned int i = 0; i < count; ++i) {
        const float x = positionComponent(random, -3.0);
        const float y = positionComponent(random, -4.0);
        const float z = positionComponent(random, -3.0);
        positions.emplace_back(x, y, z);
        const float r = colorComponent(random);
        const float g = colorComponent(random);
        const float b = colorComponent(random);
        colors.emplace_back(r, g, b);
    }
}

void sendLightList(Shader* lightingShader, const std::vector<glm::vec3>& positions,
                   const std::vector<glm::vec3>& colors, glm::vec3 viewPosition) {
    // The lists are public members: a colour list shorter than the positions must not be read past.
    const std::size_t count = std::min(positions.size(), colors.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Builds the prefix once, for example "lights[3", and each setter closes the bracket to
        // give "lights[3].Position".
        const std::string light = "lights[" + std::to_string(i);
        lightingShader->setVec3(light + "].Position", positions[i]);
        lightingShader->setVec3(light + "].Color", colors[i]);
        lightingShader->setFloat(light + "].Linear", lightLinear);
        lightingShader->setFloat(light + "].Quadratic", lightQuadratic);
    }
    // Sent once after the loop, even when count is 0.
    lightingShader->setVec3("viewPos", viewPosition);
}
