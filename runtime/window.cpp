/*
 * Opens the show's window and GL context. initWindow starts SDL video, sizes the window from
 * demoSettings or the desktop and requests a 4.5 core context. It then loads GLEW, checks the
 * version the driver offers and turns on vertical sync. mainWindow is the global that the loop and
 * the loading screen swap. shutdownDemo undoes this in reverse, pinning the loaded libraries
 * before SDL_Quit can unload them.
 */
#include "runtime/window.h"

#include <GL/glew.h>

#include <iostream>

#include "runtime/demo_settings.h"
#include "runtime/library_hold.h"
#include "render/render_params.h"
#include "runtime/scene_list.h"

SDL_Window* mainWindow = nullptr;
SDL_GLContext glContext = nullptr;

namespace {
// Fullscreen takes the desktop mode's size. In windowed mode, mode 0 gives 1280x720, mode 1 gives
// 1440x810 and any other value gives 1920x1080.
void windowSize(const SDL_DisplayMode& desktop) {
    if (!demoSettings.windowed) {
        RenderParams.windowWidth = desktop.w;
        RenderParams.windowHeight = desktop.h;
        return;
    }
    switch (demoSettings.mode) {
        case 0: RenderParams.windowWidth = 1280, RenderParams.windowHeight = 720; break;
        case 1: RenderParams.windowWidth = 1440, RenderParams.windowHeight = 810; break;
        default: RenderParams.windowWidth = 1920, RenderParams.windowHeight = 1080; break;
    }
}

// The built-in shaders and the scenes need OpenGL 4.5.
bool openGl45Available() {
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // 4.5, 4.6 and 5.0 pass. A 4.4 driver fails and is reported as 4.4.
    if (major > 4 || (major == 4 && minor >= 5)) return true;
    std::cerr << "OpenGL 4.5 is required, the driver offers " << major << "." << minor << "\n";
    return false;
}
}  // namespace

bool initWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        std::cerr << "SDL could not initialize! SDL Error:\n" << SDL_GetError() << "\n";
        return false;
    }
    SDL_DisplayMode desktop{};
    SDL_GetCurrentDisplayMode(0, &desktop);
    std::cout << " sw:" << desktop.w << " sh:" << desktop.h << "\n";
    windowSize(desktop);

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 4);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 5);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    // The window uses the size from windowSize, while the framebuffers use the separate render
    // size in RenderParams.
    mainWindow = SDL_CreateWindow("QM06-Corvanel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  RenderParams.windowWidth, RenderParams.windowHeight,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!mainWindow) {
        std::cerr << "Window could not be created! SDL Error:\n" << SDL_GetError() << "\n";
        return false;
    }
    glContext = SDL_GL_CreateContext(mainWindow);
    if (!glContext) {
        std::cerr << "OpenGL context could not be created! SDL Error:\n" << SDL_GetError() << "\n";
        return false;
    }
    glewExperimental = GL_TRUE;
    GLenum glewError = glewInit();
    // glewInit leaves an error behind on core contexts.
    glGetError();
    if (glewError != GLEW_OK) {
        std::cerr << "Error initializing GLEW!\n" << glewGetErrorString(glewError) << "\n";
        return false;
    }
    if (!openGl45Available()) return false;
    // Programs are built while loading goes on: the driver may use as many threads as it has.
    if (GLEW_KHR_parallel_shader_compile) glMaxShaderCompilerThreadsKHR(0xFFFFFFFFu);
    // A refused swap interval only warns, and the show runs on without vertical sync.
    if (SDL_GL_SetSwapInterval(1) < 0)
        std::cerr << "Warning: Unable to set VSync! SDL Error:\n" << SDL_GetError() << "\n";
    return true;
}

void shutdownDemo() {
    // Called first, while SDL still has the GL driver loaded, so the driver's library is among
    // those pinned.
    holdLibrariesUntilExit();
    for (BaseDemoScreen* scene : demoParts) scene->BaseDemoScreen::cleanup();
    SDL_DestroyWindow(mainWindow);
    // Cleared after destruction so the global never points at a destroyed window.
    mainWindow = nullptr;
    SDL_Quit();
}
