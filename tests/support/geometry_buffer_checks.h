#pragma once
// What the g-buffer scenes' geometry buffer must be: positions and normals in the vector format,
// albedo with specular as GL_RGBA, all at the render size with nearest filters, drawn to as colour
// attachments 0, 1 and 2 in that order, a GL_DEPTH_COMPONENT renderbuffer as depth, complete.
#include <gtest/gtest.h>
#include <GL/glew.h>

#include "render/render_params.h"
#include "tests/support/texture_queries.h"

inline void expectGeometryBufferLayout(GLuint framebuffer, GLuint position, GLuint normal, GLuint albedoSpec,
                                       GLint vectorFormat) {
    struct Attachment {
        const char* name;
        GLuint texture;
        GLint internalFormat;
    };
    for (const Attachment& a : {Attachment{"position", position, vectorFormat}, Attachment{"normal", normal, vectorFormat},
                                Attachment{"albedo", albedoSpec, GL_RGBA}}) {
        SCOPED_TRACE(a.name);
        EXPECT_EQ(textureLevelParameter(a.texture, 0, GL_TEXTURE_INTERNAL_FORMAT), a.internalFormat);
        EXPECT_EQ(textureLevelParameter(a.texture, 0, GL_TEXTURE_WIDTH), RenderParams.renderWidth);
        EXPECT_EQ(textureLevelParameter(a.texture, 0, GL_TEXTURE_HEIGHT), RenderParams.renderHeight);
        EXPECT_EQ(textureParameter(a.texture, GL_TEXTURE_MIN_FILTER), GL_NEAREST);
        EXPECT_EQ(textureParameter(a.texture, GL_TEXTURE_MAG_FILTER), GL_NEAREST);
    }
    EXPECT_EQ(glCheckNamedFramebufferStatus(framebuffer, GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    for (GLint i = 0; i < 3; ++i) {
        GLint drawBuffer = 0;
        glGetIntegerv(GL_DRAW_BUFFER0 + i, &drawBuffer);
        EXPECT_EQ(drawBuffer, GL_COLOR_ATTACHMENT0 + i);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint depthType = 0, depth = 0, depthFormat = 0;
    glGetNamedFramebufferAttachmentParameteriv(framebuffer, GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE,
                                               &depthType);
    ASSERT_EQ(depthType, GL_RENDERBUFFER);
    glGetNamedFramebufferAttachmentParameteriv(framebuffer, GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME,
                                               &depth);
    glGetNamedRenderbufferParameteriv(static_cast<GLuint>(depth), GL_RENDERBUFFER_INTERNAL_FORMAT, &depthFormat);
    EXPECT_EQ(depthFormat, GL_DEPTH_COMPONENT);
}
