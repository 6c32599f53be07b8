/*
 * Moves the avatars that this game does not own towards the last pose received, while an owned one
 * reports where its object is.
 */
#include "engine/online/network_object.h"

#include "engine/scene/clock.h"
#include "engine/scene/object.h"

namespace holeshot {

AvatarPose NetworkObject::LatestPose() const {
    return isOwner ? AvatarPose{latest.owner, GetObject().Position(), GetObject().Rotation()} : latest;
}

void NetworkObject::OnFrame() {
    if (isOwner) return;
    // A frame of 0.08 s closes 1 - 1/e, about 63%, of the gap, and two of 0.04 s close the same.
    const float share = 1 - std::exp(-GetClock().RealFrameTime() / smoothingTime);
    Object& copy = GetObject();
    copy.SetPosition(Lerp(copy.Position(), latest.position, share));
    copy.SetRotation(Slerp(copy.Rotation(), glm::normalize(latest.rotation), share));
}

bool NetworkBehaviour::IsOwner() const {
    const auto* networked = GetObject().GetInParents<NetworkObject>();
    return networked && networked->IsOwner();
}

}  // namespace holeshot
