#pragma once
// One full-screen pass of the chains that the unused city and particle scenes run themselves,
// outside the post-processing module: the target cleared, one picture in, the quad drawn.
#include <GL/glew.h>

class ScreenQuad;
class Shader;

// Binds the framebuffer with the depth test on, clears colour and depth with the clear colour in
// force and then sets the clear colour to (1, 0.5, 0, 1) for the next clear; uses the program with
// the common uniforms, binds the quad's vertex array and sets the sampler to the texture (bound to
// the unit of its own name). The caller sends its own uniforms and draws the six vertices.
void beginScreenPass(Shader* program, const ScreenQuad& quad, GLuint framebuffer, const char* sampler,
                     GLuint texture);
