/*
 * Snapshots a fixed set of GL state and writes it back. current() reads capability switches, each
 * texture unit's 2D, cube-map and sampler bindings, the framebuffer, program, vertex array and
 * array buffer bindings, and blend, depth, colour mask, culling, viewport, scissor, raster and
 * pixel-store values; restore() sets each of them again. current() puts back the active texture
 * unit it changes while reading, so taking a snapshot leaves the captured state as it was. Both
 * need a current GL context.
 */
#include "tests/support/gl_state.h"

namespace {
// The capabilities read by current() and switched by restore(); a capability added here is covered
// by both.
constexpr GLenum switchedCaps[] = {GL_BLEND,
                                   GL_DEPTH_TEST,
                                   GL_CULL_FACE,
                                   GL_SCISSOR_TEST,
                                   GL_STENCIL_TEST,
                                   GL_PROGRAM_POINT_SIZE,
                                   GL_POLYGON_OFFSET_FILL,
                                   GL_FRAMEBUFFER_SRGB,
                                   GL_TEXTURE_CUBE_MAP_SEAMLESS,
                                   GL_LINE_SMOOTH,
                                   GL_MULTISAMPLE};

GLint integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

void enable(GLenum cap, bool on) {
    if (on)
        glEnable(cap);
    else
        glDisable(cap);
}
}  // namespace

GlState GlState::current() {
    GlState state;
    for (GLenum cap : switchedCaps) state.switches.push_back({cap, glIsEnabled(cap)});
    state.activeTexture = integer(GL_ACTIVE_TEXTURE);
    // One entry per combined texture unit. With 32 units the loop below makes each of the 32
    // active in turn, because the binding queries report only the active unit.
    state.units.resize(static_cast<std::size_t>(integer(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS)));
    for (std::size_t unit = 0; unit < state.units.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        state.units[unit] = {integer(GL_TEXTURE_BINDING_2D), integer(GL_TEXTURE_BINDING_CUBE_MAP),
                             integer(GL_SAMPLER_BINDING)};
    }
    // Puts back the unit that was active before the loop, which left the last unit active.
    glActiveTexture(static_cast<GLenum>(state.activeTexture));
    state.drawFramebuffer = integer(GL_DRAW_FRAMEBUFFER_BINDING);
    state.readFramebuffer = integer(GL_READ_FRAMEBUFFER_BINDING);
    state.program = integer(GL_CURRENT_PROGRAM);
    state.vertexArray = integer(GL_VERTEX_ARRAY_BINDING);
    state.arrayBuffer = integer(GL_ARRAY_BUFFER_BINDING);
    state.blendSrcRgb = integer(GL_BLEND_SRC_RGB);
    state.blendDstRgb = integer(GL_BLEND_DST_RGB);
    state.blendSrcAlpha = integer(GL_BLEND_SRC_ALPHA);
    state.blendDstAlpha = integer(GL_BLEND_DST_ALPHA);
    state.blendEquationRgb = integer(GL_BLEND_EQUATION_RGB);
    state.blendEquationAlpha = integer(GL_BLEND_EQUATION_ALPHA);
    glGetFloatv(GL_BLEND_COLOR, state.blendColour.data());
    glGetFloatv(GL_COLOR_CLEAR_VALUE, state.clearColour.data());
    state.depthFunc = integer(GL_DEPTH_FUNC);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &state.depthMask);
    glGetBooleanv(GL_COLOR_WRITEMASK, state.colourMask.data());
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &state.clearDepth);
    state.cullFaceMode = integer(GL_CULL_FACE_MODE);
    state.frontFace = integer(GL_FRONT_FACE);
    glGetIntegerv(GL_VIEWPORT, state.viewport.data());
    glGetIntegerv(GL_SCISSOR_BOX, state.scissorBox.data());
    glGetIntegerv(GL_POLYGON_MODE, state.polygonMode.data());
    glGetFloatv(GL_POINT_SIZE, &state.pointSize);
    glGetFloatv(GL_LINE_WIDTH, &state.lineWidth);
    state.packAlignment = integer(GL_PACK_ALIGNMENT);
    state.unpackAlignment = integer(GL_UNPACK_ALIGNMENT);
    return state;
}

void GlState::restore() const {
    for (const Switch& s : switches) enable(s.cap, s.on);
    // Each unit is made active to rebind its 2D and cube-map textures; glBindSampler takes the
    // unit index directly.
    for (std::size_t unit = 0; unit < units.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(units[unit].texture2d));
        glBindTexture(GL_TEXTURE_CUBE_MAP, static_cast<GLuint>(units[unit].cubeMap));
        glBindSampler(static_cast<GLuint>(unit), static_cast<GLuint>(units[unit].sampler));
    }
    // After the loop, so the active unit ends as recorded rather than as the last unit.
    glActiveTexture(static_cast<GLenum>(activeTexture));
    // Draw and read bindings are set separately because they can differ.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawFramebuffer));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer));
    glUseProgram(static_cast<GLuint>(program));
    glBindVertexArray(static_cast<GLuint>(vertexArray));
    // The array buffer binding is not part of the vertex array's state, so it is restored on its
    // own after the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
    glBlendFuncSeparate(static_cast<GLenum>(blendSrcRgb), static_cast<GLenum>(blendDstRgb),
                        static_cast<GLenum>(blendSrcAlpha), static_cast<GLenum>(blendDstAlpha));
    glBlendEquationSeparate(static_cast<GLenum>(blendEquationRgb), static_cast<GLenum>(blendEquationAlpha));
    glBlendColor(blendColour[0], blendColour[1], blendColour[2], blendColour[3]);
    glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    glDepthFunc(static_cast<GLenum>(depthFunc));
    glDepthMask(depthMask);
    glColorMask(colourMask[0], colourMask[1], colourMask[2], colourMask[3]);
    glClearDepth(clearDepth);
    glCullFace(static_cast<GLenum>(cullFaceMode));
    glFrontFace(static_cast<GLenum>(frontFace));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
    // Both faces take the first recorded mode.
    glPolygonMode(GL_FRONT_AND_BACK, static_cast<GLenum>(polygonMode[0]));
    glPointSize(pointSize);
    glLineWidth(lineWidth);
    // Alignments change later uploads and read-backs: with 4, a one-texel-wide RGB8 row of 3 bytes
    // is padded to 4.
    glPixelStorei(GL_PACK_ALIGNMENT, packAlignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, unpackAlignment);
}
