#pragma once
// The full-screen pass of the ray-marched parts: one quad over the target, all the work per pixel
// in the fragment program. The plain form gives the program no camera; the camera form sends the
// projection, the view and their inverses, from the scene's quaternion camera or from the camera
// tracks. Between begin and draw the scene sets its own uniforms on the program in use.
#include <GL/glew.h>
#include <glm/glm.hpp>

#include <span>

class BaseDemoScreen;
class QuaternionCamera;
class ScreenQuad;
class Shader;

struct RayMarchCamera {
    glm::mat4 view;
    glm::vec3 position;
};

// parts 6 to 8: view = T(offset) x Rx x Ry x Rz from the camera tracks; the position sent is the
// offset itself. A track value that is not finite counts as 0.
RayMarchCamera trackCamera();
// part 1: the quaternion camera's own view and position.
RayMarchCamera quaternionCamera(QuaternionCamera& camera);

// Binds and clears the target at the render size, then uses the program with the common uniforms.
void beginPlainRayMarch(Shader* program, GLuint framebuffer, bool depthTest, glm::vec4 clearColour);
// The render width over its height.
float renderAspect();
// Into the scene framebuffer, with the matrices of the camera; the projection has the aspect given
// (the render size's unless a scene says otherwise).
void beginCameraRayMarch(Shader* program, const RayMarchCamera& camera, glm::vec4 clearColour,
                         float aspect = renderAspect());
// "u_light_p1" to "u_light_pN" from the positions (N at most 4).
void sendLightPositions(Shader* program, std::span<const glm::vec3> positions);
// "u_light_p1" to "u_light_pN" from the light tracks of lights 1 to N (N at most 4); a track value
// that is not finite counts as 0.
void sendTrackLightPositions(Shader* program, int lightCount);
// "u_obj_ofs" = the scene's object offset, "iMouse" = the mouse pair of the common uniforms and
// "lcol_1" to "lcol_4" = the scene's four point-light colours.
void sendObjectAndLightColours(Shader* program, const BaseDemoScreen& scene);
// The quad flips y, so it faces away: culling left on by another part must not drop it.
void drawRayMarchQuad(const ScreenQuad& quad);
