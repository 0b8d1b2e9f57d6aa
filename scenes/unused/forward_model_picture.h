#pragma once
// The forward picture that the deferred-shading scene's renderForward and the second city scene
// draw through the yaw/pitch camera: the sky picture into fbos[5], then in the scene framebuffer
// one lit model (the scene's own draw between the two calls), the floor mirroring the sky
// picture, and the sky behind them. Their lights are the fixed ones seen from the camera.
//
//   const ForwardPicture picture = forwardPictureOf(*this);
//   const glm::mat4 view = beginForwardPicture(*this, picture, fbos[5], projection, maps);
//   modelShader->setMat4("model", ...);
//   model->draw(modelShader);
//   endForwardPicture(*this, picture, projection, view, rtTextures[5], logo);
#include <GL/glew.h>
#include <glm/glm.hpp>

#include <string>

#include "scenes/unused/own_sky_scene.h"

class BaseDemoScreen;
class Model;
class ScreenQuad;
class Shader;

struct ForwardPicture {
    OwnSky sky;
    Shader* modelShader;
    Shader* floorShader;
    const ScreenQuad& floorQuad;
};

// The pieces of a scene that holds them under these names (the deferred shading and the second
// city scenes).
template <class Scene>
ForwardPicture forwardPictureOf(Scene& scene) {
    return {{scene.skyboxShader.get(), scene.skyboxVao, scene.skyboxCubemap}, scene.modelShader.get(),
            scene.floorShader.get(), scene.floorQuad};
}

// Whether the model program applies the meshes' normal, emissive and ambient-occlusion maps.
enum class MeshMaps { off, on };

// The lights of BaseDemoScreen::setLights with the given positions and the scene's own active
// flags, no sync track read, and the yaw/pitch camera's position as "viewPos".
void setCameraLights(BaseDemoScreen& scene, Shader* shader, glm::vec3* pointLightPositions);

// The sky picture into the target, then the scene framebuffer begun (render size, dark grey) and
// the model program in use with "projection", the camera's "view" (returned), the camera lights,
// the maps and "u_emissive_color". The caller sets "model" and draws.
glm::mat4 beginForwardPicture(BaseDemoScreen& scene, const ForwardPicture& picture, GLuint skyTarget,
                              const glm::mat4& projection, MeshMaps maps);
// The floor 0.56 below the origin over the sky picture and the logo, then the sky behind all.
void endForwardPicture(BaseDemoScreen& scene, const ForwardPicture& picture, const glm::mat4& projection,
                       const glm::mat4& view, GLuint skyPicture, GLuint logo);

// "meshes <meshLabel>: N\n" and "vertices <vertexLabel>: total\n".
void printModelCounts(const Model& model, const std::string& meshLabel, const std::string& vertexLabel);
