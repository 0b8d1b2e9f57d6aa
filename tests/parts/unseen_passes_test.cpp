// The parts that leave out passes nothing shows draw the frame they drew with every pass: each
// stand-in moment drawn both ways, the targets those passes write filled with a colour of no
// picture first, so a pass left out whose picture was read shows as that colour.
#include <gtest/gtest.h>

#include <string>

#include "render/postprocess/post_pass.h"
#include "render/render_targets.h"
#include "tests/support/scene_harness.h"

namespace {

struct UnseenCase {
    const char* name;
    int part;
    double fraction;  // of the part's stand-in rows
};

// part 15 through its content patterns (the stand-in show sweeps monitor:monitor_matrix from 0 to
// 5.99), part 13 before and during its slide into part 14, and the mesh parts' composite (part 12
// keeps its culling on, part 9 does not).
const UnseenCase cases[] = {
    {"MonitorsPattern0", 15, 0.05}, {"MonitorsPattern1", 15, 0.25}, {"MonitorsPattern2", 15, 0.4},
    {"MonitorsPattern3", 15, 0.55}, {"MonitorsPattern4", 15, 0.75}, {"MonitorsPattern5", 15, 0.95},
    {"DancerRoomWithoutSlide", 13, 0.3}, {"DancerRoomSliding", 13, 0.95},
    {"MirrorComposite", 12, 0.5},        {"SkullComposite", 9, 0.5},
};

// Targets written by the passes that may be left out: the monitor pictures (1 to 5) and part 14's
// background in part 13 (3).
void fillWithNoPicture() {
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    for (int target = 0; target <= 5; ++target) {
        glBindFramebuffer(GL_FRAMEBUFFER, fbos[static_cast<std::size_t>(target)]);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

Picture frameDrawn(SceneHarness& show, const UnseenCase& c, bool leaveOut) {
    leaveOutUnseenPasses = leaveOut;
    fillWithNoPicture();
    show.renderStandinShow(c.part, c.fraction);
    leaveOutUnseenPasses = true;
    return show.window();
}

}  // namespace

TEST(UnseenPasses, LeavingThemOutKeepsEveryFrame) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    for (const UnseenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Once before, so the programs are built and the part's first-frame work is done.
        show.renderStandinShow(c.part, c.fraction);
        const Picture everyPass = frameDrawn(show, c, false);
        const Picture leftOut = frameDrawn(show, c, true);
        show.screenshot(leftOut, "unseen_passes", c.name);
        EXPECT_EQ(leftOut.pixelsUnlike(everyPass, 2e-3f), 0);
        EXPECT_GT(leftOut.pixelsUnlike(glm::vec4(1.0f, 0.0f, 1.0f, 1.0f)), leftOut.width * leftOut.height / 2);
        EXPECT_TRUE(show.glErrors().empty());
    }
}
