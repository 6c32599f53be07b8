/*
 * Turns fingers, keys and the wheel into calls on controls. RouteInput takes the finger places
 * first, then the keys, then the wheel, and ItemAt decides what lies under a point for each of
 * them. Press and Release keep the grips, which tie a control to the finger place or the key that
 * holds it; while a control's pressed flag is set, no second finger or key can press it. Text
 * focus is a state of its own that takes over the keys while it lasts.
 */
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui.h"

namespace holeshot {
namespace {

/// How far a finger travels, in units, before it is dragging and no longer tapping.
constexpr float kDragDistance = 12;

/// The control itself or the nearest one above it that wants this drag.
Control* DragTaker(Control* control, Vec2 travel) {
    while (control && !(control->interactable && control->WantsDrag(travel))) {
        control = control->GetObject().Parent()->GetInParents<Control>();
    }
    return control;
}

}  // namespace

const Ui::Item* Ui::ItemAt(Vec2 point) const {
    // Runs from the back, so where items overlap the later one wins.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const bool stops = item->control || (item->graphic && item->graphic->blocksTouches);
        if (stops && item->takesTouches && item->Shown().Contains(point)) return &*item;
    }
    return nullptr;
}

Control* Ui::ControlAt(Vec2 point) const {
    const Item* item = ItemAt(point);
    return item ? item->widget->GetObject().GetInParents<Control>() : nullptr;
}

TextField* Ui::Focused() const { return static_cast<TextField*>(focus.Get()); }

void Ui::SetFocus(TextField* field) {
    focus = field;
    platform.SetTyping(field != nullptr);
}

void Ui::RouteInput() {
    for (int place = 0; place < Input::kMaxFingers; ++place) {
        if (const Finger* finger = input.GetFinger(place)) RouteFinger(place, *finger);
    }
    RouteKeys();
    if (const Item* item = input.WheelTurn() != 0 ? ItemAt(input.WheelPosition()) : nullptr) {
        if (auto* scroll = item->widget->GetObject().GetInParents<ScrollView>()) scroll->OnWheel(input.WheelTurn());
    }
}

void Ui::RouteFinger(int place, const Finger& finger) {
    Control* under = ControlAt(finger.position);
    if (finger.phase == TouchPhase::Began) {
        // Set only when a finger lands, so it still tells where the touch began after the finger
        // has moved elsewhere.
        landedOnUi[place] = ItemAt(finger.position) != nullptr;
        if (focus && focus != under) SetFocus(nullptr);
        if (under && !under->pressed) Press(*under, place, finger);
        return;
    }

    const auto grip = std::ranges::find(grips, place, &Grip::place);
    if (grip == grips.end()) return;
    Control& control = *grip->control;
    const Vec2 travel = finger.position - finger.start;
    // The distance is in units and fingers move in pixels: at 1.5 pixels per unit a drag starts
    // beyond 18 pixels from the start.
    if (!grip->dragging && glm::length(travel) > kDragDistance * PixelsPerUnit()) {
        grip->dragging = true;
        if (Control* taker = DragTaker(&control, travel); taker && !taker->pressed) {
            Release(control, finger, false);
            Press(*taker, place, finger);
            // The second pass gives the taker this same movement, and its release if the finger is
            // already up. It goes no deeper, because the taker is now pressed.
            return RouteFinger(place, finger);
        }
    }
    if (control.interactable && finger.phase != TouchPhase::Cancelled) control.OnDrag(finger);
    // Lifting the finger counts as a click only over the control that holds it; sliding off first
    // cancels the click.
    if (!finger.IsDown()) Release(control, finger, finger.phase == TouchPhase::Ended && under == &control);
}

void Ui::RouteKeys() {
    // Works on a copy, because Release erases from grips. A grip without a place is held by a key,
    // and letting go of that key clicks.
    for (const Grip& grip : std::vector(grips)) {
        if (!grip.place && grip.control && !input.IsHeld(grip.control->key)) Release(*grip.control, {}, true);
    }

    if (TextField* field = Focused()) {
        const auto item = std::ranges::find_if(items, [&](const Item& shown) { return shown.control == field; });
        if (item == items.end() || !item->takesTouches || input.WasPressed(Key::Escape)) return SetFocus(nullptr);
        field->Type(input.TypedText());
        if (!input.WasPressed(Key::Enter)) return;
        // Focus goes before the call, so a handler that focuses a field again is not undone.
        SetFocus(nullptr);
        return field->onSubmit(field->Text());
    }

    // Gathered first, because a press may lay the interface out anew.
    std::vector<Ref<Control>> keyed;
    for (const Item& item : items) {
        Control* control = item.control;
        // The control must be what a touch at its centre would reach, so a key does not press one
        // that is covered there.
        if (control && input.WasPressed(control->key) && ControlAt(item.Shown().Center()) == control)
            keyed.emplace_back(control);
    }
    for (Control* control : keyed) {
        if (control && !control->pressed) Press(*control, std::nullopt, {});
    }
}

void Ui::Press(Control& control, std::optional<int> place, const Finger& finger) {
    if (!control.IsRunning()) return;
    // A disabled control holds the finger too, so that the list it lies in can still be dragged.
    grips.push_back({control, place});
    control.pressed = control.interactable;
    if (control.pressed) control.OnPress(finger);
}

void Ui::Release(Control& control, const Finger& finger, bool clicked) {
    std::erase_if(grips, [&](const Grip& grip) { return grip.control == &control; });
    // The flag is cleared before the call, so a Release from inside OnRelease does not report
    // twice. A control that was disabled when gripped gets no call.
    if (std::exchange(control.pressed, false)) control.OnRelease(finger, clicked && control.interactable);
}

void Ui::LetGo(Control& control) {
    Release(control, {.phase = TouchPhase::Cancelled}, false);
    if (focus == &control) SetFocus(nullptr);
}

}  // namespace holeshot
