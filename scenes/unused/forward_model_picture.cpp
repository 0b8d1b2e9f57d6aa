/*
 * Draws the shared parts of a forward-lit picture around a scene's own model draw.
 * beginForwardPicture draws the sky picture into the given target, begins the scene framebuffer
 * and leaves the model program in use with camera, lights and map flags set; it returns the view.
 * endForwardPicture then draws the mirroring floor and the sky behind it. printModelCounts writes
 * mesh and vertex totals to standard output.
 */
#include "scenes/unused/forward_model_picture.h"

#include <iostream>

#include "render/model.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"

namespace {
constexpr glm::vec4 clearColour(0.1f, 0.1f, 0.1f, 1.0f);
constexpr glm::vec3 emissiveColour(0.1f, 0.1f, 6.0f);
constexpr glm::vec3 floorOffset(0.0f, -0.56f, 0.0f);
}  // namespace

void setCameraLights(BaseDemoScreen& scene, Shader* shader, glm::vec3* pointLightPositions) {
    // The qualified name calls the base class's setLights even when the scene defines its own.
    scene.BaseDemoScreen::setLights(shader, pointLightPositions, true, true);
    shader->setVec3("viewPos", scene.camera.position);
}

glm::mat4 beginForwardPicture(BaseDemoScreen& scene, const ForwardPicture& picture, GLuint skyTarget,
                              const glm::mat4& projection, MeshMaps maps) {
    // The sky picture goes first because the floor drawn in endForwardPicture reads it, so begin
    // and end must pair within one frame.
    drawOwnSkyPicture(picture.sky, skyTarget, projection, scene.camera);
    const glm::mat4 view = scene.camera.viewMatrix();
    beginWarehouseTarget(sceneFramebuffer, clearColour);
    Shader* shader = picture.modelShader;
    shader->use();
    shader->setMat4("projection", projection);
    shader->setMat4("view", view);
    setCameraLights(scene, shader, scene.pointLightPosition.data());
    // One switch turns the normal, emissive and ambient-occlusion maps on or off together; the
    // emissive colour is sent either way.
    const bool mapsOn = maps == MeshMaps::on;
    shader->setBool("u_use_normal_map", mapsOn);
    shader->setBool("u_use_emissive", mapsOn);
    shader->setBool("u_use_ao", mapsOn);
    shader->setVec3("u_emissive_color", emissiveColour);
    return view;
}

void endForwardPicture(BaseDemoScreen& scene, const ForwardPicture& picture, const glm::mat4& projection,
                       const glm::mat4& view, GLuint skyPicture, GLuint logo) {
    drawLogoFloor(picture.floorShader, picture.floorQuad, projection, view, scene.camera.position, floorOffset,
                  skyPicture, logo);
    drawOwnSky(picture.sky, projection, scene.camera);
}

void printModelCounts(const Model& model, const std::string& meshLabel, const std::string& vertexLabel) {
    std::size_t vertices = 0;
    // Vertices are summed over every mesh; a model with no meshes prints 0 for both lines.
    for (const Mesh& mesh : model.meshes) vertices += mesh.vertices.size();
    std::cout << "meshes " << meshLabel << ": " << model.meshes.size() << "\n"
              << "vertices " << vertexLabel << ": " << vertices << "\n";
}
