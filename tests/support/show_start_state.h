#pragma once
// What a started show's frames and tests change, kept as its start left it and put back before
// each test that shares the show: the tracks and render parameters, the clocks, the eighteen
// scenes' members, the engine's switches, the lists a start fills, the models and what they
// reported, the random sequence, the image decoder's flip, the GL state, the programs' uniforms
// and the render targets' pictures. The asset textures' pictures are the test's to put back
// (tests/support/kept_pictures.h): reading them all back before each test would cost more than
// most tests.
#include <GL/glew.h>

#include <functional>
#include <vector>

#include "tests/support/gl_state.h"
#include "tests/support/program_uniforms.h"

// The name the next texture made in the current context gets. Names are handed out in rising
// order and never twice: learning it spends it.
GLuint nextTextureName();

class ShowStartState {
public:
    // Takes the state of the show just started, in its current context.
    explicit ShowStartState(unsigned int randomSeed);
    void restore();

    // How many textures were made since the start.
    int texturesMadeSince() const;

private:
    // A picture frames draw into: its level 0 as the start made it, and what it then held.
    struct Target {
        GLuint texture;
        GLint internalFormat, width, height, minFilter, magFilter, wrapS, wrapT;
        bool opaqueBlack;
    };
    void restoreTarget(const Target& target) const;

    std::vector<std::function<void()>> restorers_;
    std::vector<Target> targets_;
    GLuint passThroughAtStart_;  // programs are never deleted: a rebuilt one has a new name
    GLuint firstFreeTexture_;
    GlState gl_;
    ProgramUniforms uniforms_;
    unsigned int randomSeed_;
    bool decoderFlips_;
};
