#pragma once
// The numbered post-processing effects that carry a scene's picture between the render targets,
// and the final pass that brings it to the window.
#include <GL/glew.h>

#include <vector>

// The int code of a numbered effect, 0 to 23; the scenes name them through the constants below.
using PostEffectType = int;

namespace PostEffect {
constexpr PostEffectType ChromaBlur = 0, Glitcher = 1, Artifacts = 2, ThreePassBlur = 3, Fxaa = 4,
                         FinalOutput = 5, Bloom = 8, BrightPass = 9, FlipX = 10, FlipY = 11, DepthOfField = 12,
                         FastBlur = 13, Bokeh = 14, PassThrough = 15, Pixelate = 16, Mirror = 17, SimpleBlur = 18,
                         GodBlur = 19, SuperGlitch = 20, Slicer = 21, Facet = 22, Fisheye = 23;
}

// Read by the bloom for every code 8; only scene inits write it.
extern bool useBloomBrightPass;
// The bloom's lens-dirt texture; 0 until a scene sets it.
extern GLuint lensDirtTexture;

// Makes the full-screen quad every pass draws.
void initPostProcessing();
// Creates the 32 post-processing shaders into their globals.
void loadPostProcessShaders();
// Deletes the 32 shaders, in the context that made them, and empties their globals.
void deletePostProcessShaders();
// Deletes the 32 shaders and creates them again.
void reloadPostProcessShaders();

// Runs one effect. bufferIterator indexes fbos (the target the next pass writes), textureIterator
// indexes rtTextures (the texture it reads); between effects both name the target holding the
// picture, and every effect leaves them so.
void applyPostEffect(int* bufferIterator, int* textureIterator, PostEffectType type, std::vector<GLuint> fbos,
                     std::vector<GLuint> rtTextures);

// Draws rtTextures[textureIterator], or sourceTexture when it is not 0, over the whole window.
// bufferIterator and fbos are not used.
void renderFinalOutput(int bufferIterator, int textureIterator, std::vector<GLuint> fbos,
                       std::vector<GLuint> rtTextures, GLuint sourceTexture);
