#pragma once

#include <map>

#include "playtest/session.h"

namespace holeshot::playtest {

/// Fingers that enter where real ones do. A target is a control's caption or its object's name.
/// Each throws when the target is missing, hidden or covered.
class Hands {
public:
    explicit Hands(Session& session) : session(session) {}

    void Tap(const std::string& target);
    void Hold(const std::string& target);
    void Release(const std::string& target);
    /// In pixels, right and down.
    void Drag(const std::string& target, Vec2 distance);
    /// Random taps, holds and drags on whatever shows.
    void Monkey(int actions, Random& random);
    /// After a restart no finger is down.
    void Forget() { held.clear(); }

private:
    struct Touch {
        int64_t id;
        Vec2 position;
    };

    Vec2 Aim(const std::string& target);
    Touch Down(Vec2 position);
    void Slide(Touch& touch, Vec2 distance);
    void Up(const Touch& touch);

    Session& session;
    std::map<std::string, Touch> held;
    int64_t nextId = 0;
};

}  // namespace holeshot::playtest
