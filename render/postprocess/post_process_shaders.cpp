/*
 * Owns the post-processing programs as globals and builds or frees them all from one table. Each
 * table entry pairs a global's address with a fragment file; loading pairs that file with the
 * shared screen-quad vertex shader under the postprocessors folder, and deleting frees and nulls
 * each global in table order. Reload deletes before loading, then calls finishShaderBuilds to
 * report build failures.
 */
#include "render/postprocess/post_process_shaders.h"

#include <string>

#include "render/postprocess/post_processing.h"
#include "render/shader.h"

// Each global is null until loadPostProcessShaders runs and again after deletePostProcessShaders.
Shader* chromaBlurShader = nullptr;
Shader* glitcherShader = nullptr;
Shader* artifactsShader = nullptr;
Shader* blurPass1Shader = nullptr;
Shader* blurPass2Shader = nullptr;
Shader* blurPass3Shader = nullptr;
Shader* fxaaShader = nullptr;
Shader* finalOutputShader = nullptr;
Shader* imageOverlayShader = nullptr;
Shader* imageOverlayMixShader = nullptr;
Shader* imageOverlayBlendShader = nullptr;
Shader* hudOverlayShader = nullptr;
Shader* crossfadeShader = nullptr;
Shader* effectInTextShader = nullptr;
Shader* downsampleShader = nullptr;
Shader* brightShader = nullptr;
Shader* bloomBlurShader = nullptr;
Shader* bloomCompositionShader = nullptr;
Shader* passThroughShader = nullptr;
Shader* flipXShader = nullptr;
Shader* flipYShader = nullptr;
Shader* dofShader = nullptr;
Shader* fastBlurShader = nullptr;
Shader* bokehShader = nullptr;
Shader* pixelateShader = nullptr;
Shader* mirrorShader = nullptr;
Shader* simpleBlurShader = nullptr;
Shader* godBlurShader = nullptr;
Shader* superGlitchShader = nullptr;
Shader* slicerShader = nullptr;
Shader* facetShader = nullptr;
Shader* fisheyeShader = nullptr;

namespace {

// The address of the global, so the loops can write the new program into it.
struct ShaderSlot {
    Shader** global;
    const char* fragmentFile;
};

// In loading order.
const ShaderSlot shaderSlots[] = {
    {&chromaBlurShader, "chromablur.frag"},
    {&glitcherShader, "pp_glitcher.frag"},
    {&artifactsShader, "artifacts2.glsl"},
    {&blurPass1Shader, "bl_pass1.fs"},
    {&blurPass2Shader, "bl_pass2.fs"},
    {&blurPass3Shader, "bl_pass3.fs"},
    {&fxaaShader, "fxaa3.fs"},
    {&finalOutputShader, "corvanel_pp_final_output.frag"},
    {&imageOverlayShader, "imageoverlay.frag"},
    {&imageOverlayMixShader, "imageoverlaymix.fs"},
    {&imageOverlayBlendShader, "imageoverlay_blend.glsl"},
    {&hudOverlayShader, "hud-overlay.fs"},
    {&crossfadeShader, "crossfade.fs"},
    {&effectInTextShader, "effect_in_text.fs"},
    {&downsampleShader, "downsample.fs"},
    {&brightShader, "bright.glsl"},
    {&bloomBlurShader, "bloomblur.fs"},
    {&bloomCompositionShader, "bloom_composition.fs"},
    {&passThroughShader, "none.glsl"},
    {&flipXShader, "flipx.glsl"},
    {&flipYShader, "flipy.glsl"},
    {&dofShader, "new_dof.fs"},
    {&fastBlurShader, "fastblur.glsl"},
    {&bokehShader, "bokeh.glsl"},
    {&pixelateShader, "pixelate.fs"},
    {&mirrorShader, "mirror.glsl"},
    {&simpleBlurShader, "simple_blur.frag"},
    {&godBlurShader, "godblur.glsl"},
    {&superGlitchShader, "super_glitch.fs"},
    {&slicerShader, "slicer.glsl"},
    {&facetShader, "facet.glsl"},
    {&fisheyeShader, "fisheye.glsl"},
};

}  // namespace

void loadPostProcessShaders() {
    // Example: the fxaa slot loads ./shaders/postprocessors/fxaa3.fs with
    // ./shaders/screenquad_vtx.glsl.
    for (const ShaderSlot& slot : shaderSlots) {
        *slot.global = new Shader("./shaders/screenquad_vtx.glsl",
                                  std::string("./shaders/postprocessors/") + slot.fragmentFile, "", true);
    }
}

void deletePostProcessShaders() {
    for (const ShaderSlot& slot : shaderSlots) {
        // Nulling after the delete means a second call deletes null, which does nothing.
        delete *slot.global;
        *slot.global = nullptr;
    }
}

void reloadPostProcessShaders() {
    // Deleting first keeps one program per global; loading first would overwrite and lose the old
    // pointers.
    deletePostProcessShaders();
    loadPostProcessShaders();
    // The hot reload reports every failure now, the scenes' reloaded programs' too.
    finishShaderBuilds();
}
