#pragma once
// The 3D frame of the mesh parts (2 to 5, 9 to 15): camera matrices from the tracks, full-screen
// background pictures into fbos[1] (and fbos[2]), the lit models over a background quad in the
// scene framebuffer, a copy of its depth, and the composite into fbos[0] where the post-effect
// chain starts. The steps are separate calls so that a scene sets its own uniforms and draws
// between them; a scene's render reads, in this order:
//
//   const MeshFrame frame = beginMeshFrame(*this);
//   beginBackgroundPass(backgroundShader, fbos[1]);          // then its samplers, then
//   drawFullScreenQuad(screenQuad);
//   beginMainPass(quadShader, screenQuad, rtTextures[1], clearColour);
//   useModelShader(*this, modelShader, frame);               // then its uniforms, per model:
//   modelShader->setMat4("model", placementMatrix(placement));
//   drawNamedMesh(model, "MeshName", modelShader);
//   copySceneDepth(DepthCopy::EveryFrame, applyDof);
//   compositeScene({dofShader, passThroughShader}, screenQuad, applyDof, fbos, rtTextures);
//
// Every texture is bound to the unit of its own name and its sampler set to that name. After
// compositeScene: fbos[0] bound, viewport the render size, depth test on, blending off, the
// composite program in use and the quad's vertex array bound.
#include <GL/glew.h>
#include <glm/glm.hpp>

#include <array>
#include <string>
#include <vector>

class BaseDemoScreen;
class Model;
class ScreenQuad;
class Shader;

// One frame's camera and lights, read at the start of render.
struct MeshFrame {
    // Perspective from camera:global_fov (45 when unusable), render aspect, near 0.1, far 100.
    glm::mat4 projection;
    // T(cam) x Rx x Ry x Rz from the camera tracks.
    glm::mat4 view;
    // The scene's four pointLightPosition members.
    std::array<glm::vec3, 4> pointLightPositions;
};

// A model matrix as the scenes give it: translate, turn about X, then Y, then Z (degrees), scale;
// each step multiplies on the right, so the scale acts first on a vertex.
struct Placement {
    glm::vec3 offset{0.0f};
    glm::vec3 rotation{0.0f};
    glm::vec3 scale{1.0f};
};

// Which frames copy the scene depth into sceneDepthTexture.
enum class DepthCopy { EveryFrame, WithDepthOfField };

// The two composite programs: the depth-of-field one ("depthTex", "renderTex", "resolution")
// and the plain copy ("renderTexture", "backgroundTexture6", "depthTexture").
struct CompositePrograms {
    Shader* depthOfField;
    Shader* passThrough;
};

glm::mat4 placementMatrix(const Placement& placement);

// The render size as floats ("resolution").
glm::vec2 renderSize();
// The perspective of the mesh parts: the field of view in degrees, the render aspect, near 0.1,
// far 100.
glm::mat4 meshProjection(float fieldOfViewDegrees);

// Updates the scene's quaternion camera (its position feeds "u_camera_pos" and "viewPos") and
// takes the frame's matrices and light positions.
MeshFrame beginMeshFrame(BaseDemoScreen& scene);
// The same for the parts that leave their quaternion camera as init placed it.
MeshFrame trackMeshFrame(const BaseDemoScreen& scene);

// Binds the framebuffer at the render size with the depth test on (no clear: the quad covers
// it), uses the program and sends the common uniforms. The scene then sets its samplers and
// draws the quad.
void beginBackgroundPass(Shader* program, GLuint framebuffer);
void drawFullScreenQuad(const ScreenQuad& quad);

// A full-screen picture behind everything else: binds the framebuffer at the render size, clears
// colour and depth to the colour and uses the program with the depth test and blending off. The
// scene sets the program's samplers, then drawBackdrop draws the quad (writing no depth) and
// turns the depth test on again.
void beginBackdrop(Shader* program, GLuint framebuffer, glm::vec4 clearColour);
void drawBackdrop(const ScreenQuad& quad);

// The backdrop of the scene framebuffer: the background picture ("texChannel0") drawn as it is;
// leaves the depth test on and blending off for the models.
void beginMainPass(Shader* quadShader, const ScreenQuad& quad, GLuint background, glm::vec4 clearColour);

// Uses a program and sends the frame's "time" (the music time), "projection", "view" and
// "resolution".
void useFrameProgram(Shader* shader, const MeshFrame& frame);
// Uses a model program and sends what every model program of the mesh parts gets: those of
// useFrameProgram, the lights (positions and states from the light tracks) and "u_camera_pos".
void useModelShader(BaseDemoScreen& scene, Shader* shader, const MeshFrame& frame);

// Draws the named mesh of the model with the program in use. A missing model or mesh draws
// nothing (each is reported once, by the registry and by the model).
void drawNamedMesh(Model* model, const std::string& meshName, Shader* shader);

// Copies the bound framebuffer's depth into sceneDepthTexture (GL_DEPTH_COMPONENT24) when the
// rule says so; otherwise the texture keeps the last copy any scene made.
void copySceneDepth(DepthCopy rule, bool applyDof);

// Composites sceneColorTexture into fbos[0]: with depth of field when applyDof is set, else a
// plain copy.
void compositeScene(const CompositePrograms& programs, const ScreenQuad& quad, bool applyDof,
                    const std::vector<GLuint>& fbos, const std::vector<GLuint>& rtTextures);
