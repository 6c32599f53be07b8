#pragma once

#include <functional>

#include "engine/ui/widget.h"

namespace holeshot {

/// Calls a function in each frame, for what only has to follow other state: late, so that it shows that frame's.
class EachFrame : public Component {
public:
    explicit EachFrame(std::function<void()> call) : call(std::move(call)) {}

protected:
    void OnLateFrame() override { call(); }

private:
    std::function<void()> call;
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
