#include "engine/physics/wheel_collider.h"

#include "engine/engine.h"

namespace holeshot {

Pose WheelCollider::WorldPose() const {
    const Quat rotation = GetObject().Rotation();
    return {Mount() - rotation * kUp * length.value_or(restLength), rotation * AngleAxis(degrees, kRight)};
}

float WheelCollider::Rpm() const { return radius > 0 ? treadSpeed / (2 * kPi * radius) * 60 : 0; }

void WheelCollider::OnEnable() { GetEngine().GetPhysics().Add(*this); }

void WheelCollider::OnDisable() {
    GetEngine().GetPhysics().Remove(*this);
    ground.reset();
}

Vec3 WheelCollider::Mount() const { return GetObject().WorldPose().Apply(center); }

Vec3 WheelCollider::Roll(const RigidBody& body, float sprungMass, float step) {
    const Quat rotation = GetObject().Rotation();
    const Vec3 up = rotation * kUp;
    const Vec3 forward = rotation * kForward;
    ground = GetEngine().GetPhysics().Raycast(Mount(), -up, suspensionDistance + radius, {.bodies = false});
    if (!ground) {
        // A kinematic body is a display stand: its wheels stay where they would rest.
        length = body.isKinematic ? restLength : suspensionDistance;
        Turn(glm::dot(body.velocity, forward), sprungMass, 0, step);
        return Vec3(0);
    }

    length = ground->distance - radius;
    const Vec3 normal = ground->normal;
    const Vec3 along = Direction(forward - normal * glm::dot(forward, normal));
    const Vec3 across = glm::cross(normal, along);
    const Vec3 velocity = body.PointVelocity(ground->point);
    const float load = SpringForce(sprungMass, glm::dot(velocity, normal), step);

    // The tire answers what the step's other forces are about to do, so a braked car does not creep.
    const Vec3 coming = velocity + (body.PendingForce() / body.Mass() + kGravity) * step;
    const float drive = Turn(glm::dot(coming, along), sprungMass, load * forwardFriction, step);
    const float sideGrip = load * sidewaysFriction;
    const float hold = Clamp(-glm::dot(coming, across) * sprungMass / step, -sideGrip, sideGrip);
    return normal * load + along * drive + across * hold;
}

float WheelCollider::SpringForce(float sprungMass, float riseSpeed, float step) const {
    // Solved for the end of the step, which keeps a stiff spring under a light body calm.
    const float damping = damper + spring * step;
    const float push = (spring * (restLength - *length) - damping * riseSpeed) / (1 + damping * step / sprungMass);
    return std::max(0.0f, sprungMass * -kGravity.y + push);
}

float WheelCollider::Turn(float roadSpeed, float sprungMass, float grip, float step) {
    if (radius <= 0) return 0;
    // Everything is measured at the tread, where a disc resists like half its mass.
    const float treadMass = mass / 2;
    const float braking = (brakeTorque + rollingResistance) / radius * step;
    const float treadMomentum = treadMass * treadSpeed + motorTorque / radius * step;

    // The impulse that would leave wheel and road at one speed, as far as the tire can pass it on.
    const float rolling = MoveTowards(sprungMass * roadSpeed + treadMomentum, 0, braking) / (sprungMass + treadMass);
    const float impulse = Clamp(sprungMass * (rolling - roadSpeed), -grip * step, grip * step);

    const float fastest = std::abs(roadSpeed) + maxSlipSpeed;
    treadSpeed = Clamp(MoveTowards(treadMomentum - impulse, 0, braking) / treadMass, -fastest, fastest);
    degrees = std::fmod(degrees + Degrees(treadSpeed / radius) * step, 360.0f);
    return impulse / step;
}

}  // namespace holeshot
