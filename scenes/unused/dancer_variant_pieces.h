#pragma once
// What the dancer scenes beside the show (the VU dance, the first dancer room and the pose-morph
// dancer) share: the dancer model file, the set-up they repeat, the fixed-lens frame, the lit
// model programs' uniforms, the mesh a track chooses, the dancer's turn, the composite and the
// two ends of their post chains.
#include <GL/glew.h>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "scenes/base/mesh_scene_pass.h"

class BaseDemoScreen;
class Model;
class ScreenQuad;
class Shader;

// Read from the working folder, not from the data pack.
constexpr const char* dancerModelPath = "./objects/dance/DanceDance03.fbx";
// The dancer with the nine poses "Mesh01" to "Mesh09", tangents made and node transforms baked.
std::unique_ptr<Model> loadDancerModel();

// The set-up the three repeat: the depth-of-field constants, object 1 at (0, 0.2, 0) turned
// (0, 1, 0), the quaternion camera at (0, 0, -1) looking at the origin (clipping 0.1 to 100, 45
// degrees, perspective), the standard lights and the full-screen quad.
void setUpDancerVariant(BaseDemoScreen& scene);

// The frame of these scenes: a fixed 45-degree lens whatever camera:global_fov says, the view
// given and the scene's four light positions.
MeshFrame fixedLensFrame(const BaseDemoScreen& scene, const glm::mat4& view);

// Uses a lit model program with what every dancer program gets: the frame's uniforms, the lights,
// the camera position and the switches of the dancer programs.
void useLitDancerShader(BaseDemoScreen& scene, Shader* shader, const MeshFrame& frame);

// The index dance:dance_mesh_object chooses among count, or none (NaN, negative, too large).
std::optional<int> chosenDancerMesh(int count);

// translate(offset) x scale x turns about X, then Y, then Z (degrees): the dancer's turn about its
// vertical axis, after its size.
glm::mat4 dancerTurnMatrix(glm::vec3 offset, float scale, glm::vec3 rotationDegrees);

// The scene framebuffer's depth copied into sceneDepthTexture, then the composite into fbos[0]
// (depth of field with applyDof, else the pass-through copy); the clear colour is left at
// (1, 0.5, 0, 1) either way.
void compositeDancerScene(const CompositePrograms& programs, const ScreenQuad& quad, bool applyDof,
                          const std::vector<GLuint>& fbos, const std::vector<GLuint>& rtTextures);

// A step of the chain between FXAA and the chroma blur, over the two ping-pong indices.
using ChainStep = std::function<void(int* bufferIterator, int* textureIterator)>;
// From fbos[0]: bloom with the lens dirt of asset 37, FXAA, the scene's own step (if any), the
// chroma blur, then the final output to the window without grain.
void runDancerChain(const std::vector<GLuint>& fbos, const std::vector<GLuint>& rtTextures,
                    const std::vector<GLuint>& assetTextures, const ChainStep& ownStep);
