/*
 * Holds the run settings and fills them from an SDL message box or from the command line.
 * setRenderResolution then turns the chosen mode into a render size in RenderParams. It has to run
 * after the mode is final so the size matches.
 */
#include "runtime/demo_settings.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <string>

#include "render/render_params.h"

DemoSettings demoSettings;

int askHighRes() {
    constexpr int noButton = 0;
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, noButton, "No"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDYES, "Yes"},
    };
    const SDL_MessageBoxData box{
        SDL_MESSAGEBOX_INFORMATION,
        nullptr,
        "Run demo in high-res ?",
        "Would you like to run the demo in high-res?\n\nNote:\nHigh-res requires faster graphics card.\n\n"
        "If you are using the NVIDIA control panel, please make sure that high-performance NVIDIA processor is "
        "enabled to this application.\n\nSee .NFO file for more details.",
        SDL_arraysize(buttons),
        buttons,
        nullptr,
    };
    int answer = noButton;
    // SDL_ShowMessageBox returns non-zero when the box cannot be shown; answer is then not trusted
    // and No is returned.
    if (SDL_ShowMessageBox(&box, &answer) != 0) {
        std::printf("The start question cannot be shown (%s): its answer is taken as No\n", SDL_GetError());
        return noButton;
    }
    return answer;
}

void parseArguments(int argc, char** argv, DemoSettings* settings) {
    // The mode is reset before reading, so a mode already in settings is not kept. An unknown
    // value keeps the previous one: "mode=low mode=ultra" gives 0.
    settings->mode = 2;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "windowed") {
            // Only ever sets windowed; no argument turns it off.
            settings->windowed = true;
        } else if (argument.starts_with("mode=")) {
            const std::string value = argument.substr(5);
            if (value == "low") settings->mode = 0;
            if (value == "medium") settings->mode = 1;
            if (value == "high") settings->mode = 2;
        }
    }
}

void setRenderResolution(DemoSettings settings) {
    switch (settings.mode) {
        case 0: RenderParams.renderWidth = 900, RenderParams.renderHeight = 506; break;
        case 1: RenderParams.renderWidth = 1440, RenderParams.renderHeight = 810; break;
        // Any other mode leaves RenderParams unchanged. The sizes are 16:9: 900 × 9 / 16 is
        // 506.25, taken as 506.
        case 2: RenderParams.renderWidth = 1920, RenderParams.renderHeight = 1080; break;
    }
}
