/*
 * Converts between world positions and a target's pixels, and keeps enabled cameras on the stage's
 * list. Both point conversions and the clip matrix take their lens from HalfView, so they agree on
 * zoom. Its aspect comes from the target, or from the screen without one.
 */
#include "engine/gfx/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/engine.h"

namespace holeshot {

void Camera::Render() { GetEngine().stage.Draw(*this, target.get()); }

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Pose pose = GetObject().WorldPose();
    const Vec2 offset = (point / TargetSize() * 2.0f - 1.0f) * HalfView();
    if (orthographic) return {pose.position + pose.rotation * Vec3(offset, 0), pose.rotation * kForward};
    return {pose.position, pose.rotation * glm::normalize(Vec3(offset, 1))};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Pose pose = GetObject().DrawnPose();
    const Vec3 seen = glm::conjugate(pose.rotation) * (point - pose.position);
    // Perspective's view widens with distance; the floor avoids division by zero, and the absolute
    // value keeps points behind unmirrored.
    const Vec2 reach = HalfView() * (orthographic ? 1 : std::max(std::abs(seen.z), 1e-4f));
    return {(Vec2(seen) / reach + 1.0f) * 0.5f * TargetSize(), seen.z};
}

Vec2 Camera::HalfView() const {
    const float aspect = TargetSize().x / TargetSize().y;
    float height = orthographic ? orthographicSize * GetObject().LocalScale().y : std::tan(Radians(fieldOfView) / 2);
    // At 4:3 the height grows by 4/3, keeping a 16:9 view's width.
    if (!target && aspect < narrowestAspect) height *= narrowestAspect / aspect;
    return {height * aspect, height};
}

glm::mat4 Camera::WorldToClip(const Pose& pose) const {
    const Vec2 half = HalfView();
    // In perspective half.y is a tangent, so atan recovers the angle, growth included.
    const glm::mat4 lens = orthographic
                               ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                               : glm::perspectiveLH_NO(2 * std::atan(half.y), half.x / half.y, nearClip, farClip);
    // The pose's inverse: the position is taken off before the rotation is undone.
    return lens * glm::translate(glm::mat4_cast(glm::conjugate(pose.rotation)), -pose.position);
}

void Camera::OnEnable() { GetEngine().stage.cameras.push_back(this); }

void Camera::OnDisable() { std::erase(GetEngine().stage.cameras, this); }

Vec2 Camera::TargetSize() const { return target ? target->Size() : GetEngine().platform->ScreenSize(); }

}  // namespace holeshot
