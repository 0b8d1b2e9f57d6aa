#pragma once
// Copies a framebuffer's depth into the window's, as the deferred-shading scene does after its
// lighting pass. GL refuses (GL_INVALID_OPERATION) a depth blit between buffers of different
// depth or stencil formats, and the window's depth buffer is whatever the display gave (32 bits
// under Xvfb with Mesa, against the g-buffer's 24): such a copy is skipped.
#include <GL/glew.h>

// Blits the depth of the framebuffer's (0, 0, width, height) onto the same rectangle of the
// window when both depth buffers have the same depth bits, depth type and stencil bits and the
// window is not multisampled; otherwise reports the difference once per run on standard error
// and copies nothing. Framebuffer 0 is bound afterwards either way.
void copyDepthToWindow(GLuint framebuffer, int width, int height);

// Whether a skipped copy has been reported in this run.
extern bool windowDepthCopySkipReported;
