#pragma once
// What part 8's pattern pass and the dot-matrix test scene both send their pattern program beyond
// the ray-march camera and lights 1 to 3.
#include <GL/glew.h>

#include <vector>

class BaseDemoScreen;
class Shader;

// The object offset, the mouse and the four light colours; "u_light_fade" = light 1's intensity
// track (not finite: 0); "u_light_p4" = the scene's fourth light position, never the tracks;
// "testbild_text" = the test-card text (asset 40), bound to its unit first, since the scene's own
// list does not bind it.
void sendDotMatrixPatternUniforms(Shader* program, const BaseDemoScreen& scene,
                                  const std::vector<GLuint>& assetTextures);
