#pragma once
// The post-processing calls a frame makes, in order, for the tests that hold each part's chain.
// The driver appends to the record only while a test has installed one; otherwise a call costs
// one test of a null pointer.
#include <GL/glew.h>

#include <vector>

#include "render/postprocess/post_processing.h"

struct PostStep {
    enum class Pass {
        effect, overlay, overlayBlend, crossfade, hudOverlay, artifacts, effectInText, overlayMix, finalOutput
    };
    Pass pass;
    // The effect's code; -1 for the other passes.
    PostEffectType code = -1;
    // The second texture the pass reads: the overlay, the cross-fade's other picture, the noise,
    // or, for the bloom, the lens dirt; 0 where there is none.
    GLuint texture = 0;
    // The mix or weight of a pass; for an effect the render parameter its program reads (glitch
    // amount, slice, facet intensity, chroma); 0 where there is none.
    float amount = 0.0f;
};

// Installed by a test, null otherwise.
extern std::vector<PostStep>* postStepRecord;

// Appends the effect with the lens dirt or render parameter it reads now.
void appendEffectStep(PostEffectType type);

inline void recordEffect(PostEffectType type) {
    if (postStepRecord) appendEffectStep(type);
}

inline void recordPass(PostStep::Pass pass, GLuint texture = 0, float amount = 0.0f) {
    if (postStepRecord) postStepRecord->push_back({pass, -1, texture, amount});
}
