/*
 * Tests BaseDemoScreen's settings text. loadSettings takes newline-ended numbers and applies them
 * to the scene's light, camera and switches and to the global RenderParams, but only when enough
 * values are present. saveSettings returns the 64 values. The fixture copies RenderParams before
 * each test and restores it afterwards, because loading writes into that shared record.
 */
#include <gtest/gtest.h>

#include <string>

#include "scenes/base/base_demo_screen.h"
#include "render/render_params.h"

namespace {
// Writes each value with std::to_string's six decimals followed by a line feed, so splitLines
// keeps the last value too.
std::string lines(const std::vector<double>& values) {
    std::string text;
    for (double v : values) text += std::to_string(v) + "\n";
    return text;
}

// Value i is i + 0.5, so each index can be traced to its result: index 0 gives 0.5 for the light
// direction, and index 55 gives 55.5 for u_dof_fringe.
std::vector<double> numbered(int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) values.push_back(i + 0.5);
    return values;
}

class SceneSettingsText : public testing::Test {
protected:
    void SetUp() override { saved = RenderParams; }
    void TearDown() override { RenderParams = saved; }
    RenderParamRecord saved;
    BaseDemoScreen scene;
};
}  // namespace

TEST_F(SceneSettingsText, SixtyFourValuesRoundTrip) {
    std::vector<double> values = numbered(64);
    values[61] = 1.9;  // truncated to 1: on
    values[62] = 3.0;
    values[63] = 2.0;  // truncated to 2: off
    values[59] = 10.5;  // a pitch inside the camera's range
    scene.loadSettings(lines(values));
    std::vector<double> saved = scene.saveSettings();
    ASSERT_EQ(saved.size(), 64u);
    for (int i = 0; i < 61; ++i) EXPECT_NEAR(saved[i], values[i], 1e-5) << i;
    EXPECT_EQ(saved[61], 1.0);
    EXPECT_EQ(saved[62], 3.0);
    EXPECT_EQ(saved[63], 0.0);
    EXPECT_FLOAT_EQ(RenderParams.u_dof_fringe, 55.5f);
}

TEST_F(SceneSettingsText, FewerThanFiftySixValuesChangeNothing) {
    // The light direction is set to 7 first, so any partial load would show up as a difference in
    // the saved values.
    scene.dirLightDirection = glm::vec3(7.0f);
    std::vector<double> before = scene.saveSettings();
    scene.loadSettings(lines(numbered(55)));
    EXPECT_EQ(scene.saveSettings(), before);
    scene.loadSettings("");
    scene.loadSettings("not a number\n");
    EXPECT_EQ(scene.saveSettings(), before);
}

// Between 56 and 63 values the lights and depth of field are taken, nothing beyond what is there.
TEST_F(SceneSettingsText, ACameraPartCutShortKeepsTheCameraAndSwitches) {
    scene.applyBloom = true;
    scene.camera.position = glm::vec3(1.0f, 2.0f, 3.0f);
    for (int count : {56, 60, 63}) {
        scene.loadSettings(lines(numbered(count)));
        EXPECT_EQ(scene.camera.position, glm::vec3(1.0f, 2.0f, 3.0f)) << count;
        EXPECT_TRUE(scene.applyBloom) << count;
        EXPECT_FLOAT_EQ(scene.dirLightDirection.x, 0.5f) << count;
        EXPECT_FLOAT_EQ(RenderParams.u_dof_fringe, 55.5f) << count;
    }
}

// 1e300 cannot become an int, so the switch at index 61 keeps the state it had before loading.
TEST_F(SceneSettingsText, SwitchValuesBeyondTheIntRangeKeepTheSwitches) {
    scene.applyDof = true;
    std::vector<double> values = numbered(64);
    values[61] = 1e300;
    scene.loadSettings(lines(values));
    EXPECT_TRUE(scene.applyDof);
}

// Only text followed by a line feed forms a line. The carriage return stays in "2\r", an empty
// line is kept, and the unended "3" is dropped.
TEST_F(SceneSettingsText, SplitLinesKeepsOnlyEndedLines) {
    EXPECT_EQ(scene.splitLines("1\n2\r\n\n3"), (std::vector<std::string>{"1", "2\r", ""}));
    EXPECT_TRUE(scene.splitLines("no end").empty());
}

// Leading spaces and trailing letters still yield a number. An empty line, plain letters and the
// out-of-range 1e999 are skipped.
TEST_F(SceneSettingsText, ParseNumbersSkipsLinesWithoutANumber) {
    EXPECT_EQ(scene.parseNumbers({"1.5", "", "letters", "  2.5abc", "1e999", "-3"}),
              (std::vector<double>{1.5, 2.5, -3.0}));
}
