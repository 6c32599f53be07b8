#pragma once

#include "engine/scene/event.h"
#include "engine/ui/widget.h"

namespace holeshot {

/// A part of the interface that fades and slides in and out. Its components run whether or not it shows.
class View : public UiComponent {
public:
    /// One with an id is shown and hidden by the flow graph; one without starts hidden and waits for Show.
    explicit View(std::string id = "") : id(std::move(id)) {}

    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void SetVisible(bool value);
    /// Skips what is left of the animation.
    void Settle();
    bool IsVisible() const { return visible; }

    const std::string id;
    /// Where it comes in from, relative to its place.
    Vec2 slideFrom{0};
    Event<> onShow;
    Event<> onHide;

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    void Apply();

    bool visible = false;
    float progress = 0;
    Vec2 slid{0};
};

/// Makes its widget land with a punch: from large and clear to its own size.
class UiAnimator : public UiComponent {
public:
    void Play() { progress = 0; }

    float duration = 0.25f;
    float startScale = 1.8f;

protected:
    void OnLateFrame() override;

private:
    float progress = 1;
};

}  // namespace holeshot
