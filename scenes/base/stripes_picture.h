#pragma once
// The stripes picture of parts 10 and 11 ("corvanel_greets.fs"): the tape background crossed by
// greets:greets_stripes_count sliding stripes, over the whole framebuffer at the render size.
#include <GL/glew.h>

class ScreenQuad;
class Shader;

// A stripes count above this is held to it; below 0 or NaN gives no stripes.
inline constexpr float mostStripes = 64.0f;

void drawStripesPicture(Shader* stripesShader, const ScreenQuad& quad, GLuint framebuffer, GLuint tapeBackground);
