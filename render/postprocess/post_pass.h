#pragma once
// Steps shared by every post-processing pass. A pass leaves its target bound, its program in use,
// the quad's vertex array bound and its last texture's unit active: later passes rely on it.
#include <GL/glew.h>

class Shader;

// The colour most passes set after their clear, for the next clear that sets none.
constexpr GLfloat passClearColour[4] = {1.0f, 0.5f, 0.0f, 1.0f};
constexpr GLfloat opaqueBlack[4] = {0.0f, 0.0f, 0.0f, 1.0f};

// A sampler that reads the nearest texel, clamped to the edge: bound in place of a texture's own
// linear filtering where every read lands on a texel centre, which it then reads alone, at less
// cost. Made by initPostProcessing.
extern GLuint texelCentreSampler;

// (index + 1) mod 2 taken on the unsigned value: always 0 or 1.
inline int nextPingPong(int index) { return static_cast<int>((static_cast<unsigned>(index) + 1u) % 2u); }

// Passes whose picture nothing later in the frame shows are left out, clears that a pass
// overwrites among them. Tests turn this off to draw a frame with every pass, as it was drawn
// before they were left out.
extern bool leaveOutUnseenPasses;

// Whether the program's quad puts what the program writes into every pixel under the viewport: a
// program that linked, and no blending, culling, logic op, colour mask, stencil test or line or
// point fill in the way.
bool quadWritesVerbatim(const Shader* shader);
// ...and the viewport covers the whole width x height target. A clear before such a quad changes
// nothing, and llvmpipe spends as much on it as on a small pass.
bool quadOverwritesTarget(const Shader* shader, int width, int height);
// Clears colour and depth with the clear colour in effect, unless the quad overwrites the target.
void clearUnlessOverwritten(const Shader* shader, int width, int height);
// Binds the framebuffer, enables the depth test and clears colour and depth with the clear
// colour in effect.
void clearTarget(GLuint framebuffer);
// The same before a pass with the program's quad: cleared only where it would not overwrite the
// width x height target.
void clearTargetForPass(GLuint framebuffer, const Shader* shader, int width, int height);
void setClearColour(const GLfloat (&colour)[4]);
// Uses the program, binds the quad's vertex array and sends the common uniforms.
void startPass(Shader* shader);
// Binds the texture on the unit numbered by its name and sets the sampler to that number.
void setSampler(Shader* shader, const char* name, GLuint texture);
// "resolution" = the render size divided by divisor, in whole pixels.
void setResolution(Shader* shader, unsigned divisor = 1);
void drawQuad();
