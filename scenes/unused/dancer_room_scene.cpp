/*
 * Draws a dancer room in several layers each frame. A shaded background goes into fbos[1], and a
 * pattern made from it goes into fbos[2]. The room, a track-chosen dancer pose and an alpha
 * program follow in the main pass. The result is then composited, with depth of field when it is
 * on, and finished by a post chain that adds the room's overlay between FXAA and the chroma blur.
 * init must run before render, because it loads the programs and the model and places the camera,
 * lights and objects. Shared dancer helpers supply the set-up, the lens, the lit-program uniforms
 * and the two ends of the chain.
 */
#include "scenes/unused/dancer_room_scene.h"

#include <iostream>
#include <optional>

#include "render/postprocess/overlay_passes.h"
#include "render/postprocess/post_pass.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "scenes/base/camera_view.h"
#include "scenes/base/dancer_room_pieces.h"
#include "scenes/base/track_choice.h"
#include "scenes/unused/dancer_variant_pieces.h"
#include "sync/sync_tracks.h"

namespace {
// Asset indices bound on every frame by bindTextureList.
const std::vector<int> texturesToBind{30, 31, 52, 29, 32, 37};
constexpr int roomBackgroundImage = 30;
constexpr int poseSheet = 29;
constexpr int roomOverlay = 32;
// An index into both fbos and rtTextures: the background is drawn into fbos[1] and read back as
// rtTextures[1].
constexpr int backgroundTarget = 1;
// The pattern is written to fbos[2], and the alpha program samples it as rtTextures[2].
constexpr int patternTarget = 2;
constexpr glm::vec4 roomClearColour{0.1f, 0.1f, 0.1f, 1.0f};
// These overwrite the camera position and look-at that setUpDancerVariant and resetCamera set
// earlier in init.
constexpr glm::vec3 cameraPosition{0.0388936f, 1.94672f, -2.32977f};
constexpr glm::vec3 cameraLookAt{0.0498855f, 1.49586f, -1.43724f};
}  // namespace

std::string DancerRoomScene::meshName(int index) { return dancerMeshName(index); }

// The reload flag is ignored, and every call replaces all eight programs.
void DancerRoomScene::loadShaders(bool) {
    const char* const quadVertex = "./shaders/screenquad_vtx.glsl";
    const char* const modelVertex = "./shaders/modelload_vtx.glsl";
    roomShader = std::make_unique<Shader>(modelVertex, "./shaders/dance_room_fs.glsl", "", true);
    alphaShader = std::make_unique<Shader>(modelVertex, "./shaders/dance_alpha2_fs.glsl", "", true);
    // The only program here with a geometry stage.
    dancerShader = std::make_unique<Shader>("./shaders/modelload_geo_vtx.glsl", "./shaders/dancer_flat_fs2.glsl",
                                            "./shaders/geom_dancer.glsl", true);
    passThroughShader = std::make_unique<Shader>(quadVertex, "./shaders/none3.fs", "", true);
    dofShader = std::make_unique<Shader>(quadVertex, "./shaders/screenquad4_dof_fs.glsl", "", true);
    backgroundShader = std::make_unique<Shader>(quadVertex, "./shaders/corvanel_dancer_room.fs", "", true);
    ptextureShader = std::make_unique<Shader>(quadVertex, "./shaders/corvanel_dance_ptexture.glsl", "", true);
    quadShader = std::make_unique<Shader>(quadVertex, "./shaders/screenquad_fs.glsl", "", true);
}

void DancerRoomScene::init(int) {
    // Runs the base init first, so the programs and model loaded next are in place before the
    // variant set-up uses the scene.
    BaseDemoScreen::init(0);
    loadShaders(false);
    roomModel = std::make_unique<Model>("./objects/dancescene/DanceAll.fbx", "layout", true, true, false);
    std::cout << "\n";
    // All three effects are switched on here. render reads applyDof when it composites.
    applyBloom = true;
    applyFxaa = true;
    applyDof = true;
    // Must come before the camera lines below, which replace its camera position and look-at.
    setUpDancerVariant(*this);
    resetCamera();
    quatCamera.position = cameraPosition;
    quatCamera.lookAt = cameraLookAt;
    setObjectTransforms();
    // Only lights 0 and 1 are moved. They are set after the standard lights from
    // setUpDancerVariant, so these values win.
    pointLightPosition[0] = glm::vec3(0.4f, -0.268f, 0.268f);
    pointLightPosition[1] = glm::vec3(-1.342f, -0.805f, -0.268f);
}

void DancerRoomScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                             std::vector<GLuint> assetTextures) {
    // The camera is updated before anything is drawn.
    quatCamera.update();
    bindTextures(assetTextures);

    beginBackgroundPass(backgroundShader.get(), fbos[backgroundTarget]);
    setSampler(backgroundShader.get(), "background", assetTextures[roomBackgroundImage]);
    drawFullScreenQuad(screenQuad);
    // Reads rtTextures[1], the background just drawn, so it must come after the quad above.
    drawDancePattern(ptextureShader.get(), screenQuad, fbos[patternTarget], rtTextures[backgroundTarget]);

    // When sync is active the view comes from the tracks. Otherwise it comes from the default
    // position and rotation, whatever quatCamera holds.
    const glm::mat4 view = syncActive ? trackView() : cameraView(defaultCameraPosition, defaultCameraRotation);
    // The lens stays at 45 degrees, whatever camera:global_fov says.
    const MeshFrame frame = fixedLensFrame(*this, view);
    // The background texture goes under the room, on the room's clear colour.
    beginMainPass(quadShader.get(), screenQuad, rtTextures[backgroundTarget], roomClearColour);
    drawRoom(frame);
    // The dancer is drawn after the room and is depth-tested against it.
    drawDancer(frame);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    setUpAlphaProgram(frame, rtTextures, assetTextures);

    // Copies depth and composites into fbos[0] before the chain starts there.
    compositeDancerScene({dofShader.get(), passThroughShader.get()}, screenQuad, applyDof, fbos, rtTextures);
    // The scene's own step adds the room overlay, with a weight of 0, between FXAA and the chroma
    // blur.
    runDancerChain(fbos, rtTextures, assetTextures, [&](int* bufferIterator, int* textureIterator) {
        overlayPass(bufferIterator, textureIterator, fbos, rtTextures, assetTextures[roomOverlay], 0);
    });
}

void DancerRoomScene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }

std::string DancerRoomScene::objectName1() { return "Vinyl"; }
std::string DancerRoomScene::objectName2() { return "Circles"; }
std::string DancerRoomScene::objectName3() { return "Arrows"; }
std::string DancerRoomScene::objectName4() { return "Dancer"; }

// The room's objects, and the dancer as object 4.
void DancerRoomScene::setObjectTransforms() {
    // The shared room placement runs first, so the object 4 values set below win over anything it
    // set.
    placeRoomObjects(*this);
    object4Position = glm::vec3(0.0f, 0.0f, 0.9f);
    object4Scale = glm::vec3(0.8f);
    object4Rotation = glm::vec3(0.0f);
}

// The rings and the vinyl, then the arrows whatever the depth.
void DancerRoomScene::drawRoom(const MeshFrame& frame) {
    useLitDancerShader(*this, roomShader.get(), frame);
    drawRingsAndVinyl(roomShader.get(), roomModel.get(),
                      {{"RingMesh01.001", "RingMesh02.001", "RingMesh03.001"}, {"VinylMesh"}}, object2Rotation,
                      object2Position, object1Rotation);
    // The arrows ignore the depth test and cover whatever is already drawn. The test is put back
    // to GL_LESS for later draws.
    glDepthFunc(GL_ALWAYS);
    drawArrows(roomShader.get(), roomModel.get(), object3Scale, object3Rotation, object3Position);
    glDepthFunc(GL_LESS);
}

// The pose dance:dance_mesh_object chooses, through the exploding geometry stage (at rest here).
void DancerRoomScene::drawDancer(const MeshFrame& frame) {
    // With no pose chosen, the program is still set up but no mesh is drawn.
    const std::optional<int> pose = chosenDancerMesh(dancerPoseCount);
    useLitDancerShader(*this, dancerShader.get(), frame);
    dancerShader->setMat4("model", placementMatrix({object4Position, object4Rotation, object4Scale}));
    if (pose) drawNamedMesh(roomModel.get(), meshName(*pose), dancerShader.get());
}

// The patterned second pose of part 13 had its program ready here, blending on, but nothing is
// drawn with it.
void DancerRoomScene::setUpAlphaProgram(const MeshFrame& frame, const std::vector<GLuint>& rtTextures,
                                        const std::vector<GLuint>& assetTextures) {
    // The jaw angle is read from the render parameters and passed through finiteOrZero before it
    // is uploaded.
    const float jawAngle = finiteOrZero(RenderParams.skull_jaw_x_angle);
    // Blending and GL_LEQUAL are turned on, and then reset at the end, so the GL state on exit
    // matches the state on entry.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    useLitDancerShader(*this, alphaShader.get(), frame);
    alphaShader->setFloat("skull_jaw_x_angle", jawAngle);
    alphaShader->setMat4("model", placementMatrix({object4Position, object4Rotation, object4Scale}));
    setSampler(alphaShader.get(), "custom_tex", rtTextures[patternTarget]);
    setSampler(alphaShader.get(), "custom_diffuse", assetTextures[poseSheet]);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
}
