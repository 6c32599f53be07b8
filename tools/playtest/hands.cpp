/*
 * Plays touches into the engine's input. A scripted gesture asks Aim for a point where its control
 * can be hit, then goes through Down, perhaps Slide, and Up, which report the touch and run frames
 * so that the game reacts before the next step. Held fingers wait in a map under their target
 * until Release lifts them or Forget drops them.
 */
#include "playtest/hands.h"

#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace holeshot::playtest {
namespace {

/// Long enough for a scene change to go through the loading scene and settle.
constexpr int kFramesAfterTouch = 4;

bool HasCaption(const Control& control, const std::string& caption) {
    return std::ranges::any_of(control.GetObject().GetAllInChildren<Label>(), [&](const Label* label) {
        // The label's nearest control must be this one, or a panel would also answer to the
        // caption of a button inside it.
        return label->IsRunning() && label->Text() == caption && label->GetObject().GetInParents<Control>() == &control;
    });
}

/// A list is mostly covered by its own items, and is dragged through them.
bool Reaches(const Control* hit, const Control& wanted) {
    return hit == &wanted || (hit && hit->GetObject().GetInParents<ScrollView>() == &wanted);
}

}  // namespace

void Hands::Tap(const std::string& target) { Up(Down(Aim(target))); }

void Hands::Hold(const std::string& target) {
    // Checked before Down, as the map takes one finger for each target and a second would stay
    // down with nothing to lift it by.
    if (held.contains(target)) throw std::runtime_error("\"" + target + "\" is held already");
    const Touch touch = Down(Aim(target));
    held.emplace(target, touch);
}

void Hands::Release(const std::string& target) {
    const auto finger = held.extract(target);
    if (!finger) throw std::runtime_error("\"" + target + "\" is not held");
    Up(finger.mapped());
}

void Hands::Drag(const std::string& target, Vec2 distance) {
    // A held finger slides on and stays down; the map's entry is changed in place, so that Release
    // lifts it where it ended up.
    if (held.contains(target)) return Slide(held.at(target), distance);
    Touch touch = Down(Aim(target));
    Slide(touch, distance);
    Up(touch);
}

void Hands::Monkey(int actions, Random& random) {
    std::optional<Touch> kept;
    for (int i = 0; i < actions; ++i) {
        std::vector<Vec2> points;
        for (const Ui::Item* item : session.Controls()) {
            const Vec2 point = item->control->GripPoint(item->Shown());
            if (Reaches(session.GetEngine().ui.ControlAt(point), *item->control)) points.push_back(point);
        }
        if (points.empty()) {
            // With nothing to touch, the game gets ten frames to move on, and the turn still
            // counts as an action.
            session.Frames(10);
            continue;
        }
        Touch touch = Down(random.Pick(points));
        const int action = random.Range(0, 10);
        // A draw of 0 or 1 slides and lifts, 2 leaves the finger down, and the rest are plain
        // taps.
        if (action < 2) Slide(touch, {random.Range(-300.0f, 300.0f), random.Range(-200.0f, 200.0f)});
        if (action != 2) {
            Up(touch);
            continue;
        }
        // This finger stays down while the next ones come and go.
        session.Frames(random.Range(1, 40));
        // Keeping a finger lifts the one kept before it, so at most one stays down between
        // actions.
        if (const auto earlier = std::exchange(kept, touch)) Up(*earlier);
    }
    if (kept) Up(*kept);
}

Vec2 Hands::Aim(const std::string& target) {
    const auto controls = session.Controls();
    bool seen = false;
    // Names are tried on all controls before captions, so a name wins whatever the order on
    // screen. A covered match does not end the search, as a later one may be free.
    for (const bool byName : {true, false}) {
        for (const Ui::Item* item : controls) {
            const Control& control = *item->control;
            if (byName ? control.GetObject().name != target : !HasCaption(control, target)) continue;
            const Vec2 point = control.GripPoint(item->Shown());
            if (Reaches(session.GetEngine().ui.ControlAt(point), control)) return point;
            seen = true;
        }
    }
    throw std::runtime_error("\"" + target + (seen ? "\" is covered" : "\" is not a visible control"));
}

Hands::Touch Hands::Down(Vec2 position) {
    const Touch touch{nextId++, position};
    session.GetEngine().input.ReportTouch(touch.id, TouchPhase::Began, position);
    session.Frames();
    return touch;
}

void Hands::Slide(Touch& touch, Vec2 distance) {
    constexpr int kSteps = 12;
    for (int step = 0; step < kSteps; ++step) {
        // The distance counts y downwards and touch positions count it upwards. Dragging by 120,
        // 60 moves the finger by 10, -5 in each of 12 frames.
        touch.position += Vec2(distance.x, -distance.y) / static_cast<float>(kSteps);
        session.GetEngine().input.ReportTouch(touch.id, TouchPhase::Moved, touch.position);
        session.Frames();
    }
}

void Hands::Up(const Touch& touch) {
    session.GetEngine().input.ReportTouch(touch.id, TouchPhase::Ended, touch.position);
    session.Frames(kFramesAfterTouch);
}

}  // namespace holeshot::playtest
