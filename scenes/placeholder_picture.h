#pragma once
// Until a scene draws its own picture, it shows a plain colour of its own: the show runs end to
// end and every part change is visible.
#include <GL/glew.h>

// Clears the framebuffer at the render size to the part's colour.
void drawPlaceholderPicture(int part, GLuint framebuffer);
