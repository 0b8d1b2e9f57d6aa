// Every scene class of the unused variants, built and driven as the show would drive a part: set-up
// and a few frames, with the files it reads laid out and without any, each ending in its target
// without a GL error or NaN.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/render_targets.h"
#include "render/texture_units.h"
#include "tests/support/kept_scenes.h"
#include "tests/support/output_capture.h"
#include "tests/support/scene_harness.h"
#include "tests/support/show_start_state.h"
#include "tests/support/unused_scene_frame.h"
#include "tests/support/unused_scene_rows.h"

namespace {
const char* const folder = "unused_scenes";
constexpr int framesPerRun = 3;
}  // namespace

class UnusedScenes : public testing::TestWithParam<int> {};

// Set-up and three frames of each class of the context, with its files laid out and without any:
// no GL error with the files (a program that did not link raises them while its uniforms are
// sent), no NaN in the picture, the picture in its target and that target's framebuffer bound.
TEST_P(UnusedScenes, EveryClassDrawsItsFramesWithAndWithoutItsFiles) {
    SceneHarness& show = SceneHarness::shared(SceneHarness::Start::engine);
    ASSERT_TRUE(show.ready()) << show.error();
    for (const unused_scenes::Row& row : unused_scenes::rows()) {
        if (row.context != GetParam()) continue;
        for (const bool withFiles : {true, false}) {
            const std::string name = std::string(row.name) + (withFiles ? "_with_files" : "_without_files");
            SCOPED_TRACE(name);
            ScratchWorkingFolder scratch(withFiles ? ScratchWorkingFolder::ShaderFiles::laidOut
                                                   : ScratchWorkingFolder::ShaderFiles::absent);
            scratch.addBuiltInShaders(row.builtInShaders);
            if (withFiles && row.writeFixtures) row.writeFixtures(scratch);
            BaseDemoScreen* const scene = keptForTheRun().emplace_back(row.make()).get();
            renderTargetOverride = row.target;
            const Picture before = row.target ? show.target(row.target) : Picture{};
            {
                OutputCapture capture;
                scene->init(0);
                for (int frame = 0; frame < framesPerRun; ++frame)
                    renderUnusedScene(*scene, 2.0f + 0.5f * static_cast<float>(frame),
                                      1.0f + 0.5f * static_cast<float>(frame));
            }
            renderTargetOverride = 0;
            const std::vector<GLenum> errors = show.glErrors();
            EXPECT_TRUE(errors.empty() || !withFiles) << errors.size() << " errors, the first " << errors.front();
            const Picture picture = row.target ? show.target(row.target) : show.window();
            show.screenshot(picture, folder, name);
            EXPECT_TRUE(picture.allFinite());
            if (row.target) {
                EXPECT_GT(picture.pixelsUnlike(before, 1e-3f), 0) << "drawn into fbos[" << row.target << "]";
            }
            EXPECT_EQ(glInteger(GL_DRAW_FRAMEBUFFER_BINDING), row.target ? static_cast<GLint>(fbos[row.target]) : 0);
        }
    }
    EXPECT_LE(nextTextureName(), static_cast<GLuint>(textureUnitCount()))
        << "a texture of this context has no unit of its name: move a row into a context of its own";
}

INSTANTIATE_TEST_SUITE_P(Contexts, UnusedScenes, testing::ValuesIn(unused_scenes::contexts()));
