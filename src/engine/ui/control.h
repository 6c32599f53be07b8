#pragma once

#include "engine/input/input.h"
#include "engine/scene/event.h"
#include "engine/ui/widget.h"

namespace holeshot {

/// Something that takes touches in its widget's rectangle. A finger stays with the control that it landed on,
/// unless it moves far and a control further up, such as a scroll view, wants the drag.
class Control : public UiComponent {
public:
    virtual void OnPress(const Finger&) {}
    /// Each frame that the finger stays down.
    virtual void OnDrag(const Finger&) {}
    /// `clicked` when the finger was lifted over the control.
    virtual void OnRelease(const Finger&, bool /*clicked*/) {}
    virtual void OnWheel(float /*notches*/) {}
    /// Whether it keeps, or takes over, a finger that has travelled this way.
    virtual bool WantsDrag(Vec2 /*travel*/) const { return false; }
    /// Where a finger would take hold of it, given the part that shows on the screen.
    virtual Vec2 GripPoint(const Rect& shown) const { return shown.Center(); }

    bool IsPressed() const { return pressed; }

    /// Otherwise it still stops touches, but does nothing with them.
    bool interactable = true;
    /// Presses and releases it as a finger would.
    Key key = Key::None;

protected:
    void OnDisable() override;

private:
    friend class Ui;

    bool pressed = false;
};

/// Shows being pressed, selected and disabled.
class Button : public Control {
public:
    void OnPress(const Finger&) override { onPress(); }
    void OnRelease(const Finger&, bool clicked) override;

    bool IsSelected() const { return selected; }
    void SetSelected(bool value);

    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;
    /// Active while it is selected.
    Ref<Object> selectedMark;

private:
    bool selected = false;
};

/// A button that a click selects and deselects.
class Toggle : public Button {
public:
    void OnRelease(const Finger& finger, bool clicked) override;

    bool IsOn() const { return IsSelected(); }
    /// Raises `onChanged` if it changes.
    void SetOn(bool value);

    Event<bool> onChanged;
    /// Of the toggles among its siblings that set this, one is on.
    bool exclusive = false;
};

/// Picks a number along its width; or, when it is not interactable, shows one as a bar.
class Slider : public Control {
public:
    void OnPress(const Finger& finger) override { OnDrag(finger); }
    void OnDrag(const Finger& finger) override;
    bool WantsDrag(Vec2) const override { return true; }
    Vec2 GripPoint(const Rect& shown) const override;

    float Value() const { return value; }
    /// Held to the range. Raises `onChanged` if it changes.
    void SetValue(float wanted);
    void SetValueSilently(float wanted) {
        value = Clamp(wanted, std::min(minValue, maxValue), std::max(minValue, maxValue));
    }
    float Fraction() const { return InverseLerp(minValue, maxValue, value); }

    Event<float> onChanged;
    /// The values at the left and the right end.
    float minValue = 0;
    float maxValue = 1;
    /// A finger picks multiples of this; 0 for any value.
    float step = 0;
    /// Both lie in a track, whose width is the slider's travel.
    Ref<Widget> fill;
    Ref<Widget> handle;

protected:
    void OnLateFrame() override;

private:
    Rect Track() const;

    float value = 0;
};

/// A surface that only reports the finger on it: a joystick, a canvas, a map.
class TouchArea : public Control {
public:
    void OnPress(const Finger& finger) override { onPress(finger); }
    void OnDrag(const Finger& finger) override { onDrag(finger); }
    void OnRelease(const Finger& finger, bool) override { onRelease(finger); }
    bool WantsDrag(Vec2) const override { return true; }

    Event<const Finger&> onPress;
    Event<const Finger&> onDrag;
    Event<const Finger&> onRelease;
};

}  // namespace holeshot
