/*
 * Animates widgets in late frames. A View moves its progress towards 0 or 1 in real time, and
 * Apply turns that into alpha, slide and touch flags; UiAnimator runs once from 0 to 1 after each
 * Play.
 */
#include "engine/ui/view.h"

#include "engine/engine.h"

namespace holeshot {
namespace {

constexpr float kViewSeconds = 0.15f;

float EaseOut(float t) { return 1 - (1 - t) * (1 - t); }

}  // namespace

void View::SetVisible(bool value) {
    if (std::exchange(visible, value) == value) return;
    Apply();
    value ? onShow() : onHide();
}

void View::Settle() {
    progress = visible ? 1 : 0;
    Apply();
}

void View::OnCreate() {
    if (!id.empty()) GetEngine().flow.Add(*this);
    Settle();
}

void View::OnLateFrame() {
    if (progress == (visible ? 1 : 0)) return;
    progress = MoveTowards(progress, visible ? 1 : 0, GetClock().RealFrameTime() / kViewSeconds);
    Apply();
}

void View::Apply() {
    Widget& widget = GetWidget();
    widget.hidden = !visible && progress == 0;
    widget.takesTouches = visible;
    widget.alpha = EaseOut(progress);
    const Vec2 slide = slideFrom * (1 - EaseOut(progress));
    // Adds only the change since the last call, so moves made elsewhere survive. With slideFrom.x
    // at 100 and progress 0.5, the slide is 25.
    widget.position += slide - std::exchange(slid, slide);
}

void UiAnimator::OnLateFrame() {
    if (progress == 1) return;
    progress = MoveTowards(progress, 1, FrameTime() / duration);
    GetWidget().scale = Vec2(Lerp(startScale, 1.0f, EaseOut(progress)));
    GetWidget().alpha = EaseOut(progress);
}

}  // namespace holeshot
