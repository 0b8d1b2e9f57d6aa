/*
 * Declares one global program pointer per post-processing pass, each set by loadPostProcessShaders
 * from the table in the matching source file and read directly by the pass functions.
 */
#pragma once
// The 32 programs of the post-processing passes; made while loading and kept for the run.
class Shader;

extern Shader* chromaBlurShader;
extern Shader* glitcherShader;
extern Shader* artifactsShader;
extern Shader* blurPass1Shader;
extern Shader* blurPass2Shader;
extern Shader* blurPass3Shader;
extern Shader* fxaaShader;
extern Shader* finalOutputShader;
extern Shader* imageOverlayShader;
extern Shader* imageOverlayMixShader;
extern Shader* imageOverlayBlendShader;
extern Shader* hudOverlayShader;
extern Shader* crossfadeShader;
extern Shader* effectInTextShader;
extern Shader* downsampleShader;
// Also run directly by effect code 9.
extern Shader* brightShader;
extern Shader* bloomBlurShader;
extern Shader* bloomCompositionShader;
extern Shader* passThroughShader;
// flipXShader and flipYShader run effect codes 10 and 11.
extern Shader* flipXShader;
extern Shader* flipYShader;
extern Shader* dofShader;
extern Shader* fastBlurShader;
extern Shader* bokehShader;
extern Shader* pixelateShader;
extern Shader* mirrorShader;
extern Shader* simpleBlurShader;
extern Shader* godBlurShader;
extern Shader* superGlitchShader;
extern Shader* slicerShader;
extern Shader* facetShader;
extern Shader* fisheyeShader;
