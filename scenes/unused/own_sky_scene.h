#pragma once
// What the scenes with a sky cube of their own share (the model-camera warehouse, the deferred
// shading and the second city scenes): their set-up after the models, and the sky drawn around
// the yaw/pitch camera with their own vertex array and RGB cube map.
#include <GL/glew.h>
#include <glm/glm.hpp>

#include "scenes/base/scene_lights.h"
#include "scenes/base/skybox.h"
#include "scenes/unused/float_vertex_arrays.h"
#include "scenes/unused/warehouse_family.h"

class Camera;
class Shader;

struct OwnSky {
    Shader* shader;
    GLuint vao;
    GLuint cubemap;
};

// Fills what stayed at the far plane of the bound framebuffer (GL_LEQUAL), seen with the
// rotation of the camera's view; "lightAdd" from the track light_add.
void drawOwnSky(const OwnSky& sky, const glm::mat4& projection, Camera& camera);
// The sky picture: the framebuffer begun at the render size and cleared to dark grey, then the
// sky dimmed by "u_dim_factor" 0.35, which the program keeps for the later sky passes.
void drawOwnSkyPicture(const OwnSky& sky, GLuint framebuffer, const glm::mat4& projection, Camera& camera);

// The set-up steps after the models: the sky cube and its cube map (through the scene's own
// loadCubemap), bloom and anti-aliasing on, the floor quad, the family's closing values without
// the quaternion camera (which stays as the base left it), and the unit cube (built, not drawn).
template <class Scene>
void finishOwnSkyInit(Scene& scene) {
    const FloatVertexArray sky = uploadFloatVertices(skyboxCubeVertices(), {3});
    scene.skyboxVao = sky.vao;
    scene.skyboxVbo = sky.vbo;
    scene.skyboxCubemap = scene.loadCubemap(miramarSkyFaces());
    scene.applyBloom = true;
    scene.applyFxaa = true;
    scene.floorQuad.initWithTexCoords(-0.5, -0.5, 0.5, 0.5);
    setWarehouseDepthOfField();
    setWarehouseObjectTransform(scene);
    placeWarehouseCamera(scene);
    setStandardLights(scene);
    scene.screenQuad.initWithTexCoords(-0.5, -0.5, 0.5, 0.5);
    scene.cube.setup();
}
