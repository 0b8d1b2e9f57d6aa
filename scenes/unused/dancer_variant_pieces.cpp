/*
 * Holds the pieces the dancer scenes share. setUpDancerVariant sets up the depth of field, object
 * 1, the camera, the lights and the quad. fixedLensFrame and useLitDancerShader prepare each lit
 * draw. chosenDancerMesh reads the pose track, and dancerTurnMatrix builds a model matrix.
 * compositeDancerScene and runDancerChain run one after the other at the end of a frame. The chain
 * threads two ping-pong indices, starting at 0, through every post step, so steps must run in the
 * order written.
 */
#include "scenes/unused/dancer_variant_pieces.h"

#include <glm/gtc/matrix_transform.hpp>

#include "render/model.h"
#include "render/postprocess/post_pass.h"
#include "render/postprocess/post_processing.h"
#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"
#include "scenes/base/dancer_room_pieces.h"
#include "scenes/base/scene_chain.h"
#include "scenes/base/scene_lights.h"
#include "scenes/base/track_choice.h"
#include "scenes/scene_constants.h"
#include "sync/sync_tracks.h"

namespace {
// The same angle feeds both the camera's field of view and the projection in fixedLensFrame, so
// the two match.
constexpr float lensDegrees = 45.0f;
constexpr float depthOfFieldThreshold = 0.7f;
// Passed straight to setMode.
constexpr int perspectiveMode = 1;
}  // namespace

std::unique_ptr<Model> loadDancerModel() { return std::make_unique<Model>(dancerModelPath, "city", true, true, false); }

// The order is depth-of-field constants, then object 1, then the camera, then the lights, then the
// quad.
void setUpDancerVariant(BaseDemoScreen& scene) {
    setDepthOfFieldConstants(depthOfFieldThreshold);
    scene.object1Position = glm::vec3(0.0f, 0.2f, 0.0f);
    scene.object1Rotation = glm::vec3(0.0f, 1.0f, 0.0f);
    scene.quatCamera.setPosition(glm::vec3(0.0f, 0.0f, -1.0f));
    scene.quatCamera.setLookAt(glm::vec3(0.0f));
    // Near and far planes, given as doubles.
    scene.quatCamera.setClipping(0.1, 100.0);
    scene.quatCamera.setFieldOfView(lensDegrees);
    scene.quatCamera.setMode(perspectiveMode);
    setStandardLights(scene);
    scene.screenQuad.initFullscreen();
}

MeshFrame fixedLensFrame(const BaseDemoScreen& scene, const glm::mat4& view) {
    // The projection uses the fixed lens, and the light positions are the scene's own array.
    return {meshProjection(lensDegrees), view, scene.pointLightPosition};
}

void useLitDancerShader(BaseDemoScreen& scene, Shader* shader, const MeshFrame& frame) {
    // The model program's uniforms go first, then the dancer switches with the camera position.
    useModelShader(scene, shader, frame);
    sendDancerSwitches(shader, scene.quatCamera.position);
}

// The choice among count comes from trackChoice on the track's value.
std::optional<int> chosenDancerMesh(int count) { return trackChoice(SyncValues.dance_mesh_object, count); }

// The steps apply to a vertex in reverse order: turn, then scale, then offset. Example: offset (1,
// 0, 0), scale 2 and a y turn of 90 degrees take the point (1, 0, 0) to (0, 0, -1), then to (0, 0,
// -2), then to (1, 0, -2).
glm::mat4 dancerTurnMatrix(glm::vec3 offset, float scale, glm::vec3 rotationDegrees) {
    glm::mat4 model = glm::translate(glm::mat4(1.0f), offset);
    model = glm::scale(model, glm::vec3(scale));
    model = glm::rotate(model, glm::radians(rotationDegrees.x), glm::vec3(1.0f, 0.0f, 0.0f));
    model = glm::rotate(model, glm::radians(rotationDegrees.y), glm::vec3(0.0f, 1.0f, 0.0f));
    return glm::rotate(model, glm::radians(rotationDegrees.z), glm::vec3(0.0f, 0.0f, 1.0f));
}

void compositeDancerScene(const CompositePrograms& programs, const ScreenQuad& quad, bool applyDof,
                          const std::vector<GLuint>& fbos, const std::vector<GLuint>& rtTextures) {
    // The depth is copied before the composite overwrites fbos[0].
    copySceneDepth(DepthCopy::EveryFrame, applyDof);
    compositeScene(programs, quad, applyDof, fbos, rtTextures);
    setClearColour(passClearColour);
}

void runDancerChain(const std::vector<GLuint>& fbos, const std::vector<GLuint>& rtTextures,
                    const std::vector<GLuint>& assetTextures, const ChainStep& ownStep) {
    // Both indices start at 0, the composite's target. Every step gets them by pointer so it can
    // move the ping-pong forward.
    int bufferIterator = 0;
    int textureIterator = 0;
    bloomWithLensDirt(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    // An empty function skips the scene's own step.
    if (ownStep) ownStep(&bufferIterator, &textureIterator);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    // Takes the final indices by value, because nothing runs after it.
    finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
}
