#include "meta/gestures/pinch_detection.h"
#include "meta/gestures/pointer_drags.h"
#include "support/engine_test.h"

namespace holeshot {
namespace {

class GesturesTest : public EngineTest {
protected:
    void Touch(int finger, TouchPhase phase, Vec2 position) {
        engine.input.ReportTouch(finger, phase, position);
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
    Touch(1, TouchPhase::Moved, {600.2f, 300});
    EXPECT_EQ(eye.Position().z, start);
    Touch(1, TouchPhase::Moved, {500, 300});
    EXPECT_NEAR(eye.Position().z, start - 10 * kFrame, 1e-3f);
    for (int x = 510; x < 900; x += 10) Touch(1, TouchPhase::Moved, {x, 300});
    EXPECT_EQ(eye.Position().z, -8);

    pinch.ToggleMode();
    Touch(1, TouchPhase::Moved, {950, 300});
    EXPECT_NEAR(eye.Position().x, -2 * kFrame, 1e-3f);

    pinch.ToggleMode();
    Touch(1, TouchPhase::Ended, {950, 300});
    const Vec3 resting = eye.Position();
    Touch(0, TouchPhase::Moved, {800, 300});
    EXPECT_EQ(eye.Position(), resting);
}

TEST_F(GesturesTest, ADragKeepsTheGroundUnderTheFinger) {
    eye.SetPosition({0, 10, -10});
    eye.SetRotation(FromEuler({45, 20, 0}));
    auto& camera = eye.Add<Camera>();
    eye.Add<CameraMovement>(camera);
    const Vec3 ground{3, 0, 0};
    Touch(0, TouchPhase::Began, camera.WorldToScreenPoint(ground));
    Touch(0, TouchPhase::Moved, {900, 200});
    EXPECT_LT(glm::distance(Vec2(camera.WorldToScreenPoint(ground)), Vec2(900, 200)), 0.1f);
}

}  // namespace
}  // namespace holeshot
