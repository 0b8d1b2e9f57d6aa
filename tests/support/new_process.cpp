#include "tests/support/new_process.h"

#include "audio/audio_library.h"
#include "render/asset_textures.h"
#include "render/model_registry.h"
#include "render/postprocess/post_process_quad.h"
#include "render/shader_files.h"
#include "runtime/loading_screen.h"
#include "runtime/scene_list.h"
#include "runtime/window.h"
#include "tests/support/run_values.h"

void beginAsNewProcess() {
    forEachRunValue([](auto& live, const auto& fresh) { remake(live, fresh); });
    fbos.clear();
    rtTextures.clear();
    assetTextures.clear();
    demoParts.clear();
    modelRegistry.clear();
    shaderPathSet.clear();
    decompressedPackPath.clear();
    useDataPack = false;
    preRenderTarget = spectrumTextureIndex = waveformTextureIndex = matrixTextureIndex = 0;
    sceneFramebuffer = sceneColorTexture = sceneDepthRenderbuffer = sceneDepthTexture = 0;
    PrecalcFramebuffer = precalcTexture = precalcDepthRenderbuffer = spareColorTexture = 0;
    postProcessQuad = ScreenQuad{};
    texelCentreSampler = 0;
    loadingShader = nullptr;
    loadingQuad = ScreenQuad{};
    loadingTexture = 0;
    loadingStep = maxLoadingSteps = 0;
    mainWindow = nullptr;
    glContext = nullptr;
    BASS_Free();
    musicStream = 0;
    songLength = 0.0f;
    syncDevice = nullptr;
    syncActive = false;
    SyncTracks = {};
}
