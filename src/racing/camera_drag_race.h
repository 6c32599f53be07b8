#pragma once

#include "engine/scene/object.h"

namespace holeshot {

/// Follows a car with a hand-held shake; in a menu, drifts to one of two views instead.
class Camera_DragRace : public Component {
public:
    void SetMainView() { SetView(0); }
    void SetMainBodyView() { SetView(1); }
    void SetMainDynoView() {}

    Ref<Object> playerObject, CameraHolder;
    Vec3 startOffset{0}, basicOffset{0};
    /// In degrees.
    Vec3 basicRotation{0};
    float shakeMultiplier = 0;
    float shakeSpeed = 0;
    float trackSpeed = 0;
    bool isMainMenu = false;
    std::vector<Vec3> mainMenuPositions, mainMenuRotations;

protected:
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    void SetView(size_t index);
};

}  // namespace holeshot
