/*
 * Feeds made-up touches into the engine's input and checks what the camera and the finger controls
 * make of them. Pinching and panning share one component with a mode switch, and dragging over the
 * ground is a component of its own. Touches stay down between frames until they are ended or
 * cancelled, so each test controls which fingers are still held. The last test repeats the
 * gestures in the real garage scene to check its limits.
 */
#include "meta/gestures/pinch_detection.h"
#include "meta/gestures/pointer_drags.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace holeshot {
namespace {

class GesturesTest : public EngineTest {
protected:
    void Touch(int finger, TouchPhase phase, Vec2 position) {
        engine.input.ReportTouch(finger, phase, position);
        // Runs the engine at once, so that each report is handled before the next one replaces it.
        Frames();
    }

    Object& eye = scene.Add("Camera", {0, 0, -10});
};

TEST_F(GesturesTest, TwoFingersZoomOrPanWithinTheLimits) {
    auto& pinch = eye.Add<PinchDetection>(eye);
    pinch.maxPosition.z = -8;
    Frames();
    Touch(0, TouchPhase::Began, {400, 300});
    Touch(1, TouchPhase::Began, {600, 300});
    const float start = eye.Position().z;
    // A change of 0.2 pixels is too small to count as a pinch.
    Touch(1, TouchPhase::Moved, {600.2f, 300});
    EXPECT_EQ(eye.Position().z, start);
    Touch(1, TouchPhase::Moved, {500, 300});
    // The gap shrank from 200 to 100 pixels, so the camera backs away at 10 units a second for one
    // frame.
    EXPECT_NEAR(eye.Position().z, start - 10 * kFrame, 1e-3f);
    for (int x = 510; x < 900; x += 10) Touch(1, TouchPhase::Moved, {x, 300});
    // The gap keeps growing, but the camera stops exactly on the limit set above.
    EXPECT_EQ(eye.Position().z, -8);

    pinch.ToggleMode();
    Touch(1, TouchPhase::Moved, {950, 300});
    // In the other mode a finger moving right takes the camera left, so the view follows the
    // finger.
    EXPECT_NEAR(eye.Position().x, -2 * kFrame, 1e-3f);

    pinch.ToggleMode();
    Touch(1, TouchPhase::Ended, {950, 300});
    const Vec3 resting = eye.Position();
    // One finger alone must not zoom, even though a pinch was under way before.
    Touch(0, TouchPhase::Moved, {800, 300});
    EXPECT_EQ(eye.Position(), resting);
}

TEST_F(GesturesTest, ADeviceFilterLeavesTheOtherDevicesOut) {
    using enum InputDevice;
    // No list means that every device is heard; an empty list means that none is.
    const struct {
        std::optional<std::vector<InputDevice>> devices;
        bool mouseHeard, touchHeard;
    } cases[] = {{std::nullopt, true, true},
                 {std::vector{Touchscreen}, false, true},
                 {std::vector{Mouse, Keyboard}, true, false},
                 {std::vector<InputDevice>{}, false, false}};
    for (const auto& row : cases) {
        TouchControls controls;
        EXPECT_TRUE(controls.ControlSchemes().empty());
        controls.devices = row.devices;
        controls.Enable();
        engine.input.ReportTouch(-1, TouchPhase::Began, {100, 100}, Mouse);
        engine.input.ReportTouch(7, TouchPhase::Began, {200, 300});
        Frames();
        controls.Update(engine.input);
        EXPECT_EQ(controls.PrimaryFingerContact.IsActive(), row.mouseHeard);
        // The touch remains the secondary finger even when the mouse is filtered out; it does not
        // move up into the free place.
        EXPECT_EQ(controls.SecondaryFingerContact.IsActive(), row.touchHeard);
        EXPECT_EQ(controls.SecondaryFingerPos.Value(), row.touchHeard ? Vec2(200, 300) : Vec2(0));

        // Leaving a device out lets go of its finger at once.
        int letGo = 0;
        controls.PrimaryFingerContact.canceled.Listen([&] { ++letGo; });
        controls.devices = std::vector{Keyboard};
        controls.Update(engine.input);
        EXPECT_FALSE(controls.PrimaryFingerContact.IsActive() || controls.SecondaryFingerContact.IsActive());
        // A finger that was never heard has nothing to cancel.
        EXPECT_EQ(letGo, row.mouseHeard ? 1 : 0);
        int pressed = 0;
        controls.PrimaryFingerContact.started.Listen([&] { ++pressed; });
        controls.devices.reset();
        // The mouse is still held down, so enabling again makes the primary contact active in each
        // row. The listener added just before must be gone by then, which the count of 0 proves.
        controls.Dispose();
        controls.Enable();
        controls.Update(engine.input);
        EXPECT_TRUE(controls.PrimaryFingerContact.IsActive());
        EXPECT_EQ(pressed, 0) << "a handler outlived Dispose";

        // The input outlives the controls of this row, so both fingers are lifted before the next
        // row presses them again.
        engine.input.ReportTouch(-1, TouchPhase::Ended, {100, 100}, Mouse);
        engine.input.ReportTouch(7, TouchPhase::Ended, {200, 300});
        Frames(2);
    }
}

TEST_F(GesturesTest, ADragKeepsTheGroundUnderTheFinger) {
    eye.SetPosition({0, 10, -10});
    // Tilted and turned, so that screen directions do not line up with the world's axes.
    eye.SetRotation(FromEuler({45, 20, 0}));
    auto& camera = eye.Add<Camera>();
    eye.Add<CameraMovement>(camera);
    const Vec3 ground{3, 0, 0};
    // The drag starts where the ground point appears on the screen. Afterwards that same point
    // must appear under the finger's new place.
    Touch(0, TouchPhase::Began, camera.WorldToScreenPoint(ground));
    Touch(0, TouchPhase::Moved, {900, 200});
    EXPECT_LT(glm::distance(Vec2(camera.WorldToScreenPoint(ground)), Vec2(900, 200)), 0.1f);
}

using GarageCameraTest = GameTest;

TEST_F(GarageCameraTest, NoPinchOrPanLosesTheCar) {
    LoadScene("Scene_Garage_Starter");
    Camera& camera = Find<Camera>();
    const Vec3 usual = camera.GetObject().Position();
    Input& input = GetEngine().input;
    for (const bool pans : {false, true}) {
        Find<PinchDetection>().moveMode = pans;
        for (const Vec2 step : {Vec2(1, 1), Vec2(-1, -1)}) {
            // Over 240 frames the finger crosses the middle of the screen diagonally, from (520,
            // 240) to (760, 480) or back. Seen from the resting finger, the gap grows from about
            // 122 to 444 pixels or shrinks again.
            Vec2 finger = Vec2(640, 360) - step * 120.0f;
            input.ReportTouch(0, TouchPhase::Began, {400, 220});
            input.ReportTouch(1, TouchPhase::Began, finger);
            for (int frame = 0; frame < 240; ++frame, session.Frames())
                input.ReportTouch(1, TouchPhase::Moved, finger += step);
            input.CancelTouches();
            session.Frames(2);
            // Without this, a gesture that did nothing would pass the check of the corners.
            EXPECT_GT(glm::distance(camera.GetObject().Position(), usual), 0.4f);
            for (const Vec3 corner : {Vec3(-2.3f, 0, 0), Vec3(2.3f, 1.7f, 0)}) {
                EXPECT_TRUE((Rect{{0, 200}, {1280, 640}}).Contains(camera.WorldToScreenPoint(corner)));
            }
        }
    }
}

}  // namespace
}  // namespace holeshot
