#pragma once

#include "engine/ui/control.h"

namespace holeshot {

/// Slides its content, a child that is anchored to its left or top edge, under a finger or the mouse wheel.
class ScrollView : public Control {
public:
    enum class Axis { Horizontal, Vertical };

    explicit ScrollView(Axis axis) : axis(axis) {}

    void OnPress(const Finger&) override { velocity = 0; }
    void OnDrag(const Finger& finger) override;
    void OnWheel(float notches) override;
    bool WantsDrag(Vec2 travel) const override;

    /// From 0 at the start of the content to 1 at its end.
    float Position() const;
    /// Also stops it gliding.
    void SetPosition(float position);
    /// In units a second, towards the end.
    float Velocity() const { return velocity; }

    Ref<Widget> content;
    /// Optional: a bar in a track of its own that shows which part is in view.
    Ref<Widget> thumb;

protected:
    void OnLateFrame() override;

private:
    int Index() const { return static_cast<int>(axis); }
    float Travel() const;
    void MoveBy(float distance);

    Axis axis;
    float offset = 0;
    float velocity = 0;
};

}  // namespace holeshot
