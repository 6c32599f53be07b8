#pragma once

#include "engine/online/snapshot.h"
#include "engine/scene/component.h"

namespace holeshot {

/// An object that every game in the meet has a copy of. Its owner moves it, and the other copies glide after.
class NetworkObject : public Component {
public:
    NetworkObject(const AvatarPose& start, bool isOwner) : latest(start), isOwner(isOwner) {}

    ClientId OwnerId() const { return latest.owner; }
    /// This game's player owns it.
    bool IsOwner() const { return isOwner; }

    /// Where its owner has it, as far as this game knows.
    AvatarPose LatestPose() const;
    void Follow(const AvatarPose& pose) { latest = pose; }

    /// Seconds in which a copy makes up two thirds of its lag.
    float smoothingTime = 0.08f;

private:
    void OnFrame() override;

    AvatarPose latest;
    bool isOwner;
};

/// A component on a NetworkObject, or below one.
class NetworkBehaviour : public Component {
public:
    /// Its name to the networking layer.
    virtual std::string_view TypeName() const = 0;
    bool IsOwner() const;
};

}  // namespace holeshot
