/*
 * Answers spatial queries and advances the bodies. Queries go through Near, where the broad phase
 * picks candidates by their bounds and the filter thins them out, before an exact test on the
 * turned boxes. Step hands scenery and bodies to the simulation along with the wheels' forces,
 * advances it, reads the bodies back and then compares the trigger visits with those of the
 * previous step. Both halves share the colliders list, whose order decides ties.
 */
#include "engine/physics/physics.h"

#include <numeric>
#include <unordered_map>

#include "engine/physics/intersections.h"
#include "engine/physics/simulation.h"
#include "engine/physics/wheel_collider.h"

namespace holeshot {
namespace {

/// Stands in for an endless ray, which has no end point to compute with.
constexpr float kFarthest = 1e5f;

bool Passes(const Collider& collider, QueryFilter filter) {
    return (filter.layers >> collider.GetObject().layer & 1) && (filter.triggers || !collider.isTrigger) &&
           (filter.bodies || !collider.AttachedBody());
}

/// Scenery and the parts of a trigger's own body never count as visitors.
bool CanVisit(const Collider& trigger, const Collider& visitor) {
    // This also rules out the trigger itself, and two colliders without a body, since null equals
    // null.
    return trigger.AttachedBody() != visitor.AttachedBody();
}

template <class Part>
auto GroupByBody(const std::vector<Part*>& parts) {
    std::unordered_map<const RigidBody*, std::vector<Part*>> groups;
    for (Part* part : parts) groups[RigidBody::Above(part->GetObject())].push_back(part);
    return groups;
}

}  // namespace

Physics::Physics() : simulation(std::make_unique<Simulation>()) {}

Physics::~Physics() = default;

std::vector<Collider*> Physics::Near(const Bounds& bounds, QueryFilter filter) const {
    std::vector<Collider*> found = broadPhase.Near(colliders, bounds);
    std::erase_if(found, [&](const Collider* collider) { return !Passes(*collider, filter); });
    return found;
}

template <class Test>
std::optional<Hit> Physics::Nearest(const Bounds& start, Vec3 travel, QueryFilter filter, Test test) const {
    std::optional<Hit> nearest;
    if (travel == Vec3(0)) return nearest;
    // The path is straight, so the bounds of its start and its end joined together cover
    // everything between.
    for (Collider* collider : Near(start.Join({start.min + travel, start.max + travel}), filter)) {
        const std::optional<Impact> impact = test(collider->WorldBox());
        // Strictly nearer, so that of equal hits the first in the colliders' order stays.
        if (impact && (!nearest || impact->distance < nearest->distance)) nearest = Hit{*impact, collider};
    }
    return nearest;
}

std::optional<Hit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, QueryFilter filter) const {
    // An infinite distance becomes 1e5 and a negative one 0, for which Nearest finds nothing.
    const Vec3 travel = Direction(direction) * Clamp(maxDistance, 0, kFarthest);
    return Nearest({origin, origin}, travel, filter,
                   [&](const OrientedBox& target) { return CastRay(origin, travel, target); });
}

std::optional<Hit> Physics::BoxCast(const OrientedBox& box, Vec3 direction, float maxDistance,
                                    QueryFilter filter) const {
    const Vec3 travel = Direction(direction) * Clamp(maxDistance, 0, kFarthest);
    return Nearest(box.GetBounds(), travel, filter,
                   [&](const OrientedBox& target) { return CastBox(box, travel, target); });
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, QueryFilter filter) const {
    auto found = Near({center - radius, center + radius}, filter);
    // Near took the cube around the sphere: with radius 1, a box whose nearest point is (0.9, 0.9,
    // 0) from the centre lies 1.27 away and is dropped.
    std::erase_if(found, [&](const Collider* collider) { return collider->WorldBox().DistanceTo(center) > radius; });
    return found;
}

void Physics::Step(float step) {
    auto collidersOf = GroupByBody(colliders);
    auto wheelsOf = GroupByBody(wheels);
    for (Collider* collider : colliders) {
        const bool isScenery = !collider->isTrigger && !collider->AttachedBody();
        // Decided anew in every step, since isTrigger or the body above may have changed, and a
        // collider that is scenery no longer has to leave the simulation.
        isScenery ? simulation->PlaceScenery(*collider) : simulation->Forget(*collider);
    }
    for (RigidBody* body : bodies) {
        // Wheels come before PlaceBody, so that their forces count in this step.
        RollWheels(*body, wheelsOf[body], step);
        simulation->PlaceBody(*body, collidersOf[body], step);
    }
    simulation->Advance(step);
    for (RigidBody* body : bodies) {
        simulation->ReadBack(*body);
        // Forces last one step, so a steady push has to be added again for each.
        body->force = body->torque = Vec3(0);
    }
    UpdateTriggers();
}

void Physics::Remove(Collider& collider) {
    std::erase(colliders, &collider);
    // The filing holds indices into colliders, which the erase may have shifted.
    broadPhase.Invalidate();
    simulation->Forget(collider);
}

void Physics::Remove(RigidBody& body) {
    std::erase(bodies, &body);
    simulation->Forget(body);
}

void Physics::RollWheels(RigidBody& body, const std::vector<WheelCollider*>& itsWheels, float step) {
    // The lever rule: the nearer a wheel is to the centre of mass, the more of the weight it carries.
    const auto nearness = [&](const WheelCollider* wheel) {
        constexpr float kShortestLever = 0.01f;
        const Vec3 lever = glm::cross(wheel->Mount() - body.WorldCenterOfMass(), body.GetObject().Up());
        // The cross product with up drops the height and leaves the sideways lever. Levers of 1
        // and 3 give 1 and 1/3, so shares of 3/4 and 1/4. The floor keeps a wheel right below the
        // centre from dividing by zero.
        return 1 / std::max(glm::length(lever), kShortestLever);
    };
    const float total = std::transform_reduce(itsWheels.begin(), itsWheels.end(), 0.0f, std::plus(), nearness);

    // Every wheel answers the same state of the body, so none is favoured by coming first.
    std::vector<Vec3> forces;
    for (WheelCollider* wheel : itsWheels) {
        forces.push_back(wheel->Roll(body, body.Mass() * nearness(wheel) / total, step));
    }
    for (size_t i = 0; i < itsWheels.size(); ++i) {
        if (const auto& ground = itsWheels[i]->GroundHit()) body.AddForceAtPosition(forces[i], ground->point);
    }
}

void Physics::UpdateTriggers() {
    std::vector<Visit> current;
    for (Collider* trigger : colliders) {
        if (!trigger->isTrigger) continue;
        for (Collider* visitor : Near(trigger->WorldBounds(), {})) {
            if (CanVisit(*trigger, *visitor) && Overlap(trigger->WorldBox(), visitor->WorldBox())) {
                current.push_back({trigger, visitor});
            }
        }
    }
    // Replaced before any handler runs, and both loops walk local lists, so what a handler does
    // cannot change them.
    const std::vector<Visit> before = std::exchange(visits, current);
    for (const Visit& visit : before) {
        if (!std::ranges::count(current, visit)) Announce(visit, &Component::OnTriggerExit);
    }
    for (const Visit& visit : current) {
        if (!std::ranges::count(before, visit)) Announce(visit, &Component::OnTriggerEnter);
    }
}

void Physics::Announce(const Visit& visit, void (Component::*method)(Collider&)) {
    // A handler may destroy either side, so both are checked before every call.
    const auto tellObject = [&](const Object& object, const Ref<Collider>& other) {
        // By index, with the size read each time, as a handler may add or remove components.
        for (size_t i = 0; i < object.Components().size(); ++i) {
            Component& component = *object.Components()[i];
            if (other && component.IsRunning()) (component.*method)(*other);
        }
    };
    const auto tell = [&](const Collider* side, const Ref<Collider>& other) {
        if (!side) return;
        tellObject(side->GetObject(), other);
        // The calls just made may have destroyed this side, so it is checked before its body is
        // looked up.
        const RigidBody* body = side->IsAlive() ? side->AttachedBody() : nullptr;
        // A body on the collider's own object has been told already.
        if (body && &body->GetObject() != &side->GetObject()) tellObject(body->GetObject(), other);
    };
    tell(visit.trigger, visit.visitor);
    tell(visit.visitor, visit.trigger);
}

}  // namespace holeshot
