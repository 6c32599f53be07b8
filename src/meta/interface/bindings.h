#pragma once

#include <functional>

#include "engine/ui/widget.h"

namespace holeshot {

/// Keeps a piece of the interface in step with the game, frame by frame.
class LiveBinding : public UiComponent {
public:
    explicit LiveBinding(std::function<void()> refresh) : refresh(std::move(refresh)) {}

protected:
    void OnLateFrame() override { refresh(); }

private:
    std::function<void()> refresh;
};

/// Lets what animates objects in the world animate a widget: it follows its object's position and roll.
class PoseBinding : public UiComponent {
public:
    explicit PoseBinding(float unit) : unit(unit) {}

protected:
    void OnLateFrame() override {
        GetWidget().position = Vec2(GetObject().LocalPosition()) * unit;
        GetWidget().rotation = ToEuler(GetObject().LocalRotation()).z;
    }

private:
    /// A world unit's length in the interface.
    float unit;
};

}  // namespace holeshot
