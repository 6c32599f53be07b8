/*
 * Puts cars down ahead of the player and dresses each from a randomly picked model.
 * Traffic_Handler makes a car from the template and hands it its `trafficObject`; Traffic_Data
 * must have that before its OnStart, which reads paint, textures and wheel sizes through it. The
 * wheels are then placed again on every physics step, while Racer_Brain pushes its car along.
 */
#include "world/traffic/dressed_traffic.h"

#include "engine/engine.h"
#include "world/traffic/traffic_controller.h"

namespace holeshot {
namespace {

// A wheel's size sets both its drawn scale and its collider: a size of 0.7 gives a radius of 0.7 /
// 2.8 = 0.25. Without a collider the drawn wheel is left alone too.
void PlaceWheel(WheelCollider* collider, WheelRenderer& wheel, float z, float size) {
    constexpr float kSizePerRadius = 2.8f;
    if (!collider) return;
    Object& mount = collider->GetObject();
    mount.SetLocalPosition({0, mount.LocalPosition().y, z});
    wheel.GetObject().SetLocalScale(Vec3(size));
    collider->radius = size / kSizePerRadius;
}

}  // namespace

void Traffic_Data::OnStart() {
    selectedPaint = GetRandom().Pick(trafficObject->stockPaints);
    selectedRim = GetRandom().Pick(trafficObject->stockRims);
    LoadVehicleBody();
    SetWheelPos();
}

void Traffic_Data::LoadVehicleBody() {
    const Traffic_Object& model = *trafficObject;
    // The model's offset is a side view: its x goes to the chassis's z, and its y to the height.
    chassis->SetLocalPosition({chassis->LocalPosition().x, model.baseOffset.y, model.baseOffset.x});

    bodyMaterial = bodyRend->material =
        GetEngine().graphics.CreateMaterial("Shader Graphs/trafficLit", "m_body (Instance)");
    bodyMaterial->SetTexture("_DiffuseTexture", model.diffuse);
    bodyMaterial->SetTexture("_NormalTexture", model.normal);
    bodyMaterial->SetTexture("_MaskTexture", model.mask);
    bodyMaterial->SetColor("_ColorLow", selectedPaint->colorLow);
    bodyMaterial->SetColor("_ColorHigh", selectedPaint->colorHigh);

    wellMaterial = wellRend->material =
        GetEngine().graphics.CreateMaterial("Shader Graphs/wheelWell", "m_well (Instance)");
    wellMaterial->SetTexture("_WellTexture", model.well);

    frontWheelRenderer->SetupWheel();
    rearWheelRenderer->SetupWheel();
}

void Traffic_Data::SetWheelPos() {
    const Traffic_Object& model = *trafficObject;
    PlaceWheel(frontWheelCollider, *frontWheelRenderer, model.wheelSpacingFrontRear.x, model.frontWheelSize);
    PlaceWheel(rearWheelCollider, *rearWheelRenderer, model.wheelSpacingFrontRear.y, model.rearWheelSize);
}

void Traffic_Handler::OnStart() {
    constexpr int kTries = 20;
    for (int made = 0; made < trafficLimit; ++made) {
        Vec3 spot = DrawSpot();
        // The first draw is one of the 20 tries, so at most 19 more follow; the last is taken
        // without a check, so that `trafficLimit` cars are made even on a full road.
        for (int tries = 1; tries < kTries && !HasRoomForCar(GetEngine(), spot); ++tries) spot = DrawSpot();
        Object& car = GetObject().Instantiate(trafficTemplate, spot, playerVehicleData->GetObject().Rotation());
        car.Get<Traffic_Data>()->trafficObject = GetRandom().Pick(trafficObjects);
        spawnedCars.emplace_back(car);
    }
}

Vec3 Traffic_Handler::DrawSpot() {
    constexpr int kNearest = 5, kFarthest = 30;
    currentLaneIndex = GetRandom().Index(lanes);
    const Vec3 player = playerVehicleData->GetObject().Position();
    return {player.x + GetRandom().Range(kNearest, kFarthest), player.y, lanes.at(currentLaneIndex)};
}

void Racer_Brain::OnPhysicsStep() {
    constexpr float kPush = 50'000;
    rb->AddForceAtPosition(GetObject().Forward() * (kPush * PhysicsStep()),
                           trafficData->rearWheelCollider->GetObject().Position());
}

}  // namespace holeshot
