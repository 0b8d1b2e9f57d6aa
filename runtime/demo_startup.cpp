/*
 * Runs the program in a fixed order: start values, settings, window, data pack, staged loading,
 * music and sync, display mode, the frame loop, then release. The window comes before anything
 * that calls GL. The pack is unpacked before packed textures are read, since it sets
 * decompressedPackPath. Render targets exist before the unit check lists their textures. A quit
 * during loading ends with shutdownDemo and status 0, while a failed window, pack, music or sync
 * start returns 1.
 */
#include "runtime/demo_startup.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <iostream>

#include "assets/data_pack.h"
#include "render/asset_textures.h"
#include "render/model_registry.h"
#include "render/postprocess/post_processing.h"
#include "render/shader.h"
#include "render/shader_files.h"
#include "render/texture_loader.h"
#include "render/texture_units.h"
#include "runtime/demo_settings.h"
#include "assets/demo_state.h"
#include "runtime/loading_screen.h"
#include "runtime/main_loop.h"
#include "audio/music.h"
#include "sync/part_selection.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "runtime/scene_list.h"
#include "sync/sync_tracks.h"
#include "runtime/window.h"

namespace {
// Every texture that is bound to the unit of its own name.
std::vector<GLuint> texturesOnOwnUnits() {
    // Asset textures, then render targets, then the loading-screen picture; the list is only
    // checked against the unit count, not bound.
    std::vector<GLuint> textures = assetTextures;
    textures.insert(textures.end(), rtTextures.begin(), rtTextures.end());
    textures.push_back(loadingTexture);
    return textures;
}
}  // namespace

void printBanner() {
    std::cout << "   ______    ___    ____  _    __    ___    _   __   ______   __         \n"
                 "  / ____/   / _ \\  / __ \\| |  / /   /   |  / | / /  / ____/  / /         \n"
                 " / /       / / / // /_/ /| | / /   / /| | /  |/ /  / __/    / /          \n"
                 "/ /___    / /_/ // _, _/ | |/ /   / ___ |/ /|  /  / /___   / /___        \n"
                 "\\____/    \\____//_/ |_|  |___/   /_/  |_/_/ |_/  /_____/  /_____/        \n"
                 "                                                   QM06 :: Corvanel      \n"
                 "\n";
}

void setStartValues() {
    // The model count plus 24 loading steps; loadingStep and the active part restart at 0.
    maxLoadingSteps = modelCount() + 24;
    loadingStep = 0;
    activePart = 0;
    // Both pack switches start on, so textures come from the pack and unpackDataPack does its
    // work.
    usePackedResources = true;
    useDataPack = true;
    RenderParams.focalDepth = 1.5f;
    RenderParams.focalLength = 12.0f;
    RenderParams.fstop = 2.0f;
    RenderParams.u_coc = 0.03f;
    RenderParams.u_dof_threshold = 0.7f;
    RenderParams.u_dof_gain = 100.0f;
    RenderParams.u_dof_bias = 0.5f;
    RenderParams.u_dof_fringe = 0.7f;
    RenderParams.u_dof_blur_scale = 1.0f;
}

void settleSettings(int argc, char** argv) {
    if (argc < 2) {
        // Without arguments, Yes gives mode 2 and anything else, including a question that could
        // not be shown, mode 1. Low is reachable only through "mode=low". Full screen is forced.
        if (askHighRes() == IDYES) {
            demoSettings.mode = 2;
            std::cout << "Using hi-res\n";
        } else {
            demoSettings.mode = 1;
            std::cout << "Using medium-res\n";
        }
        demoSettings.windowed = false;
    } else {
        parseArguments(argc, argv, &demoSettings);
    }
    // Runs after either branch so RenderParams gets the size of the final mode.
    setRenderResolution(demoSettings);
}

bool unpackDataPack() {
    // With the pack off, decompressedPackPath keeps its previous value.
    if (!useDataPack) return true;
    DataPack pack;
    if (!pack.unpack(pack.packFileName, true)) {
        std::cerr << "The data pack " << pack.packFileName << " could not be unpacked; the show cannot start.\n";
        return false;
    }
    // Packed texture loads read this path, so unpacking has to finish before any texture loads.
    decompressedPackPath = pack.packPath();
    return true;
}

void loadLoadingTexture() {
    TextureLoader loader(usePackedResources);
    // Flipped, GL's default wrap, mipmapped; in pack mode it is looked up as "vhs_loading.png".
    loadingTexture = loader.loadTexture("./textures/vhs_loading.png", true, false, false, true);
}

bool loadLoadingScreenAndScenes() {
    loadLoadingTexture();
    return loadScenes();
}

// The && skips the textures when a quit stopped the post-processing stage.
bool loadPostProcessingAndTextures() { return loadPostProcessing() && loadTexturesAndTargets(); }

bool loadPostProcessing() {
    // The cursor stays hidden from this stage on.
    SDL_ShowCursor(SDL_DISABLE);
    if (!loadingProgressStep()) return false;
    initPostProcessing();
    loadPostProcessShaders();
    return loadingProgressStep();
}

bool loadTexturesAndTargets() {
    loadAssetTextures(&assetTextures);
    if (!loadingProgressStep()) return false;
    createRenderTargets(RenderParams.renderWidth, RenderParams.renderHeight);
    // Needs rtTextures, so it follows createRenderTargets; the count is only printed, and loading
    // goes on with textures beyond the limit.
    reportTexturesBeyondUnitLimit(texturesOnOwnUnits());
    // Last of the loading, so the driver builds the programs while the textures load.
    finishShaderBuilds();
    return true;
}

bool openMusicAndSync() {
    if (!initMusic()) return false;
    // Any non-zero result from initSync is printed and stops the start with status 1.
    if (int result = initSync("tracks/sync"); result != 0) {
        std::cout << "FUCK YOU ROCKET: " << result << "\n";
        return false;
    }
    // Tracks are registered only once sync is initialised, and the music is then set to its start.
    registerSyncTracks();
    seekMusic(0.0f);
    return true;
}

void enterDisplayMode() {
    if (demoSettings.windowed) {
        std::cout << "WINDOWED\n";
    } else {
        std::cout << "FULLSCREEN\n";
        // XOR flips the desktop full-screen flag against the window's current flags, so a window
        // not yet in that mode enters it.
        SDL_SetWindowFullscreen(mainWindow, SDL_GetWindowFlags(mainWindow) ^ SDL_WINDOW_FULLSCREEN_DESKTOP);
        SDL_SetWindowBordered(mainWindow, SDL_FALSE);
    }
    SDL_DisplayMode display{};
    SDL_GetCurrentDisplayMode(0, &display);
    std::cout << " sw2:" << display.w << " sh2:" << display.h << "\n";
    std::cout << " #### LOADED SHADERS" << "\n";
    printShaderPaths();
    // Everything loading printed is out before the show starts, also when the console is a file.
    std::cout.flush();
    std::fflush(stdout);
}

int runDemo(int argc, char** argv) {
    printBanner();
    setStartValues();
    settleSettings(argc, argv);
    if (!initWindow()) {
        std::cout << "Failed to initialize OpenGl\n";
        return 1;
    }
    if (!unpackDataPack()) return 1;
    if (!loadLoadingScreenAndScenes() || !loadPostProcessingAndTextures()) {
        std::cout << "Quit while loading\n";
        shutdownDemo();
        // A quit during loading is a normal end: what was loaded is shut down and the status is 0.
        return 0;
    }
    if (!openMusicAndSync()) return 1;
    enterDisplayMode();
    // Playback starts only now, after the display change and the shader report, just before the
    // frame loop.
    BASS_ChannelPlay(musicStream, false);
    mainLoop();
    // The sync device and BASS are released before shutdownDemo.
    sync_free_device(syncDevice);
    BASS_Free();
    shutdownDemo();
    return 0;
}
