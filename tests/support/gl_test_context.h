#pragma once
// A hidden SDL window with an OpenGL 4.5 core context, for tests that render for real.
#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <string>
#include <vector>

class GlTestContext {
public:
    GlTestContext(int width = 64, int height = 64);
    ~GlTestContext();
    GlTestContext(const GlTestContext&) = delete;
    GlTestContext& operator=(const GlTestContext&) = delete;

    bool ready() const { return context_ != nullptr; }
    const std::string& error() const { return error_; }
    SDL_Window* window() const { return window_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    // One try: false, with the reason in error_ and nothing left open, when it fails.
    bool start();
    void end();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    int width_;
    int height_;
    std::string error_;
};

// The context a process keeps from test to test (the shared show's) gives the way to end it: the
// next test context ends it first, so that two never share SDL's video state or the engine's
// globals.
void endBeforeNextTestContext(void (*end)());

// Reads a rectangle of the framebuffer bound for reading, bottom row first.
std::vector<unsigned char> readPixelsRgba8(int x, int y, int width, int height);
std::vector<float> readPixelsRgbaFloat(int x, int y, int width, int height);
