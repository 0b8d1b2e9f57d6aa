#pragma once
// The painted background of part 14 ("corvanel_spraycan.fs"), which part 13 draws too for its
// hand-over to part 14: the RGBA noise, the two painted walls and the microphone backdrop.
#include <GL/glew.h>

#include <vector>

class Shader;
class ScreenQuad;

// Draws the program over the whole framebuffer at the render size, with the common uniforms and
// its four pictures ("rgbanoise", "bg_01", "bg_02", "overlay_texture") on their own units.
void drawPaintedBackground(Shader* program, const ScreenQuad& quad, GLuint framebuffer,
                           const std::vector<GLuint>& assetTextures);
