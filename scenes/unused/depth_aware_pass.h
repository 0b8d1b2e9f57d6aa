#pragma once
// The full-screen passes of the city scenes that read the scene's colour and depth and set
// things of their own into it by depth ("stubdepth.vs" with the second city's ray mix or the
// first city's depth pass), seen through the yaw/pitch camera.
#include <GL/glew.h>
#include <glm/glm.hpp>

class BaseDemoScreen;
class Shader;

// Binds the target (no clear: the pass covers it) with the depth test on and uses the program
// with the common uniforms and the scene's full-screen quad; sends the scene's colour and depth
// ("u_screen_texture", "u_depth_texture"), "model" (identity), "modelView", "projection" and the
// inverses of both, "near" 0.1, "far" 100, "cameraPos", the object offset ("u_obj_ofs") and the
// two object colours. The caller sends its lights and draws the six vertices.
void beginDepthAwarePass(BaseDemoScreen& scene, Shader* program, GLuint target, const glm::mat4& projection);
