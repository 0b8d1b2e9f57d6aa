/*
 * Checks that a framebuffer's depth layout matches the window's before blitting depth. Each layout
 * is read through the named-framebuffer queries and compared field by field with the defaulted
 * equality. On a match the blit runs. On a mismatch a report is printed, guarded by a run-wide
 * flag so it appears only once.
 */
#include "scenes/unused/window_depth_copy.h"

#include <iostream>

// Set by the first report and never cleared here, so every later mismatch in the run stays silent.
bool windowDepthCopySkipReported = false;

namespace {
// Every field starts at 0 or GL_NONE (also 0), so an absent attachment reads the same on both
// sides. The defaulted == compares all four fields, so two buffers that both lack stencil still
// match.
struct DepthLayout {
    GLint depthBits = 0;
    GLint depthType = GL_NONE;
    GLint stencilBits = 0;
    GLint sampleBuffers = 0;
    bool operator==(const DepthLayout&) const = default;
};

// 0 for an attachment that is not there (asking more of it would be an error).
GLint attachmentParameter(GLuint framebuffer, GLenum attachment, GLenum parameter) {
    GLint type = GL_NONE;
    glGetNamedFramebufferAttachmentParameteriv(framebuffer, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
    if (type == GL_NONE) return 0;
    GLint value = 0;
    glGetNamedFramebufferAttachmentParameteriv(framebuffer, attachment, parameter, &value);
    return value;
}

// The default framebuffer names its buffers GL_DEPTH and GL_STENCIL, others by attachment.
DepthLayout depthLayoutOf(GLuint framebuffer) {
    // Example: framebuffer 0 is queried through GL_DEPTH and GL_STENCIL, while a g-buffer object
    // is queried through GL_DEPTH_ATTACHMENT and GL_STENCIL_ATTACHMENT.
    const GLenum depth = framebuffer == 0 ? GL_DEPTH : GL_DEPTH_ATTACHMENT;
    const GLenum stencil = framebuffer == 0 ? GL_STENCIL : GL_STENCIL_ATTACHMENT;
    DepthLayout layout;
    layout.depthBits = attachmentParameter(framebuffer, depth, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE);
    layout.depthType = attachmentParameter(framebuffer, depth, GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE);
    layout.stencilBits = attachmentParameter(framebuffer, stencil, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE);
    // Sample buffers is a property of the whole framebuffer rather than of an attachment, so it is
    // queried separately. A multisampled window therefore never matches a single-sampled source.
    glGetNamedFramebufferParameteriv(framebuffer, GL_SAMPLE_BUFFERS, &layout.sampleBuffers);
    return layout;
}

void reportOnce(const DepthLayout& source, const DepthLayout& window) {
    if (windowDepthCopySkipReported) return;
    windowDepthCopySkipReported = true;
    std::cerr << "Depth not copied to the window: its depth buffer (" << window.depthBits << " bits, stencil "
              << window.stencilBits << ", sample buffers " << window.sampleBuffers << ") differs from the source's ("
              << source.depthBits << " bits, stencil " << source.stencilBits << ")" << std::endl;
}
}  // namespace

void copyDepthToWindow(GLuint framebuffer, int width, int height) {
    const DepthLayout source = depthLayoutOf(framebuffer);
    const DepthLayout window = depthLayoutOf(0);
    // Example: a source with 24 depth bits and 8 stencil bits against a window with 32 and 0 fails
    // here, so nothing is blitted and the single report names both layouts.
    if (source == window) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Only depth is copied, over the same rectangle on both sides; GL_NEAREST is the only
        // filter GL accepts for a depth blit.
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    } else {
        reportOnce(source, window);
    }
    // Runs on both paths and resets read and draw targets together, so later drawing goes to the
    // window.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
