#pragma once
// The last pass of the unused scenes that draw their own way to the window: the picture through
// a tone-map program over the whole window.
#include <GL/glew.h>
#include <glm/vec4.hpp>

class ScreenQuad;
class Shader;

// Binds the window, sets the window-size viewport, disables the depth test, clears the colour
// with clearColour and draws the picture through the program with the common uniforms,
// "resolution" = the window size and "renderTexture" = the picture (bound to its own unit).
void toneMapToWindow(Shader* program, const ScreenQuad& quad, GLuint picture, glm::vec4 clearColour);
