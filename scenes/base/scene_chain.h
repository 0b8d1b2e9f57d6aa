#pragma once
// The steps that end every part: the post-effect chain's conditional steps, the final output to
// the window and, while a part is pre-rendered, the copy of its picture into the override target.
// Each step moves the picture between the render targets through the two ping-pong indices.
#include <GL/glew.h>

#include <vector>

class Shader;
class ScreenQuad;

// Bloom (code 8) with the lens-dirt image set first.
void bloomWithLensDirt(int* bufferIterator, int* textureIterator, const std::vector<GLuint>& fbos,
                       const std::vector<GLuint>& rtTextures, const std::vector<GLuint>& assetTextures);
// The slicer (code 21), only while postprocess:slice is above 0.
void sliceWhenSet(int* bufferIterator, int* textureIterator, const std::vector<GLuint>& fbos,
                  const std::vector<GLuint>& rtTextures);
// The cross-fade towards render target 18 by postprocess:crossfade as it is, only while that is
// above 0 (a value that is not finite counts as 0).
void crossfadeWhenSet(int* bufferIterator, int* textureIterator, const std::vector<GLuint>& fbos,
                      const std::vector<GLuint>& rtTextures);
// No grain on the last step, then the picture at the read index to the window.
void finishToWindow(int bufferIterator, int textureIterator, const std::vector<GLuint>& fbos,
                    const std::vector<GLuint>& rtTextures);
// Draws the texture ("renderTexture") over the whole framebuffer with a copy program, such as the
// pass-through one (channels clamped to [0, 1]), after clearing colour and depth with the clear
// colour in force.
void copyPicture(Shader* copyProgram, const ScreenQuad& quad, GLuint framebuffer, GLuint texture);
// The music channel's logo over the picture, only while tv:tv_show_mtv_overlay is exactly 1.
void channelLogoWhenShown(int* bufferIterator, int* textureIterator, const std::vector<GLuint>& fbos,
                          const std::vector<GLuint>& rtTextures, const std::vector<GLuint>& assetTextures);
// The television set's frame over the picture.
void televisionFrame(int* bufferIterator, int* textureIterator, const std::vector<GLuint>& fbos,
                     const std::vector<GLuint>& rtTextures, const std::vector<GLuint>& assetTextures);
