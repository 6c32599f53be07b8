/*
 * Turns touches into button, toggle and slider events. A click sets a toggle before the button's
 * own events are raised, so their listeners see the new state. A slider maps the finger's place
 * along its track to a value, which its fill and handle then follow.
 */
#include "engine/ui/control.h"

#include "engine/engine.h"

namespace holeshot {

void Control::OnDisable() { GetEngine().ui.LetGo(*this); }

void Button::OnRelease(const Finger&, bool clicked) {
    onRelease();
    if (clicked) onClick();
}

void Button::SetSelected(bool value) {
    selected = value;
    if (selectedMark) selectedMark->SetActive(value);
}

void Toggle::OnRelease(const Finger& finger, bool clicked) {
    if (clicked) SetOn(exclusive || !IsOn());
    Button::OnRelease(finger, clicked);
}

// Siblings are switched off with false, for which the loop does nothing, so the calls end there.
// Their `onChanged` comes before this one's.
void Toggle::SetOn(bool value) {
    if (value == IsOn()) return;
    SetSelected(value);
    for (const Object* sibling : GetObject().Parent()->Children()) {
        Toggle* other = sibling->Get<Toggle>();
        if (value && exclusive && other && other != this && other->exclusive) other->SetOn(false);
    }
    onChanged(value);
}

void Slider::OnDrag(const Finger& finger) {
    const float picked = Lerp(minValue, maxValue, InverseLerp(Track().min.x, Track().max.x, finger.position.x));
    // Multiples count from 0, and the range is applied last: from 0 to 10 with step 4, the right
    // end rounds 2.5 to 3, giving 12, held to 10.
    SetValue(step > 0 ? std::round(picked / step) * step : picked);
}

Vec2 Slider::GripPoint(const Rect& shown) const {
    return {std::min(Lerp(Track().min.x, Track().max.x, Fraction()), shown.max.x - 1), shown.Center().y};
}

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueSilently(wanted);
    if (value != before) onChanged(value);
}

void Slider::OnLateFrame() {
    if (fill) fill->anchorMax.x = Fraction();
    if (handle) handle->anchorMin.x = handle->anchorMax.x = Fraction();
}

Rect Slider::Track() const {
    const Widget* part = handle ? handle : fill;
    return (part ? *part->GetObject().Parent()->Get<Widget>() : GetWidget()).ScreenRect();
}

}  // namespace holeshot
