/*
 * Turns the post-processing steps of recorded frames into one comma-separated line. The
 * constructor points the global postStepRecord at its own vector, saves the lens dirt and the four
 * render and window sizes, and then shrinks both sizes to 128 x 72. The destructor sets the record
 * back to null and puts back what was saved. clear() empties the record and resets the lens dirt,
 * so each chain starts from the same state; it runs once from the constructor and may run again
 * between frames.
 */
#include "tests/support/post_step_recording.h"

#include <algorithm>
#include <sstream>

#include "render/asset_textures.h"
#include "render/render_params.h"
#include "render/render_targets.h"

namespace {
constexpr int lensDirtImage = 37;
constexpr int smallWidth = 128, smallHeight = 72;

// A texture the frames find as lens dirt: no scene takes its lens dirt from a render target.
GLuint lensDirtNoSceneSets() { return rtTextures[static_cast<std::size_t>(preRenderTarget)]; }

// Asset textures are searched before render targets, so a texture in both lists is named as an
// asset. The number is the texture's position in its list: the 19th render target gives "rt18".
std::string textureName(GLuint texture) {
    if (texture == 0) return "none";
    const auto asset = std::find(assetTextures.begin(), assetTextures.end(), texture);
    if (asset != assetTextures.end()) return "a" + std::to_string(asset - assetTextures.begin());
    const auto target = std::find(rtTextures.begin(), rtTextures.end(), texture);
    if (target != rtTextures.end()) return "rt" + std::to_string(target - rtTextures.begin());
    return "texture " + std::to_string(texture);
}

std::string passName(PostStep::Pass pass) {
    switch (pass) {
        case PostStep::Pass::overlay: return "overlay";
        case PostStep::Pass::overlayBlend: return "blend";
        case PostStep::Pass::crossfade: return "crossfade";
        case PostStep::Pass::hudOverlay: return "hud";
        case PostStep::Pass::artifacts: return "artifacts";
        case PostStep::Pass::effectInText: return "text";
        case PostStep::Pass::overlayMix: return "mix";
        case PostStep::Pass::effect:
        case PostStep::Pass::finalOutput: break;
    }
    return "?";
}

// Only a bloom gets a lens-dirt suffix. The texture that clear() gives the frame is checked first
// and adds nothing; the lens-dirt image adds "L"; any other texture is named in full.
std::string effectName(const PostStep& step) {
    std::string name = std::to_string(step.code);
    if (step.code != PostEffect::Bloom || step.texture == lensDirtNoSceneSets()) return name;
    if (step.texture == assetTextures[lensDirtImage]) return name + "L";
    return name + " dirt " + textureName(step.texture);
}

std::string stepText(const PostStep& step) {
    if (step.pass == PostStep::Pass::finalOutput) return "final";
    std::ostringstream text;
    if (step.pass == PostStep::Pass::effect) {
        text << effectName(step);
    } else {
        text << passName(step.pass) << ' ' << textureName(step.texture);
    }
    if (step.amount != 0.0f) text << '@' << step.amount;
    return text.str();
}
}  // namespace

PostStepRecording::PostStepRecording()
    : lensDirtBefore_(lensDirtTexture),
      renderWidth_(RenderParams.renderWidth),
      renderHeight_(RenderParams.renderHeight),
      windowWidth_(RenderParams.windowWidth),
      windowHeight_(RenderParams.windowHeight) {
    // Steps go into steps_ from here until the destructor sets the pointer back to null. The sizes
    // were saved in the initializer list before these lines overwrite them.
    postStepRecord = &steps_;
    RenderParams.renderWidth = RenderParams.windowWidth = smallWidth;
    RenderParams.renderHeight = RenderParams.windowHeight = smallHeight;
    clear();
}

PostStepRecording::~PostStepRecording() {
    postStepRecord = nullptr;
    lensDirtTexture = lensDirtBefore_;
    RenderParams.renderWidth = renderWidth_;
    RenderParams.renderHeight = renderHeight_;
    RenderParams.windowWidth = windowWidth_;
    RenderParams.windowHeight = windowHeight_;
}

void PostStepRecording::clear() {
    steps_.clear();
    lensDirtTexture = lensDirtNoSceneSets();
}

std::string PostStepRecording::chain() const {
    std::string text;
    // The separator goes only between entries, so an empty record gives an empty string.
    for (const PostStep& step : steps_) text += (text.empty() ? "" : ", ") + stepText(step);
    return text;
}
