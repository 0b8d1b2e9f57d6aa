#pragma once
// What the dancer-room scenes share (part 13 and the first dancer room beside the show): the pose
// meshes' names, the room's model matrices, the tunnel pattern, the rings and the vinyl, the two
// arrows drawn over everything, and the switches of the lit dancer programs.
#include <GL/glew.h>
#include <glm/glm.hpp>

#include <array>
#include <string>
#include <vector>

class BaseDemoScreen;
class Model;
class ScreenQuad;
class Shader;

constexpr int dancerPoseCount = 9;

// "Mesh01" for 0 up to "Mesh09" for 8; any other index gives "".
std::string dancerMeshName(int index);

// The dancer room's start camera: the quaternion camera at (0.0458, 1.29, -1.77), and the
// default camera offset (0, -0.5, -2.647) pitched 12.353 degrees for frames without tracks.
void placeDancerRoomStartCamera(BaseDemoScreen& scene);

// The room's objects as both scenes place them: object 1 the vinyl, 2 the rings, 3 the arrows
// (with part 13's texts); the dancer, object 4, each scene places itself.
void placeRoomObjects(BaseDemoScreen& scene);

// The room's order, unlike the mesh parts' placement: scale first, then the turns about X, Y and
// Z (degrees), the translation last, each multiplying on the right.
glm::mat4 roomMatrix(glm::vec3 scale, glm::vec3 rotation, glm::vec3 translation);

// The tunnel pattern that the dancer wears, into the framebuffer at the render size with the part
// time as its clock. It is sent the background picture, which it does not read, and no common
// uniforms.
void drawDancePattern(Shader* ptextureShader, const ScreenQuad& quad, GLuint framebuffer, GLuint background);

struct RingAndVinylMeshes {
    std::array<std::string, 3> rings;
    std::vector<std::string> vinyl;  // drawn under one matrix
};
// With the room program in use: ring k sized by dance:dance_circle_k (0 collapses it, a negative
// size mirrors it), turned and moved by the rings' transform; then the vinyl at 1.5 times its
// size, tilted by the tilt's x and z and turned about Y by dance:dance_vinyl_rotation.
void drawRingsAndVinyl(Shader* roomShader, Model* model, const RingAndVinylMeshes& meshes, glm::vec3 ringRotation,
                       glm::vec3 ringOffset, glm::vec3 vinylTilt);

// With the program in use: "ArrowsMesh01" at the depth dance:dance_arrows_1, then "ArrowsMesh02"
// at dance:dance_arrows_2, each the offset with that z; the offset keeps the last.
void drawArrows(Shader* shader, Model* model, glm::vec3 scale, glm::vec3 rotation, glm::vec3& offset);

// The lit dancer programs' switches: "u_camera_pos", no fog, normal, emissive and occlusion maps
// on, the emissive maps glowing blue.
void sendDancerSwitches(Shader* shader, glm::vec3 cameraPosition);
