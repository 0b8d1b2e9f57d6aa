/*
 * Renders parts 2 to 4 from one CreditsLook each. The background program fills render target 1,
 * and the main pass starts from that picture with the look's clear colour. The text meshes and
 * then the light cone are drawn with one shared mesh frame, and the result is composited with or
 * without depth of field before the post chain. Everything that differs between the parts is read
 * through look, which is held by reference, so the CreditsLook must outlive its scene. init must
 * run before render: it loads the shaders, fetches textModel by look.modelKey and places the
 * camera.
 */
#include "scenes/credits_scene.h"

#include <algorithm>
#include <cmath>

#include "render/model_registry.h"
#include "render/postprocess/post_processing.h"
#include "render/render_params.h"
#include "render/shader.h"
#include "scenes/base/scene_chain.h"
#include "scenes/base/track_choice.h"
#include "scenes/scene_constants.h"

namespace {
// Used twice per frame: as fbos[1] when the background is drawn, and as rtTextures[1] when the
// main pass starts from it.
constexpr int backgroundTarget = 1;
// Beyond 2^24 a float no longer counts every triangle; no mesh comes near it.
constexpr float countLimit = 16777216.0f;

// credz:credits_indices: the triangles up to this index stand in place. NaN reads 0.
float assembledTriangles(float track) {
    if (std::isnan(track)) return 0.0f;
    // Clamped both ways: a track of 1e30 reaches the shader as 16777216, while -5 passes through
    // unchanged.
    return std::clamp(track, -countLimit, countLimit);
}
}  // namespace

void CreditsScene::loadShaders(bool reload) {
    // With reload, the six programs of the last load are deleted; init passes false while the
    // pointers are still null.
    if (reload) {
        delete textShader;
        delete dofShader;
        delete backgroundShader;
        delete quadShader;
        delete passThroughShader;
        delete alphaShader;
    }
    textShader = new Shader("./shaders/modelload_geo_vtx.glsl", "./shaders/credits_light_fs.glsl",
                            "./shaders/geom_creds.glsl", true);
    alphaShader = new Shader("./shaders/modelload_vtx.glsl", "./shaders/credits_alpha_fs.glsl", "", true);
    passThroughShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/pass_through.glsl", "", true);
    dofShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/screenquad4_dof_fs.glsl", "", true);
    // The only program whose source comes from the look, so each part gets its own animated
    // background.
    backgroundShader = new Shader("./shaders/screenquad_vtx.glsl", look.backgroundFragment, "", true);
    quadShader = new Shader("./shaders/screenquad_vtx.glsl", "./shaders/screenquad_fs.glsl", "", true);
}

void CreditsScene::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    // Loaded after the shaders; drawTexts and drawLightCone both draw named meshes from this
    // model, so render needs init first.
    textModel = getModel(look.modelKey);
    applyBloom = true;
    applyFxaa = true;
    // With applyDof false, compositeScene and copySceneDepth take their no-depth-of-field path,
    // yet the constants are still written with threshold 0.7.
    applyDof = false;
    setDepthOfFieldConstants(0.7f);
    object1Rotation = creditsObjectRotation;
    setLightValues();
    placeCamera();
}

void CreditsScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    int bufferIterator = 0;
    int textureIterator = 0;

    const MeshFrame frame = beginMeshFrame(*this);
    drawBackground(fbos, assetTextures);
    // The main pass starts from rtTextures[1], so the background must already be drawn into target
    // 1 before this call.
    beginMainPass(quadShader, screenQuad, rtTextures[backgroundTarget], look.clearColour);
    drawTexts(frame);
    // The cone comes after the texts, because it is blended additively on top of what is already
    // drawn.
    drawLightCone(frame);
    copySceneDepth(look.depthCopy, applyDof);
    compositeScene({dofShader, passThroughShader}, screenQuad, applyDof, fbos, rtTextures);

    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Facet, fbos, rtTextures);
    bloomWithLensDirt(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::SuperGlitch, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    sliceWhenSet(&bufferIterator, &textureIterator, fbos, rtTextures);
    finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
}

void CreditsScene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(look.texturesToBind, assetTextures); }

void CreditsScene::placeCamera() {
    if (!look.cameraPosition) return;
    quatCamera.setPosition(*look.cameraPosition);
    quatCamera.setLookAt(glm::vec3(0.0f));
    // Near plane 0.1, far plane 100 and a 45-degree field of view, so the text near the origin
    // sits well inside the view.
    quatCamera.setClipping(0.1, 100.0);
    quatCamera.setFieldOfView(45.0);
    quatCamera.setMode(1);
}

void CreditsScene::setLightValues() {
    dirLightDirection = glm::vec3(-0.2f, -1.0f, -0.3f);
    dirLightAmbient = glm::vec3(0.4f);
    dirLightDiffuse = glm::vec3(0.05f);
    pointLightDiffuse.fill(glm::vec3(1.0f));
    // Only the first point light gets this low ambient; the others keep whatever ambient values
    // they already hold.
    pointLightAmbient[0] = glm::vec3(0.05f);
}

void CreditsScene::drawBackground(const std::vector<GLuint>& fbos, const std::vector<GLuint>& assetTextures) {
    beginBackgroundPass(backgroundShader, fbos[backgroundTarget]);
    // The textures were bound to their own units by bindTextures.
    for (const AssetSampler& sampler : look.backgroundSamplers)
        backgroundShader->setInt(sampler.uniform, static_cast<int>(assetTextures[static_cast<std::size_t>(sampler.asset)]));
    drawFullScreenQuad(screenQuad);
}

void CreditsScene::drawTexts(const MeshFrame& frame) {
    useModelShader(*this, textShader, frame);
    textShader->setFloat("dancer_explode", RenderParams.dance_explode);
    textShader->setFloat("credits_indices", assembledTriangles(RenderParams.credits_indices));
    // Back faces are chosen before the enable test, so enabling culling for a look always removes
    // back faces.
    glCullFace(GL_BACK);
    if (look.culling == TextCulling::BackFaces)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
    for (const CreditsText& text : look.texts) {
        textShader->setMat4("model", placementMatrix(text.placement));
        drawNamedMesh(textModel, text.mesh, textShader);
    }
    // Culling is switched off again, so the cone and the later passes draw both sides.
    glDisable(GL_CULL_FACE);
}

// Added to the picture: at a light amount of 0 every cone fragment is discarded.
void CreditsScene::drawLightCone(const MeshFrame& frame) {
    glEnable(GL_BLEND);
    // Source scaled by its alpha and added to what is there: a cone pixel of red 1 at alpha 0.5
    // over red 0.2 gives 0.7.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glBlendEquation(GL_FUNC_ADD);
    useModelShader(*this, alphaShader, frame);
    alphaShader->setFloat("u_credits_light_amount", finiteOrZero(RenderParams.credits_light_amount));
    alphaShader->setFloat("u_light_component", look.coneChannel == ConeChannel::Green ? 1.0f : 0.0f);
    // look.texts must hold at least one entry, since back() on an empty vector is undefined. The
    // cone shares the last text's placement.
    alphaShader->setMat4("model", placementMatrix(look.texts.back().placement));
    drawNamedMesh(textModel, look.coneMesh, alphaShader);
    glDisable(GL_BLEND);
}
