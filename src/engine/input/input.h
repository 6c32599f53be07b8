#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace holeshot {

enum class Key {
    None,
    A,
    C,
    D,
    E,
    N,
    Q,
    S,
    W,
    Up,
    Down,
    Left,
    Right,
    Space,
    LeftShift,
    Enter,
    Escape,
    Backspace,
    Count
};

std::string_view KeyName(Key key);
/// Key::None for a key that the game does not use. Case does not matter.
Key KeyNamed(std::string_view name);

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// Where input came from. Keys come from the keyboard only.
enum class InputDevice { Touchscreen, Mouse, Keyboard };

/// In screen pixels from the bottom left corner.
struct Finger {
    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }

    int64_t id = 0;
    InputDevice device = InputDevice::Touchscreen;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 start{0};
    /// Since the last frame.
    Vec2 delta{0};
};

/// Fingers and keys as they stand in this frame. The mouse is a finger while its button is down.
class Input {
public:
    static constexpr int kMaxFingers = 10;

    /// A finger takes the lowest free place when it lands and keeps it; null when the place is empty.
    const Finger* GetFinger(int place) const { return fingers[place] ? &*fingers[place] : nullptr; }
    bool IsFingerDown(int place) const { return fingers[place] && fingers[place]->IsDown(); }

    bool IsHeld(Key key) const { return held[Bit(key)]; }
    bool WasPressed(Key key) const { return held[Bit(key)] && !heldBefore[Bit(key)]; }
    bool WasReleased(Key key) const { return !held[Bit(key)] && heldBefore[Bit(key)]; }
    /// What was typed since the last frame; '\b' stands for each backspace.
    const std::string& TypedText() const { return typed; }
    /// Notches of the mouse wheel since the last frame, and where the mouse was.
    float WheelTurn() const { return wheel; }
    Vec2 WheelPosition() const { return wheelPosition; }

    // What a platform or a script reports. It shows from the next frame.
    void ReportTouch(int64_t id, TouchPhase phase, Vec2 position, InputDevice device = InputDevice::Touchscreen) {
        touchReports.push_back({.id = id, .device = device, .phase = phase, .position = position});
    }
    void ReportKey(Key key, bool down);
    void ReportText(std::string_view text) { typedReports += text; }
    void ReportWheel(float notches, Vec2 position);
    void CancelTouches();

    void BeginFrame();

private:
    struct KeyReport {
        Key key;
        bool down;
    };

    static size_t Bit(Key key) { return static_cast<size_t>(key); }
    bool Apply(const Finger& report);

    std::array<std::optional<Finger>, kMaxFingers> fingers;
    std::bitset<static_cast<size_t>(Key::Count)> held, heldBefore;
    std::string typed, typedReports;
    float wheel = 0, wheelReports = 0;
    Vec2 wheelPosition{0};
    std::vector<Finger> touchReports;
    std::vector<KeyReport> keyReports;
};

}  // namespace holeshot
