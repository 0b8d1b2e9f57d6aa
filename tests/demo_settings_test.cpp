#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/demo_settings.h"
#include "render/render_params.h"
#include "tests/support/command_line.h"
#include "tests/support/output_capture.h"

namespace {
struct ArgumentCase {
    std::vector<std::string> arguments;  // after the program name
    bool windowed;
    int mode;
};

TEST(ParseArguments, SettlesModeAndWindow) {
    const ArgumentCase cases[] = {
        {{"anything"}, false, 2},           {{"windowed"}, true, 2},
        {{"windowed", "mode=low"}, true, 0}, {{"mode=medium"}, false, 1},
        {{"mode=high"}, false, 2},          {{"mode=LOW"}, false, 2},
        {{"mode="}, false, 2},              {{"mode=lowest"}, false, 2},
        {{"xmode=low"}, false, 2},          {{"mode=low", "mode=high"}, false, 2},
        {{"mode=high", "mode=low"}, false, 0}, {{"Windowed"}, false, 2},
        {{"mode=medium", "mode=bogus"}, false, 1},
    };
    for (const ArgumentCase& c : cases) {
        CommandLine line(c.arguments);
        // The mode was something else before: the default must come from the parser itself.
        DemoSettings settings{false, 1};
        parseArguments(line.argc(), line.argv(), &settings);
        std::string label = testing::PrintToString(c.arguments);
        EXPECT_EQ(settings.windowed, c.windowed) << label;
        EXPECT_EQ(settings.mode, c.mode) << label;
    }
}

TEST(SetRenderResolution, FollowsTheMode) {
    struct Case {
        int mode, width, height;
    };
    for (Case c : {Case{0, 900, 506}, Case{1, 1440, 810}, Case{2, 1920, 1080}}) {
        RenderParams.renderWidth = RenderParams.renderHeight = 0;
        setRenderResolution(DemoSettings{true, c.mode});
        EXPECT_EQ(RenderParams.renderWidth, c.width) << c.mode;
        EXPECT_EQ(RenderParams.renderHeight, c.height) << c.mode;
    }
}

// Under the test display there is a display but nobody to answer: the box is not shown when
// SDL video cannot even start, and that must read as No, said in one line. The test's end puts
// the environment back.
TEST(AskHighRes, WithoutADisplayTheAnswerIsNoAndSaidSo) {
    unsetenv("DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    OutputCapture capture;
    EXPECT_NE(askHighRes(), IDYES);
    const std::string out = capture.out();
    EXPECT_EQ(out.rfind("The start question cannot be shown (", 0), 0u) << out;
    EXPECT_TRUE(out.ends_with("): its answer is taken as No\n")) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1);
}
}  // namespace
