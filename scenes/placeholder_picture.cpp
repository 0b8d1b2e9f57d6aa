/*
 * Clears a framebuffer over the render size to a colour chosen by part number.
 */
#include "scenes/placeholder_picture.h"

#include <array>

#include "render/render_params.h"

namespace {
struct Colour {
    float r, g, b;
};
// Eighteen colours far enough apart to tell the parts apart on sight and in screenshots.
constexpr std::array<Colour, 18> partColours{{
    {0.8f, 0.1f, 0.1f}, {0.1f, 0.8f, 0.1f}, {0.1f, 0.1f, 0.8f}, {0.8f, 0.8f, 0.1f}, {0.8f, 0.1f, 0.8f},
    {0.1f, 0.8f, 0.8f}, {0.9f, 0.5f, 0.1f}, {0.5f, 0.1f, 0.9f}, {0.1f, 0.5f, 0.3f}, {0.9f, 0.9f, 0.9f},
    {0.4f, 0.4f, 0.4f}, {0.5f, 0.3f, 0.1f}, {0.1f, 0.3f, 0.5f}, {0.9f, 0.6f, 0.7f}, {0.6f, 0.9f, 0.5f},
    {0.3f, 0.1f, 0.3f}, {0.5f, 0.7f, 0.9f}, {0.2f, 0.2f, 0.0f},
}};
}  // namespace

void drawPlaceholderPicture(int part, GLuint framebuffer) {
    // The modulo wraps part numbers past the table, so part 20 takes index 2 and gets the same
    // blue as part 2.
    const Colour& colour = partColours[static_cast<std::size_t>(part) % partColours.size()];
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, RenderParams.renderWidth, RenderParams.renderHeight);
    glClearColor(colour.r, colour.g, colour.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}
