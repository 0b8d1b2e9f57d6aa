/*
 * Provides the steps the warehouse family of scenes share: the two halves of init around each
 * scene's own setup, camera and object placement, program loading, lit model program setup, sky
 * and logo floor drawing, and the end of the frame from depth copy through the lens-dirt post
 * chain. The helpers take the scene by reference and write its public fields, so their order
 * matters: finishWarehouseInit's placements overwrite the camera set in beginWarehouseInit.
 */
#include "scenes/unused/warehouse_family.h"

#include <glm/gtc/matrix_transform.hpp>

#include <iostream>

#include "assets/printable_text.h"
#include "audio/music.h"
#include "render/model.h"
#include "render/postprocess/post_pass.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "render/screen_quad.h"
#include "render/shader.h"
#include "render/texture_units.h"
#include "scenes/base/base_demo_screen.h"
#include "scenes/base/scene_chain.h"
#include "scenes/base/scene_lights.h"
#include "scenes/scene_constants.h"
#include "scenes/unused/asset_texture_lookup.h"

namespace {
constexpr int lensDirtAsset = 79;
constexpr float clipNear = 0.1f;
constexpr float clipFar = 100.0f;
constexpr float dofThreshold = 0.7f;
constexpr float floorScale = 32.0f;
const glm::vec3 emissiveColour(0.1f, 0.1f, 6.0f);
}  // namespace

const std::vector<std::string>& miramarSkyFaces() {
    // A function-local static is built on the first call and lives until program exit, so the
    // returned reference stays valid; the faces come in lf, rt, up, dn, ft, bk order.
    static const std::vector<std::string> faces = {
        "./textures/skyboxes/miramar/miramar_lf.png", "./textures/skyboxes/miramar/miramar_rt.png",
        "./textures/skyboxes/miramar/miramar_up.png", "./textures/skyboxes/miramar/miramar_dn.png",
        "./textures/skyboxes/miramar/miramar_ft.png", "./textures/skyboxes/miramar/miramar_bk.png"};
    return faces;
}

void beginWarehouseInit(BaseDemoScreen& scene) {
    // The qualified call runs the base init even when the scene overrides it, while loadShaders
    // below is virtual and reaches the scene's own version.
    scene.BaseDemoScreen::init(0);
    scene.camera = Camera(glm::vec3(1.0f, 0.0f, 5.0f), glm::vec3(0.0f, 1.0f, 0.0f), -90.0f, 0.0f);
    scene.camera.pitch = 17.0f;
    scene.loadShaders(false);
}

void finishWarehouseInit(BaseDemoScreen& scene) {
    // These run after the scene's own setup and replace beginWarehouseInit's camera position, yaw
    // and pitch.
    setWarehouseDepthOfField();
    setWarehouseObjectTransform(scene);
    placeWarehouseCamera(scene);
    placeWarehouseQuaternionCamera(scene);
    setStandardLights(scene);
    scene.screenQuad.initWithTexCoords(-0.5, -0.5, 0.5, 0.5);
}

void setWarehouseDepthOfField() { setDepthOfFieldConstants(dofThreshold); }

void setWarehouseObjectTransform(BaseDemoScreen& scene) {
    scene.object1Position = glm::vec3(0.0f, 0.2f, 0.0f);
    scene.object1Scale = glm::vec3(0.5f);
    scene.object1Rotation = glm::vec3(0.0f, 1.0f, 0.0f);
}

void placeWarehouseCamera(BaseDemoScreen& scene) {
    scene.camera.position = glm::vec3(16.8757f, 1.22552f, 3.9614f);
    scene.camera.pitch = -0.399901f;
    scene.camera.yaw = -179.203f;
    scene.camera.update();
}

void placeWarehouseQuaternionCamera(BaseDemoScreen& scene) {
    scene.quatCamera.setPosition(glm::vec3(0.0f, 0.0f, -1.0f));
    scene.quatCamera.setLookAt(glm::vec3(0.0f));
    scene.quatCamera.setClipping(clipNear, clipFar);
    scene.quatCamera.setFieldOfView(45.0);
    scene.quatCamera.mode = 1;
}

void loadWarehousePrograms(std::unique_ptr<Shader>& dofShader, std::unique_ptr<Shader>& effectMixShader,
                           std::unique_ptr<Shader>& passThroughShader, const char* passThroughFragment,
                           std::unique_ptr<Shader>& greetzFloorShader, std::unique_ptr<Shader>& floorShader) {
    dofShader = std::make_unique<Shader>("./shaders/screenquad_vtx.glsl", "./shaders/screenquad3_dof_fs.glsl", "", true);
    effectMixShader = std::make_unique<Shader>("./shaders/screenquad_vtx.glsl", "./shaders/effectmix.fs", "", true);
    // Only the pass-through fragment program is the caller's choice; the other four paths are
    // fixed. Each reference is replaced, freeing any program it held.
    passThroughShader = std::make_unique<Shader>("./shaders/screenquad_vtx.glsl", passThroughFragment, "", true);
    greetzFloorShader = std::make_unique<Shader>("./shaders/screenquad_vtx.glsl", "./shaders/greetz_floor.fs", "", true);
    floorShader = std::make_unique<Shader>("./shaders/floor_logoquad.vs", "./shaders/floor_logoquad.fs", "", true);
}

void printMeshReport(const Model& model) {
    std::cout << "\n\n##### MESH COUNT: " << model.meshes.size() << "\n";
    std::size_t vertices = 0;
    // Prints each mesh's vertex count and adds it to the total printed after the loop; a model
    // with no meshes reports 0.
    for (const Mesh& mesh : model.meshes) {
        std::cout << "  mesh:" << printable(mesh.name) << " vertices:" << mesh.vertices.size() << "\n";
        vertices += mesh.vertices.size();
    }
    std::cout << "  vertices count: " << vertices << "\n\n\n";
}

void bindWarehouseTextures(BaseDemoScreen& scene, const std::vector<int>& texturesToBind,
                           const std::vector<GLuint>& assetTextures) {
    // The flag lives on the scene, so binding happens once per scene object; lookups that yield 0
    // are skipped.
    if (scene.texturesBound) return;
    scene.texturesBound = true;
    for (int index : texturesToBind)
        if (GLuint texture = assetTextureAt(assetTextures, index)) bindToOwnUnit(texture);
}

void reloadWarehouseScene(BaseDemoScreen& scene) {
    // Base reload through the qualified call, then the shared post-process programs, then the
    // scene's own through the virtual loadShaders.
    scene.BaseDemoScreen::hotReload();
    reloadPostProcessShaders();
    scene.loadShaders(true);
    std::cout << "RELOADED!\n";
}

void setFixedLights(BaseDemoScreen& scene, Shader* shader, glm::vec3* pointLightPositions) {
    // Qualified, so the base lighting runs even if the scene overrides setLights.
    scene.BaseDemoScreen::setLights(shader, pointLightPositions, true, true);
}

glm::mat4 warehouseModelMatrix(glm::vec3 offset, glm::vec3 scale, glm::vec3 rotationDegrees) {
    // Applied to a vertex, the order runs backwards: z turn, y turn, x turn, scale, then
    // translation. The floor's 270 degrees about x turns whatever lies in the xy plane into the xz
    // plane.
    glm::mat4 model = glm::translate(glm::mat4(1.0f), offset);
    model = glm::scale(model, scale);
    model = glm::rotate(model, glm::radians(rotationDegrees.x), glm::vec3(1.0f, 0.0f, 0.0f));
    model = glm::rotate(model, glm::radians(rotationDegrees.y), glm::vec3(0.0f, 1.0f, 0.0f));
    return glm::rotate(model, glm::radians(rotationDegrees.z), glm::vec3(0.0f, 0.0f, 1.0f));
}

void drawLogoFloor(Shader* floorShader, const ScreenQuad& floorQuad, const glm::mat4& projection, const glm::mat4& view,
                   glm::vec3 camera, glm::vec3 offset, GLuint skyPicture, GLuint logo) {
    floorShader->use();
    floorShader->setCommonUniforms();
    floorShader->setMat4("projection", projection);
    floorShader->setMat4("view", view);
    floorShader->setVec3("camera", camera);
    setSampler(floorShader, "backgroundTexture", skyPicture);
    glBindVertexArray(floorQuad.vao);
    setSampler(floorShader, "logoTexture", logo);
    floorShader->setMat4("model", warehouseModelMatrix(offset, glm::vec3(floorScale), glm::vec3(270.0f, 0.0f, 0.0f)));
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

// Keeping only the upper 3 x 3 drops the translation, so the sky turns with the camera but never
// moves with it.
glm::mat4 rotationOnly(const glm::mat4& view) { return glm::mat4(glm::mat3(view)); }

void beginWarehouseTarget(GLuint framebuffer, glm::vec4 clearColour) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Render-size viewport with the depth test on and both colour and depth cleared, ready for a
    // 3D pass.
    glViewport(0, 0, RenderParams.renderWidth, RenderParams.renderHeight);
    glEnable(GL_DEPTH_TEST);
    glClearColor(clearColour.r, clearColour.g, clearColour.b, clearColour.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void drawSkyPicture(BaseDemoScreen& scene, Shader* skyboxShader, GLuint framebuffer, glm::vec4 clearColour,
                    const glm::mat4& projection, const glm::mat4& view) {
    beginWarehouseTarget(framebuffer, clearColour);
    scene.renderSkybox(projection, rotationOnly(view), skyboxShader);
}

void useLitModelShader(BaseDemoScreen& scene, Shader* shader, WarehouseFrame& frame) {
    shader->use();
    shader->setMat4("projection", frame.projection);
    shader->setMat4("view", frame.view);
    // Lights go after the matrices, then the three feature switches and an emissive colour whose
    // blue is 60 times its red and green.
    setFixedLights(scene, shader, frame.pointLightPositions.data());
    shader->setBool("u_use_normal_map", true);
    shader->setBool("u_use_emissive", true);
    shader->setBool("u_use_ao", true);
    shader->setVec3("u_emissive_color", emissiveColour);
}

void useForwardModelShader(BaseDemoScreen& scene, Shader* shader, WarehouseFrame& frame) {
    useLitModelShader(scene, shader, frame);
    // On top of the lit setup, the forward variant adds music time, render size and the quaternion
    // camera's position.
    shader->setFloat("time", musicTime);
    shader->setVec2("resolution", renderSize());
    shader->setVec3("u_camera_pos", scene.quatCamera.position);
}

void finishWarehouseFrame(const WarehouseFinish& finish, const CompositePrograms& programs, const ScreenQuad& quad,
                          bool applyDof, const std::vector<GLuint>& fbos, const std::vector<GLuint>& rtTextures,
                          const std::vector<GLuint>& assetTextures) {
    // Depth is copied before compositing, and the lens-dirt chain runs last.
    copySceneDepth(finish.depthCopy, applyDof);
    compositeScene(programs, quad, applyDof, fbos, rtTextures);
    runLensDirtChain(finish.effects, fbos, rtTextures, assetTextures);
}

void runLensDirtChain(const std::vector<PostEffectType>& effects, const std::vector<GLuint>& fbos,
                      const std::vector<GLuint>& rtTextures, const std::vector<GLuint>& assetTextures) {
    // Both start at 0 each call and pass by address through every effect; an empty list goes
    // straight to finishToWindow with 0 and 0.
    int bufferIterator = 0;
    int textureIterator = 0;
    // The lens dirt texture is set before any effect runs, whatever the list holds.
    lensDirtTexture = assetTextureAt(assetTextures, lensDirtAsset);
    for (PostEffectType effect : effects) applyPostEffect(&bufferIterator, &textureIterator, effect, fbos, rtTextures);
    finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
}
