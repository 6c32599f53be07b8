#pragma once

#include <array>
#include <span>

#include "engine/input/input.h"
#include "engine/scene/event.h"
#include "meta/plain_types.h"

namespace holeshot {

/// One thing that a finger does, as a value that is zero at rest.
class InputAction {
public:
    /// A contact reads 1 in x while its finger is down.
    enum class Kind { Contact, Position, Delta };

    InputAction(std::string_view name, std::string_view binding, int finger, Kind kind)
        : name(name), binding(binding), finger(finger), kind(kind) {}

    Vec2 Value() const { return value; }
    bool IsActive() const { return value != Vec2(0); }

    const std::string_view name, binding;
    /// On leaving rest, on every change away from it, and on returning to it.
    Event<> started, performed, canceled;

private:
    friend class TouchControls;
    Vec2 Read(const Input& input, const std::optional<std::vector<InputDevice>>& devices) const;
    void Set(Vec2 newValue);

    int finger;
    Kind kind;
    Vec2 value{0};
};

/// Hears every change of each action.
struct TouchActionHandler : Tracked {
    virtual ~TouchActionHandler() = default;
    virtual void OnPrimaryFingerContact(const InputAction&) = 0;
    virtual void OnPrimaryFingerPos(const InputAction&) = 0;
    virtual void OnSecondaryFingerContact(const InputAction&) = 0;
    virtual void OnSecondaryFingerPos(const InputAction&) = 0;
    virtual void OnPrimaryFingerDelta(const InputAction&) = 0;
    virtual void OnSecondaryFingerDelta(const InputAction&) = 0;
};

/// The first two fingers, as actions that can be listened to.
class TouchControls {
public:
    using enum InputAction::Kind;

    void Enable() { enabled = true; }
    /// Cancels whatever is under way.
    void Disable();
    /// Disables it and lets go of every handler.
    void Dispose();
    /// Once a frame.
    void Update(const Input& input);

    std::array<InputAction*, 6> Actions();
    /// By its name or its binding; null when there is none.
    InputAction* FindAction(std::string_view nameOrBinding);
    /// For as long as the handler lives.
    void AddCallbacks(TouchActionHandler& handler);

    static constexpr std::string_view name = "Touch Controls", mapName = "Touch";

    InputAction PrimaryFingerContact{"PrimaryFingerContact", "<Touchscreen>/primaryTouch/press", 0, Contact};
    InputAction PrimaryFingerPos{"PrimaryFingerPos", "<Touchscreen>/touch0/position", 0, Position};
    InputAction SecondaryFingerContact{"SecondaryFingerContact", "<Touchscreen>/touch1/press", 1, Contact};
    InputAction SecondaryFingerPos{"SecondaryFingerPos", "<Touchscreen>/touch1/position", 1, Position};
    InputAction PrimaryFingerDelta{"PrimaryFingerDelta", "<Touchscreen>/touch0/delta", 0, Delta};
    InputAction SecondaryFingerDelta{"SecondaryFingerDelta", "<Touchscreen>/touch1/delta", 1, Delta};
    /// Every binding serves every device, so there are none.
    std::span<const ControlScheme> ControlSchemes() const { return {}; }

    /// Only actions whose binding starts with this are updated.
    std::string bindingMask;
    /// When set, fingers of other devices are not heard: {Touchscreen} leaves the mouse out.
    std::optional<std::vector<InputDevice>> devices;

private:
    bool enabled = false;
};

}  // namespace holeshot
