/*
 * Eases the camera holder towards an offset position with added noise on each physics step, and in
 * a menu towards a chosen rotation too.
 */
#include "racing/camera_drag_race.h"

namespace holeshot {

void Camera_DragRace::OnStart() {
    CameraHolder->SetLocalPosition(startOffset);
    if (isMainMenu) SetMainView();
}

void Camera_DragRace::OnPhysicsStep() {
    const float phase = Time() * shakeSpeed;
    // Swapping the noise coordinates makes the two axes shake differently.
    const Vec3 noiseOffset = Vec3(PerlinNoise(phase, 0), PerlinNoise(0, phase), 0) * shakeMultiplier;
    const Vec3 followed = isMainMenu ? Vec3(0) : playerObject->LocalPosition();
    // With a trackSpeed of 5 and a step of 0.02, each step covers a tenth of the remaining way.
    const float t = PhysicsStep() * trackSpeed;
    CameraHolder->SetLocalPosition(Lerp(CameraHolder->LocalPosition(), followed + basicOffset + noiseOffset, t));
    if (isMainMenu) CameraHolder->SetLocalRotation(Slerp(CameraHolder->LocalRotation(), FromEuler(basicRotation), t));
}

void Camera_DragRace::SetView(size_t index) {
    // Throws when a list lacks the view, so a menu needs at least one entry in both by OnStart.
    basicOffset = mainMenuPositions.at(index);
    basicRotation = mainMenuRotations.at(index);
}

}  // namespace holeshot
