#pragma once
// What the warehouse scenes (the g-buffer, particle, monk, model-camera and sci-fi buildings
// warehouses) share: the common steps of their set-up, their texture binding, hot reload and
// fixed lights, the building's mesh report, the sky picture, the lit model programs' uniforms,
// and the end of a frame. Free functions over the scene, so that each class keeps
// the member layout its part of the family gives it.
#include <GL/glew.h>
#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "render/postprocess/post_processing.h"
#include "scenes/base/mesh_scene_pass.h"

class BaseDemoScreen;
class Model;
class ScreenQuad;
class Shader;

// The six miramar faces in the order the family loads them ("lf" first, to +x).
const std::vector<std::string>& miramarSkyFaces();

// Set-up steps 1 to 3: the base set-up, the yaw/pitch camera at (1, 0, 5) pitched 17 degrees,
// then the scene's programs (loadShaders(false) through the virtual table).
void beginWarehouseInit(BaseDemoScreen& scene);
// Set-up steps 8 to 13: the depth-of-field values, object transform, both cameras, lights and
// the composite quad (texture coordinates -0.5 to 0.5). The model-camera warehouse, which
// leaves out the quaternion camera, calls the steps one by one.
void finishWarehouseInit(BaseDemoScreen& scene);
void setWarehouseDepthOfField();
void setWarehouseObjectTransform(BaseDemoScreen& scene);
void placeWarehouseCamera(BaseDemoScreen& scene);
void placeWarehouseQuaternionCamera(BaseDemoScreen& scene);

// Creates, in this order, the depth-of-field composite, the effect mix (built, not drawn), the
// pass-through copy from the given fragment file, the greetings floor (built, not drawn) and the
// logo floor: what every warehouse but the sci-fi buildings makes after its model and sky programs.
void loadWarehousePrograms(std::unique_ptr<Shader>& dofShader, std::unique_ptr<Shader>& effectMixShader,
                           std::unique_ptr<Shader>& passThroughShader, const char* passThroughFragment,
                           std::unique_ptr<Shader>& greetzFloorShader, std::unique_ptr<Shader>& floorShader);

// "\n\n##### MESH COUNT: N\n", a line per mesh with its vertex count, and the total.
void printMeshReport(const Model& model);

// The family's bindTextures: once per scene, each listed asset texture on the unit of its own
// name; an index beyond the asset list (77, 79, 81) is reported once and binds nothing.
void bindWarehouseTextures(BaseDemoScreen& scene, const std::vector<int>& texturesToBind,
                           const std::vector<GLuint>& assetTextures);
// The family's hotReload: the base's reload, then the post-processing programs and the scene's
// own programs once more, then "RELOADED!\n".
void reloadWarehouseScene(BaseDemoScreen& scene);
// The family's setFixedLights: the base's light uniforms with the given positions and the
// scene's own active flags, no sync track read; "viewPos" is the quaternion camera's position.
void setFixedLights(BaseDemoScreen& scene, Shader* shader, glm::vec3* pointLightPositions);

// translate(offset) x scale x turns about X, then Y, then Z (degrees): the family's model
// matrices, whose scale acts after the turns.
glm::mat4 warehouseModelMatrix(glm::vec3 offset, glm::vec3 scale, glm::vec3 rotationDegrees);
// The floor quad laid flat at the offset and spread 32 times, drawn with the floor program over
// the sky picture and the logo texture (each bound to the unit of its own name); "camera" is the
// point the floor is brightest around.
void drawLogoFloor(Shader* floorShader, const ScreenQuad& floorQuad, const glm::mat4& projection, const glm::mat4& view,
                   glm::vec3 camera, glm::vec3 offset, GLuint skyPicture, GLuint logo);

// The upper 3 x 3 of a view: the sky turns with the camera and never moves.
glm::mat4 rotationOnly(const glm::mat4& view);
// Binds the framebuffer at the render size (these passes must not inherit the window's viewport
// from the last final output), turns the depth test on and clears colour and depth to the colour.
void beginWarehouseTarget(GLuint framebuffer, glm::vec4 clearColour);
// The sky picture: the framebuffer begun as above and the scene's sky cube drawn into it, seen
// with the view's rotation.
void drawSkyPicture(BaseDemoScreen& scene, Shader* skyboxShader, GLuint framebuffer, glm::vec4 clearColour,
                    const glm::mat4& projection, const glm::mat4& view);

// The matrices and light positions of a warehouse frame.
struct WarehouseFrame {
    glm::mat4 projection;
    glm::mat4 view;
    std::array<glm::vec3, 4> pointLightPositions;
};
// Uses the model program with what every lit warehouse model gets: "projection", "view", the
// fixed lights, normal map, emissive and ambient occlusion on, and "u_emissive_color". The caller
// sets "model" and draws.
void useLitModelShader(BaseDemoScreen& scene, Shader* shader, WarehouseFrame& frame);
// The same with the forward frame's "time", "resolution" and "u_camera_pos" besides (the
// particle and monk warehouses, through the quaternion camera).
void useForwardModelShader(BaseDemoScreen& scene, Shader* shader, WarehouseFrame& frame);

// How a warehouse frame ends after its scene passes.
struct WarehouseFinish {
    DepthCopy depthCopy;
    // Run in order after the lens dirt of asset 79 is set, before the final output.
    std::vector<PostEffectType> effects;
};
// The depth copy, the composite into fbos[0] (depth of field when applyDof is set, else the
// pass-through copy), then the chain below.
void finishWarehouseFrame(const WarehouseFinish& finish, const CompositePrograms& programs, const ScreenQuad& quad,
                          bool applyDof, const std::vector<GLuint>& fbos, const std::vector<GLuint>& rtTextures,
                          const std::vector<GLuint>& assetTextures);
// From the picture in fbos[0]: the lens dirt of asset 79, the effects in order, and the final
// output without grain.
void runLensDirtChain(const std::vector<PostEffectType>& effects, const std::vector<GLuint>& fbos,
                      const std::vector<GLuint>& rtTextures, const std::vector<GLuint>& assetTextures);
