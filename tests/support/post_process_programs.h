#pragma once
// The globals of the 32 post-processing programs, in loading order, for tests that go through
// all of them.
#include "render/postprocess/post_process_shaders.h"

class Shader;

inline Shader** const postProcessPrograms[] = {
    &chromaBlurShader, &glitcherShader, &artifactsShader, &blurPass1Shader, &blurPass2Shader, &blurPass3Shader,
    &fxaaShader, &finalOutputShader, &imageOverlayShader, &imageOverlayMixShader, &imageOverlayBlendShader,
    &hudOverlayShader, &crossfadeShader, &effectInTextShader, &downsampleShader, &brightShader, &bloomBlurShader,
    &bloomCompositionShader, &passThroughShader, &flipXShader, &flipYShader, &dofShader, &fastBlurShader,
    &bokehShader, &pixelateShader, &mirrorShader, &simpleBlurShader, &godBlurShader, &superGlitchShader,
    &slicerShader, &facetShader, &fisheyeShader,
};
