#include "tests/support/new_process.h"

#include <stb_image.h>

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "audio/audio_library.h"
#include "render/asset_textures.h"
#include "render/demo_helper.h"
#include "render/model_registry.h"
#include "render/postprocess/post_process_quad.h"
#include "render/postprocess/post_processing.h"
#include "render/shader_files.h"
#include "runtime/loading_screen.h"
#include "runtime/scene_list.h"
#include "runtime/window.h"
#include "tests/support/run_values.h"

namespace {
// What earlier starts made stays reachable, as it would in their process until its exit: the
// programs that the scenes keep for the run are no leak, and the leak
// checker still finds what a test really loses.
std::vector<std::shared_ptr<const void>>& madeByEarlierStarts() {
    static auto* kept = new std::vector<std::shared_ptr<const void>>;
    return *kept;
}

template <class T>
void keep(T&& value) {
    madeByEarlierStarts().push_back(std::make_shared<std::decay_t<T>>(std::forward<T>(value)));
}
}  // namespace

void beginAsNewProcess() {
    forEachRunValue([](auto& live, const auto& fresh) {
        keep(std::move(live));
        remake(live, fresh);
    });
    deletePostProcessShaders();
    fbos.clear();
    rtTextures.clear();
    assetTextures.clear();
    demoParts.clear();
    keep(std::move(modelRegistry));
    modelRegistry.clear();
    shaderPathSet.clear();
    decompressedPackPath.clear();
    useDataPack = false;
    preRenderTarget = spectrumTextureIndex = waveformTextureIndex = matrixTextureIndex = 0;
    sceneFramebuffer = sceneColorTexture = sceneDepthRenderbuffer = sceneDepthTexture = 0;
    PrecalcFramebuffer = precalcTexture = precalcDepthRenderbuffer = spareColorTexture = 0;
    postProcessQuad = ScreenQuad{};
    texelCentreSampler = 0;
    keep(std::exchange(loadingShader, nullptr));
    loadingQuad = ScreenQuad{};
    loadingTexture = 0;
    loadingStep = maxLoadingSteps = 0;
    mainWindow = nullptr;
    glContext = nullptr;
    resetAudioLibrary();
    musicStream = 0;
    songLength = 0.0f;
    syncDevice = nullptr;
    syncActive = false;
    SyncTracks = {};
    // A new process draws from a sequence of its own, and its decoder does not flip.
    seedRandomDouble(systemSeed());
    stbi_set_flip_vertically_on_load(false);
}
