#pragma once
// Every off-screen target of the show, made once while loading and kept for the run, and the
// per-frame upload of the spectrum and waveform textures.
#include <GL/glew.h>

#include <span>
#include <vector>

constexpr int audioTextureWidth = 512;

// 19 framebuffers, each with only its colour texture: 0..5 and 18 at the render size, 6..11 the
// bloom levels at 1/2 to 1/64 of it and 12..17 their scratch targets.
extern std::vector<GLuint> fbos;
// The colour textures of fbos, then the spectrum (19) and the waveform (20) texture.
extern std::vector<GLuint> rtTextures;

// Index into fbos where a scene leaves its finished picture during a pre-render; 0 = the window.
extern int renderTargetOverride;
extern int preRenderTarget;
extern int spectrumTextureIndex;
extern int waveformTextureIndex;
extern int matrixTextureIndex;

// Render-size targets of the scenes' 3D passes.
extern GLuint sceneFramebuffer;
extern GLuint sceneColorTexture;
extern GLuint sceneDepthRenderbuffer;
extern GLuint sceneDepthTexture;
extern GLuint PrecalcFramebuffer;
extern GLuint precalcTexture;
extern GLuint precalcDepthRenderbuffer;
extern GLuint spareColorTexture;

// A GL_RGBA16F colour texture with linear filters, clamped (or mirrored) at the edges; it is
// left bound to GL_TEXTURE_2D of the active unit. A width or height of -1 is the render one.
GLuint makeRenderTexture(int width, int height, bool mirrored);
// A framebuffer with the texture as its only colour attachment; framebuffer 0 is bound again.
GLuint makeFramebuffer(GLuint texture);
// Fills fbos, rtTextures and the indices for the render size.
void createRenderTargets(int renderWidth, int renderHeight);
// Makes the scene and precalc framebuffers and their textures at the render size.
void CreateFrameBuffer(int renderWidth, int renderHeight);

GLuint createAudioTexture();
// Replaces the texture's contents with the values, on the texture unit of its own name.
void uploadAudioTexture(GLuint texture, std::span<const float, audioTextureWidth> values);
// The per-frame upload: the spectrum first, then the waveform.
void uploadAudioTextures(std::span<const float, audioTextureWidth> spectrum,
                         std::span<const float, audioTextureWidth> waveform);
