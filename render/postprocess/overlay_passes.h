#pragma once
// One-pass effects that combine the current picture with a second texture. Each moves the
// picture like a one-pass effect code: from iterators i/i to target (i + 1) mod 2, both naming it.
// A texture argument of 0 samples unit 0 with nothing bound.
#include <GL/glew.h>

#include <vector>

// The overlay over the picture by its alpha.
void overlayPass(int* bufferIterator, int* textureIterator, std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                 GLuint overlayTexture, GLuint overlayBlurTexture);
// The overlay over the picture by its alpha times mixFactor.
void overlayBlendPass(int* bufferIterator, int* textureIterator, std::vector<GLuint> fbos,
                      std::vector<GLuint> rtTextures, GLuint overlayTexture, float mixFactor);
// The picture faded toward the overlay by alphaWeight.
void crossfadePass(int* bufferIterator, int* textureIterator, std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                   GLuint overlayTexture, double alphaWeight);
// The picture lit toward white where the overlay is opaque, by alphaWeight.
void hudOverlayPass(int* bufferIterator, int* textureIterator, std::vector<GLuint> fbos,
                    std::vector<GLuint> rtTextures, GLuint overlayTexture, double alphaWeight);
// The artifacts effect with its noise texture.
void artifactsPass(int* bufferIterator, int* textureIterator, std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                   GLuint noiseTexture);
// The picture seen through the overlay's moving text (its green).
void effectInTextPass(int* bufferIterator, int* textureIterator, std::vector<GLuint> fbos,
                      std::vector<GLuint> rtTextures, GLuint overlayTexture);
// A faint swaying white glow of the overlay's green.
void overlayMixPass(int* bufferIterator, int* textureIterator, std::vector<GLuint> fbos,
                    std::vector<GLuint> rtTextures, GLuint overlayTexture);
