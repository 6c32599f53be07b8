#pragma once

#include "engine/physics/broad_phase.h"
#include "engine/physics/rigid_body.h"

namespace holeshot {

class Simulation;
class WheelCollider;

/// Which colliders a query sees.
struct QueryFilter {
    /// Bit n stands for the objects on layer n.
    uint32_t layers = ~0u;
    bool triggers = false;
    /// False leaves only the scenery.
    bool bodies = true;
};

struct Hit : Impact {
    Ref<Collider> collider;
};

/// Moves the bodies of all scenes, and answers what is where. Queries see an object's move at once.
class Physics {
public:
    Physics();
    ~Physics();

    /// The nearest collider on the way. Rays and sweeps pass through those that they start inside.
    std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, QueryFilter filter = {}) const;
    std::optional<Hit> BoxCast(const OrientedBox& box, Vec3 direction, float maxDistance,
                               QueryFilter filter = {}) const;
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {}) const;

    void Step(float step);

    /// Objects call it whenever a pose may have changed, so that queries file the colliders afresh.
    void NoteMove() { broadPhase.Invalidate(); }

private:
    friend class Collider;
    friend class RigidBody;
    friend class WheelCollider;

    struct Visit {
        Ref<Collider> trigger;
        Ref<Collider> visitor;

        bool operator==(const Visit& other) const {
            return trigger.Get() == other.trigger.Get() && visitor.Get() == other.visitor.Get();
        }
    };

    void Add(Collider& collider) {
        colliders.push_back(&collider);
        broadPhase.Invalidate();
    }
    void Add(RigidBody& body) { bodies.push_back(&body); }
    void Add(WheelCollider& wheel) { wheels.push_back(&wheel); }
    void Remove(Collider& collider);
    void Remove(RigidBody& body);
    void Remove(WheelCollider& wheel) { std::erase(wheels, &wheel); }

    std::vector<Collider*> Near(const Bounds& bounds, QueryFilter filter) const;
    template <class Test>
    std::optional<Hit> Nearest(const Bounds& start, Vec3 travel, QueryFilter filter, Test test) const;

    void RollWheels(RigidBody& body, const std::vector<WheelCollider*>& itsWheels, float step);
    void UpdateTriggers();
    static void Announce(const Visit& visit, void (Component::*method)(Collider&));

    std::unique_ptr<Simulation> simulation;
    /// In the order in which they were switched on, so that a run can be repeated.
    std::vector<Collider*> colliders;
    std::vector<RigidBody*> bodies;
    std::vector<WheelCollider*> wheels;
    std::vector<Visit> visits;
    mutable BroadPhase broadPhase;
};

}  // namespace holeshot
