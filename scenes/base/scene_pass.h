#pragma once
// A full-screen pass of a scene's own chain (parts 8, 10 to 13): the picture at the read index is
// drawn through the program into the other of render targets 0 and 1, and both indices move on.
// The program gets "time" = the part time and "resolution" = the render size, but not the common
// uniforms; the scene sets the program's own uniforms in between.
#include <GL/glew.h>

#include <functional>
#include <vector>

class Shader;
class ScreenQuad;

using OwnUniforms = std::function<void(Shader*)>;

void scenePass(Shader* program, const ScreenQuad& quad, int* bufferIterator, int* textureIterator,
               const std::vector<GLuint>& fbos, const std::vector<GLuint>& rtTextures,
               const OwnUniforms& ownUniforms = {});
// The shattered glass of "crash.glsl" over the picture, as far as postprocess:cracks lets it.
void shatteredGlassPass(Shader* crashShader, const ScreenQuad& quad, int* bufferIterator, int* textureIterator,
                        const std::vector<GLuint>& fbos, const std::vector<GLuint>& rtTextures);
// The banded transition of "video_transform1.glsl" (parts 10 and 13): the picture turns into the
// second picture as postprocess:crossfade rises from 0 to 1; beyond, the mix runs past them (a
// value that is not finite counts as 0).
void bandedTransitionPass(Shader* transitionShader, const ScreenQuad& quad, int* bufferIterator, int* textureIterator,
                          const std::vector<GLuint>& fbos, const std::vector<GLuint>& rtTextures, GLuint secondPicture);
