#include "tests/support/gl_test_context.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "render/shader.h"
#include "runtime/library_hold.h"

namespace {

std::string displayNamed() {
    const char* display = std::getenv("DISPLAY");
    return std::string(" (DISPLAY=") + (display ? display : "") + ")";
}

// GLEW names only its first errors; the one a context without GLX gives reads "Unknown error".
std::string glewFailure(GLenum status) {
    if (status == GLEW_ERROR_NO_GLX_DISPLAY) return "glewInit: no GLX display is current" + displayNamed();
    return std::string("glewInit: ") + reinterpret_cast<const char*>(glewGetErrorString(status));
}

void (*endKeptContext)() = nullptr;

}  // namespace

void endBeforeNextTestContext(void (*end)()) { endKeptContext = end; }

GlTestContext::GlTestContext(int width, int height) : width_(width), height_(height) {
    if (auto end = std::exchange(endKeptContext, nullptr)) end();
    // An X server resets when its last client leaves, unless started with -noreset, and drops the
    // connections it is still setting up then: the next try connects anew.
    if (start()) return;
    std::fprintf(stderr, "The GL context did not start (%s); trying once more.\n", error_.c_str());
    start();
}

GlTestContext::~GlTestContext() {
    // Builds still pending belong to this context: their results are collected while it lives,
    // so a later context never takes their names for its own.
    if (context_) finishShaderBuilds();
    end();
}

bool GlTestContext::start() {
    const auto fail = [this](const std::string& reason) {
        error_ = reason;
        end();
        return false;
    };
    // Our GLEW speaks GLX: SDL's other drivers (Wayland, then offscreen EGL) give no context it
    // can load, and trying them hides that the X display did not open.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO) < 0) return fail(std::string("SDL_Init: ") + SDL_GetError() + displayNamed());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 4);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 5);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    window_ = SDL_CreateWindow("test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width_, height_,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_) return fail(std::string("SDL_CreateWindow: ") + SDL_GetError());
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return fail(std::string("SDL_GL_CreateContext: ") + SDL_GetError());
    glewExperimental = GL_TRUE;
    const GLenum glewStatus = glewInit();
    glGetError();  // glewInit leaves GL_INVALID_ENUM behind on core profiles
    if (glewStatus != GLEW_OK) return fail(glewFailure(glewStatus));
    error_.clear();
    glViewport(0, 0, width_, height_);
    return true;
}

void GlTestContext::end() {
    // SDL_Quit would unload the driver, a failed start's too, before the leak check at exit.
    holdLibrariesUntilExit();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    SDL_Quit();
}

std::vector<unsigned char> readPixelsRgba8(int x, int y, int width, int height) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

std::vector<float> readPixelsRgbaFloat(int x, int y, int width, int height) {
    std::vector<float> pixels(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_FLOAT, pixels.data());
    return pixels;
}
