/*
 * Checks two cameras without a GL context. QuaternionCamera keeps pending heading and pitch turns
 * and a position delta that each update applies and then shrinks, places lookAt one unit along its
 * direction, and has a free mode (1) and an orthographic mode (0) that ignores turns and moves.
 * Camera builds front, right and up from yaw and pitch, rolls its view by tilt, can orbit the
 * origin driven by the global musicTime, and can take vectors from a ModelCamera. The near and
 * finite helpers compare vectors and matrices by component, since results come from trigonometry.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/string_cast.hpp>

#include "render/camera.h"
#include "render/quaternion_camera.h"
#include "audio/music.h"

namespace {
// Passes when every component differs by at most the tolerance, so one bad axis is enough to fail.
bool near(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-5f) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec3(tolerance)));
}

// Compares column by column, the order in which glm stores a mat4.
bool near(const glm::mat4& a, const glm::mat4& b, float tolerance = 1e-5f) {
    for (int c = 0; c < 4; ++c)
        if (!glm::all(glm::lessThanEqual(glm::abs(a[c] - b[c]), glm::vec4(tolerance)))) return false;
    return true;
}

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Catches both NaN and infinity, which a normalised zero vector would spread into a view matrix.
bool finite(const glm::mat4& m) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (!std::isfinite(m[c][r])) return false;
    return true;
}

// Before the first update lookAt is still the origin; only update moves it to one unit from the
// position.
QuaternionCamera placedCamera() {
    QuaternionCamera camera;
    camera.setPosition(glm::vec3(0, 0, 5));
    camera.setLookAt(glm::vec3(0, 0, 0));
    return camera;
}
}  // namespace

TEST(QuaternionCamera, UpdatePutsLookAtOneUnitAlongTheDirection) {
    QuaternionCamera camera = placedCamera();
    // Update takes direction as the normalised vector from position to lookAt, then moves lookAt
    // to position + direction, which is (0, 0, 4) here.
    camera.update();
    EXPECT_TRUE(near(camera.direction, glm::vec3(0, 0, -1))) << glm::to_string(camera.direction);
    EXPECT_TRUE(near(camera.lookAt, glm::vec3(0, 0, 4))) << glm::to_string(camera.lookAt);
    EXPECT_TRUE(near(camera.view, glm::lookAt(glm::vec3(0, 0, 5), glm::vec3(0, 0, 4), glm::vec3(0, 1, 0))));
    EXPECT_EQ(camera.model, glm::mat4(1.0f));
}

TEST(QuaternionCamera, GetViewMatrixUpdatesFirst) {
    QuaternionCamera camera = placedCamera();
    // The view equals the one for lookAt (0, 0, 4), which exists only after an update, so
    // getViewMatrix must run update first.
    glm::mat4 view = camera.getViewMatrix();
    EXPECT_TRUE(near(view, glm::lookAt(glm::vec3(0, 0, 5), glm::vec3(0, 0, 4), glm::vec3(0, 1, 0))));
    glm::mat4 projection, copiedView, model;
    camera.getMatrices(projection, copiedView, model);
    EXPECT_EQ(copiedView, view);
    EXPECT_EQ(model, glm::mat4(1.0f));
}

// One turn case: the starting pitch and heading, whether changeHeading or changePitch is called,
// the degrees passed, and the angles expected afterwards.
struct TurnCase {
    const char* name;
    float startPitch, startHeading;
    bool heading;  // changeHeading, else changePitch
    float degrees;
    float expectedHeading, expectedPitch;
};

// Used by gtest to print a failing parameter as its name rather than as raw bytes.
void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.name; }

class QuaternionCameraTurn : public testing::TestWithParam<TurnCase> {};

TEST_P(QuaternionCameraTurn, ClampsTurnsAndWraps) {
    const TurnCase& c = GetParam();
    QuaternionCamera camera;
    camera.pitch = c.startPitch;
    camera.heading = c.startHeading;
    if (c.heading)
        camera.changeHeading(c.degrees);
    else
        camera.changePitch(c.degrees);
    EXPECT_FLOAT_EQ(camera.heading, c.expectedHeading);
    EXPECT_FLOAT_EQ(camera.pitch, c.expectedPitch);
}

// A turn is clamped to plus or minus 5 per call; while pitch is beyond 90 or below -90 the heading
// turn changes sign, though exactly 90 does not; angles past 360 wrap, so 358 + 5 gives 3 and 359
// + 3 gives 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuaternionCameraTurn,
    testing::Values(TurnCase{"HeadingClampedToFive", 0, 0, true, 20, 5, 0},
                    TurnCase{"HeadingClampedToMinusFive", 0, 0, true, -20, -5, 0},
                    TurnCase{"UpsideDownHeadingTurnsTheOtherWay", 100, 0, true, -2, 2, 100},
                    TurnCase{"NegativeUpsideDown", -100, 0, true, 3, -3, -100},
                    TurnCase{"PitchNinetyIsNotUpsideDown", 90, 0, true, 3, 3, 90},
                    TurnCase{"HeadingWrapsAbove360", 0, 358, true, 5, 3, 0},
                    TurnCase{"HeadingWrapsBelowMinus360", 0, -358, true, -5, -3, 0},
                    TurnCase{"PitchClampedToFive", 0, 0, false, 9, 0, 5},
                    TurnCase{"PitchWrapsAbove360", 359, 0, false, 3, 0, 2},
                    TurnCase{"PitchWrapsBelowMinus360", -359, 0, false, -3, 0, -2}),
    [](const testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

TEST(QuaternionCamera, PitchStepsAddUpAndUpdateHalvesPendingTurns) {
    QuaternionCamera camera;
    // Each step of 3 is under the clamp, so the four add up to 12 without wrapping.
    for (int i = 0; i < 4; ++i) camera.changePitch(3);
    EXPECT_FLOAT_EQ(camera.pitch, 12);

    QuaternionCamera turning = placedCamera();
    turning.heading = 10;
    turning.pitch = 10;
    // Update applies the pending turns to the direction and then halves them, 10 to 5.
    turning.update();
    EXPECT_FLOAT_EQ(turning.heading, 5);
    EXPECT_FLOAT_EQ(turning.pitch, 5);
    EXPECT_NEAR(glm::length(turning.lookAt - turning.position), 1.0f, 1e-5f);
    EXPECT_FALSE(near(turning.direction, glm::vec3(0, 0, -1))) << "the pending turn was applied";
}

TEST(QuaternionCamera, PositionDeltaDiesAwayOverUpdates) {
    QuaternionCamera camera = placedCamera();
    camera.positionDelta = glm::vec3(1, 0, 0);
    float expectedX = 0;
    // Update adds the delta to the position and then scales it by 0.8, so x grows by 1, 0.8, 0.64
    // and 0.512, reaching 2.952.
    for (float step : {1.0f, 0.8f, 0.64f, 0.512f}) {
        camera.update();
        expectedX += step;
        EXPECT_NEAR(camera.position.x, expectedX, 1e-5f);
    }
}

struct MoveCase {
    int code;
    glm::vec3 delta;
    float roll;
};

TEST(QuaternionCamera, MoveCodesStepAlongTheCameraAxesInFreeModeOnly) {
    // Codes 0 to 5 step 0.025 along up, down, left, right, forward and back; 6 and 7 roll by -0.05
    // and 0.05; 8 does nothing.
    const MoveCase cases[] = {
        {0, {0, 0.025f, 0}, 0},  {1, {0, -0.025f, 0}, 0}, {2, {-0.025f, 0, 0}, 0},
        {3, {0.025f, 0, 0}, 0},  {4, {0, 0, -0.025f}, 0}, {5, {0, 0, 0.025f}, 0},
        {6, {0, 0, 0}, -0.05f},  {7, {0, 0, 0}, 0.05f},   {8, {0, 0, 0}, 0},
    };
    for (const MoveCase& c : cases) {
        QuaternionCamera camera = placedCamera();
        camera.update();  // direction (0, 0, -1), so cross(direction, up) is +x
        camera.move(c.code);
        EXPECT_TRUE(near(camera.positionDelta, c.delta)) << c.code << ": " << glm::to_string(camera.positionDelta);
        EXPECT_FLOAT_EQ(camera.roll, c.roll) << c.code;

        // Mode 0 is orthographic: the same codes must leave delta and roll at zero.
        camera.setMode(0);
        camera.positionDelta = glm::vec3(0);
        camera.roll = 0;
        camera.move(c.code);
        EXPECT_EQ(camera.positionDelta, glm::vec3(0)) << c.code;
        EXPECT_EQ(camera.roll, 0.0f) << c.code;
    }
}

TEST(QuaternionCamera, OrthographicUpdateNeitherTurnsNorMoves) {
    QuaternionCamera camera = placedCamera();
    camera.setMode(0);
    // For a 300 x 150 viewport the projection is expected to be ortho with x from -3 to 3, y from
    // -1.5 to 1.5 and depth from -10 to 10.
    camera.setViewport(0, 0, 300, 150);
    camera.heading = 10;
    camera.positionDelta = glm::vec3(1, 0, 0);
    // In mode 0 update keeps the pending heading at 10 and neither moves the position nor resets
    // lookAt.
    camera.update();
    EXPECT_EQ(camera.lookAt, glm::vec3(0, 0, 0));
    EXPECT_EQ(camera.position, glm::vec3(0, 0, 5));
    EXPECT_EQ(camera.heading, 10.0f);
    EXPECT_TRUE(near(camera.projection, glm::ortho(-3.0f, 3.0f, -1.5f, 1.5f, -10.0f, 10.0f)));
}

TEST(QuaternionCamera, ViewportAndModeAreStored) {
    QuaternionCamera camera;
    EXPECT_EQ(camera.getMode(), 1);
    camera.up = glm::vec3(1, 0, 0);
    // Switching mode and reset both put up back to +y.
    camera.setMode(0);
    EXPECT_EQ(camera.getMode(), 0);
    EXPECT_EQ(camera.up, glm::vec3(0, 1, 0));
    camera.up = glm::vec3(1, 0, 0);
    camera.reset();
    EXPECT_EQ(camera.up, glm::vec3(0, 1, 0));

    camera.setViewport(10, 20, 1600, 900);
    int x = 0, y = 0, w = 0, h = 0;
    camera.getViewport(&x, &y, &w, &h);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(w, 1600);
    EXPECT_EQ(h, 900);
    // aspect is width / height from the viewport, 1600 / 900 here.
    EXPECT_DOUBLE_EQ(camera.aspect, 1600.0 / 900.0);
    camera.setClipping(0.1, 100);
    camera.setFieldOfView(45);
    camera.setPosition(glm::vec3(0, 0, 5));
    camera.setMode(1);
    // Mode 1 builds a perspective projection from the field of view in degrees, the aspect and the
    // clipping planes, and stores mvp as projection x view.
    camera.update();
    EXPECT_TRUE(near(camera.mvp, camera.projection * camera.view));
    EXPECT_TRUE(near(camera.projection, glm::perspective(glm::radians(45.0), 1600.0 / 900.0, 0.1, 100.0)));
}

TEST(QuaternionCamera, MouseMovesTurnOnlyWhileMoveCameraIsSet) {
    QuaternionCamera camera;
    // Without moveCamera the move is only recorded as the last mouse position.
    camera.mouseMoveEvent(40, 30);
    EXPECT_EQ(camera.mousePosition, glm::vec3(40, 30, 0));
    EXPECT_EQ(camera.heading, 0.0f);
    EXPECT_EQ(camera.pitch, 0.0f);

    camera.moveCamera = true;
    camera.mouseMoveEvent(50, 25);  // delta = last - new = (-10, 5)
    // Turns scale the (-10, 5) pixel delta by 0.08: heading -0.8 and pitch 0.4, both under the
    // clamp.
    EXPECT_FLOAT_EQ(camera.heading, -0.8f);
    EXPECT_FLOAT_EQ(camera.pitch, 0.4f);

    // The button event records the new position; for this 100-pixel delta heading is expected to
    // move only from -0.8 to -0.9.
    camera.mouseButtonEvent(0, 1, 150, 25);  // delta = new - last = (100, 0)
    EXPECT_FLOAT_EQ(camera.heading, -0.9f);
    EXPECT_EQ(camera.mousePosition, glm::vec3(150, 25, 0));
}

// Mended fault: a look-at on the position used to normalise a zero vector and poison the
// position and look-at with NaN for good.
TEST(QuaternionCamera, LookAtOnThePositionKeepsTheLastDirection) {
    QuaternionCamera camera = placedCamera();
    camera.update();
    // Position and lookAt now coincide, which leaves no direction to normalise.
    camera.setLookAt(camera.position);
    for (int i = 0; i < 3; ++i) camera.update();
    EXPECT_TRUE(near(camera.direction, glm::vec3(0, 0, -1)));
    EXPECT_TRUE(near(camera.lookAt, glm::vec3(0, 0, 4)));
    EXPECT_TRUE(finite(camera.view));

    // A default camera has no earlier direction to keep, so update must fall back to looking down
    // -z.
    QuaternionCamera fresh;  // position and look-at both at the origin, no direction yet
    fresh.update();
    EXPECT_TRUE(near(fresh.direction, glm::vec3(0, 0, -1)));
    EXPECT_TRUE(finite(fresh.view));
    fresh.setLookAt(glm::vec3(3, 0, 0));
    fresh.update();
    EXPECT_TRUE(near(fresh.direction, glm::vec3(1, 0, 0))) << "recovers once the points differ";
}

TEST(QuaternionCamera, FreeUpdateWithoutViewportDoesNotFail) {
    // With a viewport never set, aspect and both clipping planes stay 0 for the update.
    QuaternionCamera camera = placedCamera();  // aspect and clipping 0, as in the show
    camera.update();
    EXPECT_TRUE(near(camera.position, glm::vec3(0, 0, 5)));
    EXPECT_TRUE(finite(camera.view));
}

TEST(Camera, DefaultSceneCameraLooksDownMinusZ) {
    // Arguments are position, world up, yaw and pitch in degrees; yaw -90 with pitch 0 gives front
    // (0, 0, -1).
    Camera camera(glm::vec3(0), glm::vec3(0, 1, 0), -90, 0);
    EXPECT_TRUE(near(camera.front, glm::vec3(0, 0, -1)));
    EXPECT_TRUE(near(camera.right, glm::vec3(1, 0, 0)));
    EXPECT_TRUE(near(camera.up, glm::vec3(0, 1, 0)));
    EXPECT_NE(camera.demoHelper, nullptr);
    EXPECT_EQ(camera.tilt, 0.0f);
    EXPECT_EQ(camera.zoom, 45.0f);
    EXPECT_FALSE(camera.orbit);

    // The float constructor takes the same values spread into components.
    Camera fromFloats(1, 2, 3, 0, 1, 0, -90, 0);
    EXPECT_EQ(fromFloats.position, glm::vec3(1, 2, 3));
    EXPECT_TRUE(near(fromFloats.front, camera.front));
}

TEST(Camera, ViewMatrixLooksAlongFrontAndRollsByTilt) {
    Camera camera(glm::vec3(1, 2, 3), glm::vec3(0, 1, 0), 0, 30);
    // With tilt 0 the view is a plain glm::lookAt along front.
    EXPECT_TRUE(near(camera.viewMatrix(), glm::lookAt(camera.position, camera.position + camera.front, camera.up)));

    Camera level(glm::vec3(0), glm::vec3(0, 1, 0), -90, 0);
    level.tilt = 90;
    // After a tilt of 90 the world +y axis is expected in view space at (0, 0, 1).
    glm::vec4 seen = level.viewMatrix() * glm::vec4(0, 1, 0, 1);
    EXPECT_TRUE(near(glm::vec3(seen), glm::vec3(0, 0, 1))) << glm::to_string(seen);
}

TEST(Camera, OrbitAtMusicTimeZeroLooksFromPlusZAtTheOrigin) {
    // musicTime is the global that orbit reads, so it is set before the view is built.
    musicTime = 0.0f;
    Camera camera(glm::vec3(7, 7, 7), glm::vec3(0, 1, 0), 0, 0);
    camera.orbit = true;
    // In orbit the camera's own position (7, 7, 7) is ignored: the view looks from (0, 0, 3.5) at
    // the origin, which ends 3.5 units in front of it.
    glm::mat4 view = camera.viewMatrix();
    EXPECT_TRUE(near(glm::vec3(view * glm::vec4(0, 0, 0, 1)), glm::vec3(0, 0, -3.5f)));
    EXPECT_TRUE(near(glm::vec3(view * glm::vec4(0, 0, 3.5f, 1)), glm::vec3(0)));
}

// Mended fault: a camera built looking straight up or down had no right vector yet, and its up
// vector came out NaN. Any pitch stays as set, 120 included.
TEST(Camera, AnyPitchStaysAsSetAndStraightUpOrDownHasFiniteVectors) {
    // Pitch is never clamped, not even at 270, and up and right must stay unit length and
    // perpendicular to front.
    for (float pitch : {90.0f, -90.0f, 120.0f, -135.0f, 45.0f, 270.0f}) {
        SCOPED_TRACE(pitch);
        Camera camera(glm::vec3(0), glm::vec3(0, 1, 0), -90, pitch);
        EXPECT_EQ(camera.pitch, pitch);
        const float p = glm::radians(pitch);
        // front is (cos yaw cos pitch, sin pitch, sin yaw cos pitch); with yaw -90 that is (0, sin
        // p, -cos p).
        EXPECT_TRUE(near(camera.front, glm::vec3(0, std::sin(p), -std::cos(p)))) << glm::to_string(camera.front);
        ASSERT_TRUE(finite(camera.right) && finite(camera.up)) << glm::to_string(camera.up);
        EXPECT_NEAR(glm::length(camera.right), 1.0f, 1e-5f);
        EXPECT_NEAR(glm::length(camera.up), 1.0f, 1e-5f);
        EXPECT_NEAR(glm::dot(camera.up, camera.front), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::dot(camera.right, camera.front), 0.0f, 1e-5f);
        EXPECT_TRUE(finite(glm::vec3(camera.viewMatrix()[3])));
        camera.update();
        EXPECT_EQ(camera.pitch, pitch);
    }
    // Looking straight up from the default yaw: right stays +x, the limit of a pitch just below 90.
    Camera up(glm::vec3(0), glm::vec3(0, 1, 0), -90, 90);
    // Straight up from yaw -90, right is +x and up is (0, 0, 1), the limit as pitch nears 90 from
    // below.
    EXPECT_TRUE(near(up.right, glm::vec3(1, 0, 0))) << glm::to_string(up.right);
    EXPECT_TRUE(near(up.up, glm::vec3(0, 0, 1), 1e-4f)) << glm::to_string(up.up);
    // Past the vertical the camera looks back over its head: pitch 120 at yaw -90 sees what
    // pitch 60 at yaw 90 sees, and stays upright.
    Camera over(glm::vec3(0), glm::vec3(0, 1, 0), -90, 120);
    Camera turnedRound(glm::vec3(0), glm::vec3(0, 1, 0), 90, 60);
    // Example: both fronts are (0, 0.866, 0.5), since sin 120 = sin 60 and -cos 120 = cos 60.
    EXPECT_TRUE(near(over.front, turnedRound.front)) << glm::to_string(over.front);
    EXPECT_TRUE(near(over.right, turnedRound.right)) << glm::to_string(over.right);
    EXPECT_TRUE(near(over.up, turnedRound.up)) << glm::to_string(over.up);
    // Turning to straight up later keeps the right vector the camera had.
    Camera turning(glm::vec3(0), glm::vec3(0, 1, 0), 0, 10);
    turning.pitch = 90;
    turning.update();
    EXPECT_TRUE(near(turning.right, glm::vec3(0, 0, 1))) << glm::to_string(turning.right);
}

TEST(Camera, AdoptsAModelCamerasUpAndPositionVectors) {
    Camera camera(glm::vec3(1, 2, 3), glm::vec3(0, 1, 0), -90, 10);
    // The first vector becomes up and the third becomes front as given, unnormalised; right is
    // front crossed with world up, (2, 0, 0) x (0, 1, 0) normalised to (0, 0, 1).
    camera.applyModelCamera(ModelCamera{"cam", glm::vec3(0, 0, 1), glm::vec3(5, 5, 5), glm::vec3(2, 0, 0)});
    EXPECT_EQ(camera.up, glm::vec3(0, 0, 1));
    EXPECT_EQ(camera.front, glm::vec3(2, 0, 0));
    EXPECT_TRUE(near(camera.right, glm::vec3(0, 0, 1)));
    // Position, yaw and pitch keep the camera's own values; the second vector does not move the
    // camera.
    EXPECT_EQ(camera.position, glm::vec3(1, 2, 3));
    EXPECT_EQ(camera.yaw, -90.0f);
    EXPECT_EQ(camera.pitch, 10.0f);

    // A front along worldUp has no right vector: the last one stays.
    camera.applyModelCamera(ModelCamera{"above", glm::vec3(0, 0, -1), glm::vec3(0), glm::vec3(0, 4, 0)});
    EXPECT_TRUE(near(camera.right, glm::vec3(0, 0, 1)));

    // A camera at the origin gives no front: the last one stays, the up vector is taken, and the
    // view stays a number.
    camera.applyModelCamera(ModelCamera{"origin", glm::vec3(0, 1, 0), glm::vec3(1, 0, 0), glm::vec3(0)});
    // The zero third vector left front at (0, 4, 0), the value set by the camera before.
    EXPECT_EQ(camera.front, glm::vec3(0, 4, 0));
    EXPECT_EQ(camera.up, glm::vec3(0, 1, 0));
    // A level front of (0, 0, -3) gives a right vector again, so the zero front that follows has
    // something valid to keep.
    camera.applyModelCamera(ModelCamera{"level", glm::vec3(0, 1, 0), glm::vec3(0), glm::vec3(0, 0, -3)});
    camera.applyModelCamera(ModelCamera{"origin", glm::vec3(0, 1, 0), glm::vec3(0), glm::vec3(0)});
    EXPECT_EQ(camera.front, glm::vec3(0, 0, -3));
    const glm::mat4 view = camera.viewMatrix();
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) EXPECT_TRUE(std::isfinite(view[column][row])) << column << ", " << row;
}
