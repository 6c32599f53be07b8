#pragma once

#include "vehicle/vehicle_data.h"

// The cars that set off beside the player: dressed from a model, and pushed along without a thought.

namespace holeshot {

struct Traffic_Object {
    TexturePtr diffuse, normal, mask, emission, well;
    float frontWheelSize = 1, rearWheelSize = 1;
    std::vector<const PaintObject*> stockPaints;
    std::vector<const RimObject*> stockRims;
    Vec2 baseOffset{0}, seatOffset{0}, exhaustTipOffset{0}, wheelSpacingFrontRear{0}, AoShadowSetting{0};
    float stockRideHeight = 0, stockSuspensionStiffness = 1, stockRakeAngle = 0;
};

class Traffic_Data : public Component {
public:
    void LoadVehicleBody();
    void SetWheelPos();

    const Traffic_Object* trafficObject = nullptr;
    Ref<Renderer> bodyRend, wellRend;
    const PaintObject* selectedPaint = nullptr;
    /// The wheels keep the template's rim.
    const RimObject* selectedRim = nullptr;
    Ref<Object> chassis;
    Ref<WheelCollider> frontWheelCollider, rearWheelCollider;
    Ref<WheelRenderer> frontWheelRenderer, rearWheelRenderer;
    MaterialPtr bodyMaterial, wellMaterial;

protected:
    void OnStart() override;
    void OnPhysicsStep() override { SetWheelPos(); }
};

/// Puts its cars down ahead of the player when the scene starts.
class Traffic_Handler : public Component {
public:
    Ref<VehicleData> playerVehicleData;
    /// Has a Traffic_Data.
    Template trafficTemplate;
    std::vector<const Traffic_Object*> trafficObjects;
    std::vector<Ref<Object>> spawnedCars;
    int trafficLimit = 10;
    /// The last one drawn.
    int currentLaneIndex = 0;
    std::vector<float> lanes;

protected:
    void OnStart() override;

private:
    Vec3 DrawSpot();
};

struct Traffic_Brain : Component {
    Ref<Traffic_Data> trafficData;
    Ref<RigidBody> rb;
};

class Racer_Brain : public Traffic_Brain {
protected:
    void OnPhysicsStep() override;
};

}  // namespace holeshot
