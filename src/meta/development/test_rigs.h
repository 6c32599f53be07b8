#pragma once

#include "engine/ui/control.h"
#include "vehicle/physics/engine_phys_main.h"

namespace holeshot {

/// Drives a car from the keyboard, without any controls on the screen.
class DebugInputs : public Component {
public:
    explicit DebugInputs(EnginePhys_Main& playerEnginePhys) : playerEnginePhys(playerEnginePhys) {}

protected:
    void OnFrame() override;

private:
    Ref<EnginePhys_Main> playerEnginePhys;
};

/// Joins the two ends of a straight course that is centred on the origin.
class CrashCourseControl : public Component {
public:
    explicit CrashCourseControl(Object& car) : car(car) {}

    int courseLength = 500;

protected:
    void OnFrame() override;

private:
    Ref<Object> car;
};

/// Moves its body along x at the slider's speed.
class CubeMover : public Component {
public:
    explicit CubeMover(Slider& slider) : slider(slider) {}

    float speed = 0;

protected:
    void OnPhysicsStep() override;

private:
    Ref<Slider> slider;
};

/// Logs once a second for as long as its button stays selected.
class test : public Component {
public:
    explicit test(Button& button) : button(button) {}

    Task<> Buttonpressed();

protected:
    void OnStart() override { button->onClick.Listen(*this, &test::Buttonpressed); }

private:
    Ref<Button> button;
};

}  // namespace holeshot
