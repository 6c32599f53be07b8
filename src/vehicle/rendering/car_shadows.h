#pragma once

#include "engine/physics/rigid_body.h"

namespace holeshot {

/// Lays a flat shadow on the road below a car. Over anything else the shadow stays where it was.
class ShadowTracker : public Component {
public:
    Ref<RigidBody> carRigidbody;
    Ref<Object> shadow;
    float shadowHeight = 0.1f;
    float shadowZ = 0.1f;

protected:
    void OnFrame() override;
};

/// Aims a projector at the ground below its own object. The projector's parent belongs at the world's origin.
class CarShadowControl : public Component {
public:
    Ref<Object> shadow;
    /// Bit n stands for layer n.
    uint32_t terrainMask = ~0u;

protected:
    void OnPhysicsStep() override;
};

}  // namespace holeshot
