#pragma once

#include "engine/physics/wheel_collider.h"
#include "stores/catalogues.h"
#include "vehicle/dress_rules.h"
#include "vehicle/rendering/vehicle_renderer.h"
#include "vehicle/rendering/wheel_renderer.h"

namespace holeshot {

/// Body pixels to the world unit.
inline constexpr float kCarPixelsPerUnit = 56;

/// The one routine that dresses a car. Each kind of car says where its parts come from, and has its row of rules.
/// The steps work from the part fields as they stand, so writing a part into one and running a step is a preview.
class CarDresser : public Component, public BodyParts, public WheelParts {
public:
    CarDresser(const DressRules& rules, const Catalogues& catalogues) : catalogues(catalogues), rules(rules) {}

    // The body's layers.
    void SetBaseTextures(const VehicleObject& vehicle);
    void SetKitSlotTextures(std::string_view itemSlot, int stockID, const KitObject* kitObject);
    void SetSpoilerTextures(const SpoilerObject* spoiler);
    void SetExhaustTextures(const ExhaustTipObject* exhaustTip);
    void UpdateRendererIntercoolerTextures(const BoltOnObject* intercooler);

    /// Rims and tires to both wheels.
    void UpdateWheelRendererData();
    /// Where the wheels stand, and how large they are.
    void UpdateWheelColliders();
    /// A collider's radius for a wheel of size 1.
    float WheelRadius(const TireDesignObject* tire) const;
    /// Stands a level car where its springs would hold it still on flat ground at `groundY`, so that a parked car does
    /// not settle in view. Its wheels must be placed and tuned first.
    void RestOnGround(float groundY);
    /// Where its springs hold the wheels of a car that stands still.
    void PlaceWheelsAtRest();

    void LoadLightData();
    void LightsOff();
    void ToggleLights();
    void BrakeLight();
    void InvokeBlinkers();
    void UpdateRimlight() { vehicleRenderer->rimlightIntensity = rimlightIntensity; }

    // Set by the car's template.
    Ref<VehicleRenderer> vehicleRenderer;
    Ref<Object> chassisGo;
    Ref<WheelRenderer> wheelRendererFront, wheelRendererRear;
    Ref<WheelCollider> frontWheelCollider, rearWheelCollider;
    Ref<DecalProjector> AoShadow;
    /// Kept at the exhaust tip's mouth, for the flames.
    Ref<Object> exhaustMouth;
    float rimlightIntensity = 0.15f;

    const VehicleObject* vehicleObject = nullptr;
    bool lightsOn = false;
    bool signalsOn = false;
    bool brakingOn = false;
    bool signalPhase = false;

protected:
    /// The chassis, the seat, the wheel well and the base layer.
    void DressShell();
    /// Kits, spoiler, exhaust tip and lamp colours.
    void DressPanels();
    /// Paint, livery and window tint.
    void DressColors(TexturePtr customLivery = nullptr);
    /// Null stands for the model's own; for the cage, for none.
    void DressCabin(const BoltOnObject* seat, const BoltOnObject* steeringWheel, const BoltOnObject* rollcage);
    /// Null stands for the model's own. Without pictures, only the caliper's colour and place are set.
    void DressBrakes(const BoltOnObject* caliper, const BoltOnObject* disk, bool withPictures = true);
    /// Takes effect with the renderer's next update.
    void DimLights();

    const Catalogues& catalogues;
    const DressRules& rules;

private:
    struct Axle;
    std::array<Axle, 2> Axles() const;
    VehicleTextures* SkirtLayer(VehicleTextures& skirt);
    void ColorLamps();
    Task<> Blink();
};

/// Rests a car on show on the ground as it starts, once it is dressed and tuned, and holds it exactly where it rests
/// for as long as it stands still there: its springs leave a residue that would creep it by a billionth of a unit a
/// step, and redraw everything in front of it every frame. A tune, another car's wheels or a push set it moving, and
/// it is held again where its springs bring it to rest.
class RestingCar : public Component {
public:
    float groundY = 0;

protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    /// Where each spring is mounted, how long it is and how large its wheel.
    std::vector<float> Mounts() const;
    /// Whether it stands still, each spring at its rest length.
    bool AtRest() const;

    Ref<CarDresser> dresser;
    std::vector<float> mounts;
    /// Where it is held, in its parent's space; empty while it moves.
    std::optional<Pose> held;
    /// The physics step from which it has been found at rest, or -1.
    int64_t restingFrom = -1;
};

}  // namespace holeshot
