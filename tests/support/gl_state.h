#pragma once
// The GL state that passes set and leave behind (bindings, switches, blending, depth, masks, the
// viewport, the textures and samplers on every unit), taken at one moment and put back later:
// a test of the started show begins with the state its start left, whatever the test before drew.
#include <GL/glew.h>

#include <array>
#include <vector>

class GlState {
public:
    // Reads the current context's state.
    static GlState current();
    // Makes it the current context's state again.
    void restore() const;

private:
    struct Switch {
        GLenum cap;
        GLboolean on;
    };
    struct Unit {
        GLint texture2d, cubeMap, sampler;
    };

    std::vector<Switch> switches;
    std::vector<Unit> units;
    GLint drawFramebuffer = 0, readFramebuffer = 0, program = 0, vertexArray = 0, arrayBuffer = 0;
    GLint activeTexture = GL_TEXTURE0;
    GLint blendSrcRgb = 0, blendDstRgb = 0, blendSrcAlpha = 0, blendDstAlpha = 0;
    GLint blendEquationRgb = 0, blendEquationAlpha = 0;
    std::array<GLfloat, 4> blendColour{}, clearColour{};
    GLint depthFunc = GL_LESS, cullFaceMode = GL_BACK, frontFace = GL_CCW;
    GLboolean depthMask = GL_TRUE;
    std::array<GLboolean, 4> colourMask{};
    GLfloat clearDepth = 1.0f;
    std::array<GLint, 4> viewport{}, scissorBox{};
    std::array<GLint, 2> polygonMode{};
    GLfloat pointSize = 1.0f, lineWidth = 1.0f;
    GLint packAlignment = 4, unpackAlignment = 4;
};
