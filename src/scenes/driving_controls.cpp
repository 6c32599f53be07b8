/*
 * Lays out the controls for driving and wires them straight to the car's engine. The tachometer
 * stands in the middle and is handed the engine to read; the tiles to either side call the
 * engine's methods as they are pressed, and the pedals call a second one as they are let go. The
 * main tiles go back to the caller in a struct, so that it can reach them afterwards.
 */
#include "scenes/driving_controls.h"

#include "racing/gauge.h"

namespace holeshot {
namespace {

using namespace theme;
using Car = EnginePhys_Main;

constexpr float kSmall = 112, kLarge = 160;

Button& AddControl(Object& row, const char* caption, const char* icon, Key key, float side,
                   Emphasis emphasis = Emphasis::Plain) {
    Button& button = AddTile(row, caption, icon, Place::Sized(side, side), emphasis, PressSound::None);
    button.GetObject().Get<Box>()->color.a = 0.9f;
    ShowControlKey(button, key);
    return button;
}

// For pedals: the two listeners belong together, since without the second the engine would not be
// told that the pedal is up.
Button& Holds(Button& button, Car& engine, void (Car::*press)(), void (Car::*release)()) {
    button.onPress.Listen(engine, press);
    button.onRelease.Listen(engine, release);
    return button;
}

void AddTachometer(Object& parent, Car& engine) {
    Image& face = AddIcon(parent, "gauge_face", Place::At(anchor::kBottom, {0, -24}, {236, 236}));
    // Copied one to one over the world, at half the cost when kept in the screen's order of channels.
    face.sprite->screenOrder = true;
    Object& dial = face.GetObject();
    auto& gauge = dial.Add<Gauge>();
    gauge.enginePhys = engine;
    gauge.blueGlowBackground = AddIcon(dial, "gauge_glow", Place::Fill(), kInfo.WithAlpha(0.75f));
    gauge.blueGlowBackground->fill = Image::Fill::Round;
    // The fill runs clockwise from the bottom, so it is turned to start where the needle does.
    gauge.blueGlowBackground->GetWidget().rotation = gauge.startingAngle - 180;
    // The share of a full turn that the needle can sweep: from 135 to -135 degrees, 270 / 360
    // gives 0.75.
    gauge.blueGlowEndingAmt = (gauge.startingAngle - gauge.maxRotationAngle) / 360;
    gauge.img_tractionLoss = AddIcon(dial, "traction", Place::At(anchor::kCenter, {58, -52}, {36, 36}), kGold);
    gauge.currentGear = AddLabel(dial, "1", Sized(kTitle, 68), Place::At(anchor::kCenter, {0, -52}, {70, 70}));
    gauge.needle = AddIcon(dial, "gauge_needle");
    gauge.needle->sparse = true;
}

}  // namespace

void ShowControlKey(Button& tile, Key key) {
    ShowKey(tile, key);
    Object& picture = tile.GetObject().GetInChildren<Image>()->GetObject();
    // The last index is one below the count, because the picture is already among the children
    // counted.
    picture.SetSiblingIndex(tile.GetObject().ChildCount() - 1);
}

DrivingControls AddDrivingControls(Object& screen, EnginePhys_Main& engine) {
    Object& root = AddWidget(screen, "DrivingControls");
    AddTachometer(root, engine);

    // These act on the press: waiting for the finger to lift would cost a tenth.
    Object& left = AddRow(root, Place::Bottom(kLarge, kMargin, kMargin), kGap, anchor::kBottomLeft);
    AddControl(left, "Gear up", "up", Key::E, kLarge).onPress.Listen(engine, &Car::PressGearUp);
    AddControl(left, "Gear down", "down", Key::Q, kSmall).onPress.Listen(engine, &Car::PressGearDown);
    Button& nitrous = AddControl(left, "Nitrous", "nitrous", Key::N, kSmall);
    // One press toggles it, so nothing listens for the release.
    nitrous.onPress.Listen(engine, &Car::ToggleNitrous);

    Object& right = AddRow(root, Place::Bottom(kLarge, kMargin, kMargin), kGap, anchor::kBottomRight);
    Holds(AddControl(right, "Clutch", "clutch", Key::C, kSmall), engine, &Car::PressClutch, &Car::ReleaseClutch);
    Button& brake =
        Holds(AddControl(right, "Brake", "brake", Key::S, kSmall), engine, &Car::PressBrake, &Car::ReleaseBrake);
    Button& throttle = AddControl(right, "Throttle", "throttle", Key::W, kLarge, Emphasis::Primary);
    // The values follow the order of the struct's fields, where the throttle comes second though
    // it is built last.
    return {root, Holds(throttle, engine, &Car::PressThrottle, &Car::ReleaseThrottle), nitrous, brake};
}

}  // namespace holeshot
