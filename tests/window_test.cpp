// The show's window: its size for each mode, windowed or over the desktop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/render_params.h"
#include "runtime/demo_settings.h"
#include "runtime/demo_startup.h"
#include "runtime/window.h"
#include "tests/support/command_line.h"
#include "tests/support/output_capture.h"

// Each case starts from default settings, reads its arguments, opens the window, checks the window
// and render sizes, then tears the window down before the next case.
TEST(InitWindow, OpensTheWindowEachModeAsks) {
    const struct {
        std::vector<std::string> arguments;  // after the program name
        int windowWidth, windowHeight;       // 0: the desktop's
        // The render size is checked apart from the window's: low mode renders 900 by 506 in a
        // 1280 by 720 window.
        int renderWidth, renderHeight;
    } cases[] = {
        {{"windowed", "mode=low"}, 1280, 720, 900, 506},
        {{"windowed", "mode=medium"}, 1440, 810, 1440, 810},
        {{"windowed", "mode=high"}, 1920, 1080, 1920, 1080},
        {{"mode=low"}, 0, 0, 900, 506},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        CommandLine line(c.arguments);
        // Resetting the settings stops "windowed" from one case carrying into the last case, which
        // leaves it out.
        demoSettings = DemoSettings{};
        OutputCapture capture;
        settleSettings(line.argc(), line.argv());
        ASSERT_TRUE(initWindow()) << capture.err();
        SDL_DisplayMode desktop{};
        SDL_GetCurrentDisplayMode(0, &desktop);
        // Zero stands for the desktop's size, so without "windowed" the window must cover the
        // desktop while rendering stays 900 by 506.
        const int wantedWidth = c.windowWidth ? c.windowWidth : desktop.w;
        const int wantedHeight = c.windowHeight ? c.windowHeight : desktop.h;
        int width = 0, height = 0;
        SDL_GetWindowSize(mainWindow, &width, &height);
        EXPECT_EQ(width, wantedWidth);
        EXPECT_EQ(height, wantedHeight);
        EXPECT_EQ(RenderParams.windowWidth, wantedWidth) << "the loading screen's and the final pass's size";
        EXPECT_EQ(RenderParams.windowHeight, wantedHeight);
        EXPECT_EQ(RenderParams.renderWidth, c.renderWidth);
        EXPECT_EQ(RenderParams.renderHeight, c.renderHeight);
        // Deletes the context this case's initWindow made before shutting down, so the next case
        // opens its window afresh.
        SDL_GL_DeleteContext(glContext);
        shutdownDemo();
    }
}
