/*
 * Builds effect entries for the test record, capturing for the bloom the lens-dirt texture and for
 * four effects the render parameter their program reads at that moment.
 */
#include "render/postprocess/post_step_record.h"

#include "render/render_params.h"

std::vector<PostStep>* postStepRecord = nullptr;

namespace {
float amountReadBy(PostEffectType type) {
    switch (type) {
        case PostEffect::ChromaBlur: return RenderParams.u_chroma;
        case PostEffect::SuperGlitch: return RenderParams.glitch_amount;
        case PostEffect::Slicer: return RenderParams.u_slice;
        case PostEffect::Facet: return RenderParams.u_facet_intensity;
        default: return 0.0f;
    }
}
}  // namespace

void appendEffectStep(PostEffectType type) {
    // Only the bloom has a second texture here; other effects record 0.
    const GLuint texture = type == PostEffect::Bloom ? lensDirtTexture : 0;
    postStepRecord->push_back({PostStep::Pass::effect, type, texture, amountReadBy(type)});
}
