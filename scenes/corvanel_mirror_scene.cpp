#include "scenes/corvanel_mirror_scene.h"

#include <algorithm>
#include <optional>

#include "render/postprocess/overlay_passes.h"
#include "render/postprocess/post_processing.h"
#include "render/render_params.h"
#include "scenes/base/scene_chain.h"
#include "scenes/base/track_choice.h"
#include "scenes/placeholder_picture.h"
#include "scenes/scene_constants.h"

namespace {
const std::vector<int> texturesToBind{30, 31, 29, 32, 37, 28, 9, 16, 17, 19};
constexpr int mirrorFrame = 28;
}  // namespace

CorvanelMirrorScene mirrorScene;

// The scene's programs come with its own picture.
void CorvanelMirrorScene::loadShaders(bool) {}

void CorvanelMirrorScene::init(int) {
    BaseDemoScreen::init(0);
    loadShaders(false);
    setDepthOfFieldConstants(0.7f);
    applyBloom = true;
    applyDof = true;
    applyFxaa = true;
}

void CorvanelMirrorScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) {
    bindTextures(assetTextures);
    int bufferIterator = 0;
    int textureIterator = 0;
    drawPlaceholderPicture(12, fbos[bufferIterator]);

    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Mirror, fbos, rtTextures);
    if (const std::optional<int> overlay = trackChoice(RenderParams.mirror_overlay_idx, static_cast<int>(assetTextures.size())))
        overlayBlendPass(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures[*overlay],
                         std::clamp(RenderParams.mirror_alpha, 0.0f, 1.0f));
    overlayPass(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures[mirrorFrame], 0);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::SuperGlitch, fbos, rtTextures);
    sliceWhenSet(&bufferIterator, &textureIterator, fbos, rtTextures);
    bloomWithLensDirt(&bufferIterator, &textureIterator, fbos, rtTextures, assetTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::ChromaBlur, fbos, rtTextures);
    crossfadeWhenSet(&bufferIterator, &textureIterator, fbos, rtTextures);
    finishToWindow(bufferIterator, textureIterator, fbos, rtTextures);
}

void CorvanelMirrorScene::bindTextures(std::vector<GLuint> assetTextures) { bindTextureList(texturesToBind, assetTextures); }
