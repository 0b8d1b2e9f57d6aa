#pragma once
// Until a scene draws its own picture, it shows a plain colour of its own: the show runs end to
// end and every part change is visible.
#include <GL/glew.h>

#include <vector>

// Clears render target 0 to the part's colour and hands it to the final output.
void drawPlaceholderPicture(int part, const std::vector<GLuint>& fbos, const std::vector<GLuint>& rtTextures);
