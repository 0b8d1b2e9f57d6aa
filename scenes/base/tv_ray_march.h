#pragma once
// What the television parts share: the ray-march pass from the camera tracks, the copy of its
// picture blurred by the depth the ray-march leaves in alpha, and the uniforms of the lit room.
#include <GL/glew.h>

#include <vector>

class BaseDemoScreen;
class ScreenQuad;
class Shader;

// parts 6 and 7: the camera-form pass into the scene framebuffer on a dark grey ground. The scene
// sets its own uniforms before drawing the quad.
void beginTvRayMarch(Shader* rayMarch);
// The scene picture into the framebuffer through the depth-of-field program, after three small
// passes of the same program (into fbos 8 and 14) that bound how far its gather reaches; the clear
// colour is left at the post passes' orange.
void depthOfFieldCopy(Shader* dofCopy, const ScreenQuad& quad, GLuint framebuffer, const std::vector<GLuint>& fbos,
                      const std::vector<GLuint>& rtTextures);
// The room's objects and lights: "u_obj_ofs", "iMouse", "lcol_1" to "lcol_4", "u_light_p1",
// "u_light_fade", "u_light_p2", "u_light_p3", "u_light_p4" and the test picture "testbild_text".
void sendTvRoomUniforms(Shader* rayMarch, const BaseDemoScreen& scene, const std::vector<GLuint>& assetTextures);
