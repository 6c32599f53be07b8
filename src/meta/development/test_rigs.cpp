#include "meta/development/test_rigs.h"

#include "engine/base/log.h"
#include "engine/engine.h"

namespace holeshot {

void DebugInputs::OnFrame() {
    const Input& input = GetEngine().input;
    EnginePhys_Main& engine = *playerEnginePhys;
    if (input.IsHeld(Key::W)) engine.PressThrottle();
    if (input.WasReleased(Key::W)) engine.ReleaseThrottle();
    if (input.IsHeld(Key::S)) engine.PressBrake();
    if (input.WasReleased(Key::S)) engine.ReleaseBrake();
    if (input.WasPressed(Key::E)) engine.PressGearUp();
    if (input.WasPressed(Key::Q)) engine.PressGearDown();
    if (input.WasPressed(Key::C)) engine.PressClutch();
    if (input.WasReleased(Key::C)) engine.ReleaseClutch();
}

void CrashCourseControl::OnFrame() {
    const auto half = static_cast<float>(courseLength / 2);
    const Vec3 position = car->Position();
    if (std::abs(position.x) > half) car->SetPosition({position.x > 0 ? -half : half, position.y, position.z});
}

void CubeMover::OnPhysicsStep() {
    speed = slider->Value();
    GetObject().SetPosition(GetObject().Position() + kRight * (speed * FrameTime()));
}

Task<> test::Buttonpressed() {
    while (button->IsSelected()) {
        Log("Button pressed");
        co_await Wait(1);
    }
}

}  // namespace holeshot
