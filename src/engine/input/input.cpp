/*
 * Turns input reports into a state that holds still for one frame. Key, touch, text and wheel-turn
 * reports pile up until BeginFrame, which takes text and wheel turns whole but applies keys and
 * touches only as far as each change can still be seen. The rest stay queued in order for later
 * frames. Apply makes that choice for touches.
 */
#include "engine/input/input.h"

#include <utility>

namespace holeshot {
namespace {

// Indexed by Key, so the order must follow the enum; the assertion below checks only the count.
constexpr std::string_view kKeyNames[] = {"",      "A",     "C",          "D",      "E",      "N",
                                          "Q",     "S",     "W",          "Up",     "Down",   "Left",
                                          "Right", "Space", "Left Shift", "Return", "Escape", "Backspace"};
static_assert(std::size(kKeyNames) == static_cast<size_t>(Key::Count));

}  // namespace

std::string_view KeyName(Key key) { return kKeyNames[static_cast<int>(key)]; }

// An empty name matches the first entry, which also gives Key::None.
Key KeyNamed(std::string_view name) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    const auto found = std::ranges::find_if(
        kKeyNames, [&](std::string_view known) { return std::ranges::equal(known, name, {}, lower, lower); });
    return found == std::end(kKeyNames) ? Key::None : static_cast<Key>(found - std::begin(kKeyNames));
}

void Input::ReportKey(Key key, bool down) {
    if (key == Key::None) return;
    keyReports.push_back({key, down});
    if (key == Key::Backspace && down) typedReports += '\b';
}

void Input::ReportWheel(float notches, Vec2 position) {
    wheelReports += notches;
    wheelPosition = position;
}

void Input::CancelTouches() {
    for (const auto& finger : fingers) {
        if (finger) ReportTouch(finger->id, TouchPhase::Cancelled, finger->position, finger->device);
    }
}

void Input::BeginFrame() {
    typed = std::exchange(typedReports, {});
    wheel = std::exchange(wheelReports, 0);

    // A press and its release get a frame each, however quick they were; later reports wait their turn.
    heldBefore = held;
    auto key = keyReports.begin();
    // A key changes once a frame. If Space is up and a press and release are queued, the press is
    // applied, held then differs from heldBefore, and the release waits for the next frame with
    // everything behind it.
    for (; key != keyReports.end() && held[Bit(key->key)] == heldBefore[Bit(key->key)]; ++key) {
        held[Bit(key->key)] = key->down;
    }
    keyReports.erase(keyReports.begin(), key);

    for (auto& finger : fingers) {
        if (finger && !finger->IsDown()) finger.reset();
        if (!finger) continue;
        finger->phase = TouchPhase::Stationary;
        finger->delta = Vec2(0);
    }
    auto touch = touchReports.begin();
    while (touch != touchReports.end() && Apply(*touch)) ++touch;
    touchReports.erase(touchReports.begin(), touch);
}

bool Input::Apply(const Finger& report) {
    const auto known = std::ranges::find_if(fingers, [&](auto& finger) { return finger && finger->id == report.id; });
    if (known == fingers.end()) {
        const auto free = std::ranges::find_if(fingers, [](auto& finger) { return !finger; });
        // A landing with all places taken is dropped, as are other reports from unknown fingers.
        if (report.phase == TouchPhase::Began && free != fingers.end()) {
            *free =
                Finger{.id = report.id, .device = report.device, .position = report.position, .start = report.position};
        }
        return true;
    }
    Finger& finger = **known;
    // A landing shows for a whole frame before the finger moves or lifts, and a lifted finger must
    // leave its place before its id can land again.
    if (finger.phase == TouchPhase::Began || !finger.IsDown()) return false;
    finger.delta += report.position - finger.position;
    finger.position = report.position;
    finger.phase = report.IsDown() ? TouchPhase::Moved : report.phase;
    return true;
}

}  // namespace holeshot
