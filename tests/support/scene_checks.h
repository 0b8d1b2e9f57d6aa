#pragma once
// Checks that the scene tests share: the programs a scene built, and frames of the stand-in show.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "render/shader.h"
#include "tests/support/scene_harness.h"

// Every program linked, and made in the order given: GL hands out rising names.
inline void expectLinkedInCreationOrder(const std::vector<Shader*>& programs) {
    for (std::size_t i = 0; i < programs.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "program " << i);
        GLint status = GL_FALSE;
        glGetProgramiv(programs[i]->program, GL_LINK_STATUS, &status);
        EXPECT_EQ(status, GL_TRUE);
        if (i > 0) {
            EXPECT_LT(programs[i - 1]->program, programs[i]->program);
        }
    }
}

// One frame of the stand-in show at each fraction of the part, each without a GL error or NaN,
// written as "standin_<percent>".
inline void expectStandinFrames(SceneHarness& show, int part, std::initializer_list<double> fractions,
                                const std::string& folder) {
    for (double fraction : fractions) {
        SCOPED_TRACE(testing::Message() << "stand-in show at " << fraction);
        show.renderStandinShow(part, fraction);
        const Picture window = show.window();
        show.screenshot(window, folder, "standin_" + std::to_string(static_cast<int>(fraction * 100)));
        EXPECT_TRUE(show.glErrors().empty());
        EXPECT_TRUE(window.allFinite());
    }
}
