/*
 * Holds the steps the physically based model scenes share, called in a fixed order:
 * initPbrModelScene once at init, then each frame beginPbrModelPass, the scene's own uniforms and
 * draw, and finishPbrModelFrame. The pass start binds the scene framebuffer and leaves back-face
 * culling on. The finish copies depth, composites and runs bloom and anti-aliasing out to the
 * window.
 */
#include "scenes/unused/pbr_model_family.h"

#include <iostream>

#include "render/model.h"
#include "render/postprocess/post_pass.h"
#include "render/postprocess/post_processing.h"
#include "render/render_targets.h"
#include "render/screen_quad.h"
#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"
#include "scenes/base/scene_chain.h"
#include "scenes/base/scene_lights.h"
#include "scenes/unused/warehouse_family.h"

namespace {
constexpr glm::vec4 sceneClearColour(0.1f, 0.1f, 0.15f, 1.0f);
}  // namespace

void initPbrModelScene(BaseDemoScreen& scene, std::unique_ptr<Model>& model, const std::string& modelPath,
                       bool pbrTextures, ScreenQuad& extraQuad, ScreenQuad& floorQuad) {
    beginWarehouseInit(scene);
    model = std::make_unique<Model>(modelPath, "city", true, true, pbrTextures);
    model->printMeshes();
    std::cout << "\n\n";
    scene.applyBloom = true;
    scene.applyFxaa = true;
    floorQuad.initWithTexCoords(-0.5, -0.5, 0.5, 0.5);
    setWarehouseDepthOfField();
    setWarehouseObjectTransform(scene);
    placeWarehouseCamera(scene);
    placeWarehouseQuaternionCamera(scene);
    setStandardLights(scene);
    scene.screenQuad.initFullscreen();
    extraQuad.initFullscreen();
}

void beginPbrModelPass(BaseDemoScreen& scene, Shader* program, const MeshFrame& frame,
                       const std::vector<GLuint>& assetTextures) {
    // The call goes through the virtual table, so each scene's own texture list is bound.
    scene.bindTextures(assetTextures);
    // At the render size: the last final output left the window's viewport.
    beginWarehouseTarget(sceneFramebuffer, sceneClearColour);
    // Culling stays on after this call; a scene that needs both faces turns it off before drawing.
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    useModelShader(scene, program, frame);
}

void finishPbrModelFrame(const CompositePrograms& programs, const ScreenQuad& quad, bool applyDof,
                         const std::vector<GLuint>& fbos, const std::vector<GLuint>& rtTextures) {
    // Depth is copied before the composite, whether or not depth of field is on.
    copySceneDepth(DepthCopy::EveryFrame, applyDof);
    compositeScene(programs, quad, applyDof, fbos, rtTextures);
    setClearColour(passClearColour);
    // Both indices start at 0 and pass by pointer through each effect; finishToWindow reads where
    // they end, so it shows the last target written.
    int bufferIterator = 0;
    int textureIterator = 0;
    // Bloom runs before anti-aliasing.
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Bloom, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
}
