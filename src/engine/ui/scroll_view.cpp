/*
 * Keeps an offset into the content and a velocity that carries it on after a drag or a wheel turn.
 * Input alters these two; the late frame then glides, moves the content and sizes the thumb. Drags
 * and glides both go through MoveBy, which holds the limits.
 */
#include "engine/ui/scroll_view.h"

namespace holeshot {
namespace {

/// Per second.
constexpr float kFriction = 5;
constexpr float kUnitsPerNotch = 110;

}  // namespace

void ScrollView::OnDrag(const Finger& finger) {
    const Affine& toScreen = GetWidget().ToScreen();
    // Adding the origin leaves only the widget's turn and scale to undo, not its place.
    const Vec2 moved = toScreen.Undo(toScreen.origin + finger.delta);
    const float distance = axis == Axis::Horizontal ? -moved.x : moved.y;
    MoveBy(distance);
    velocity = Lerp(velocity, distance / std::max(GetClock().RealFrameTime(), 1e-3f), 0.5f);
}

// One notch adds 110 * 5 = 550 a second, which friction spends over about 110 units.
void ScrollView::OnWheel(float notches) { velocity -= notches * kUnitsPerNotch * kFriction; }

bool ScrollView::WantsDrag(Vec2 travel) const { return std::abs(travel[Index()]) >= std::abs(travel[1 - Index()]); }

float ScrollView::Position() const { return InverseLerp(0, Travel(), offset); }

void ScrollView::SetPosition(float position) {
    velocity = 0;
    offset = Travel() * Clamp01(position);
}

void ScrollView::OnLateFrame() {
    if (!IsPressed()) {
        const float elapsed = GetClock().RealFrameTime();
        velocity = std::abs(velocity) < 5 ? 0 : velocity * std::exp(-kFriction * elapsed);
        // Runs even at rest, so the offset is clamped again when the content shrinks.
        MoveBy(velocity * elapsed);
    }
    if (!content) return;
    content->position[Index()] = axis == Axis::Horizontal ? -offset : offset;
    if (!thumb) return;
    const float shown = InverseLerp(0, content->Size()[Index()], GetWidget().Size()[Index()]);
    thumb->hidden = Travel() == 0;
    // With a quarter in view, position 0.5 spans 0.375 to 0.625.
    thumb->anchorMin[Index()] = (1 - shown) * (axis == Axis::Horizontal ? Position() : 1 - Position());
    thumb->anchorMax[Index()] = thumb->anchorMin[Index()] + shown;
}

float ScrollView::Travel() const {
    return content ? std::max((content->Size() - GetWidget().Size())[Index()], 0.0f) : 0;
}

void ScrollView::MoveBy(float distance) {
    const float wanted = offset + distance;
    offset = Clamp(wanted, 0, Travel());
    if (offset != wanted) velocity = 0;
}

}  // namespace holeshot
