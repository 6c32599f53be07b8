/*
 * Converts between a widget's own space and the screen, and registers canvases with the interface
 * while they are enabled.
 */
#include "engine/ui/widget.h"

#include "engine/engine.h"

namespace holeshot {

Vec2 Affine::Undo(Vec2 point) const {
    const float area = x.x * y.y - x.y * y.x;
    // Steps that span no area, as at scale 0, cannot be undone.
    if (area == 0) return Vec2(0);
    const Vec2 offset = point - origin;
    return Vec2(offset.x * y.y - offset.y * y.x, x.x * offset.y - x.y * offset.x) / area;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    // Gives the upright box round a turned rectangle: 4 by 2 turned 90 degrees becomes 2 by 4.
    const Vec2 half = (glm::abs(x) * rect.Size().x + glm::abs(y) * rect.Size().y) / 2.0f;
    return {center - half, center + half};
}

void Widget::SetScreenPosition(Vec2 point) { position = anchorToScreen.Undo(point); }

void Canvas::OnEnable() { GetEngine().ui.Add(*this); }

void Canvas::OnDisable() { GetEngine().ui.Remove(*this); }

Object& AddWidget(Object& parent, std::string name, const Place& place) {
    Object& object = parent.AddChild(std::move(name));
    object.Add<Widget>(place);
    return object;
}

}  // namespace holeshot
