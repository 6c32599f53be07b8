/*
 * Puts a car model and its fitted parts onto the renderers and wheel colliders, sets its lights,
 * and brings it to rest on the ground. The Dress methods copy pictures, colors and offsets from
 * the catalogue objects into named layers of the vehicle renderer; the wheel methods go through
 * Axles, which pairs each wheel with its parts. The fields in rules switch single steps on or off
 * for different uses of the same car. RestingCar works on top of this: it has the dresser set the
 * car down, then holds that pose until the car moves or its mounts change.
 */
#include "vehicle/car_dresser.h"

#include "engine/engine.h"

namespace holeshot {
namespace {

constexpr int kHeadlightStrength = 100, kSignalStrength = 45;
constexpr float kBrakingMultiplier = 0.4f, kBlinkSeconds = 0.5f;
/// For cars whose tire does not decide the radius.
constexpr float kWheelSizePerRadius = 2.8f;

// A part counts as none when the pointer is null or when it is a catalogue entry with the ID -1,
// so callers need one test for both.
template <class Definition>
bool IsNone(const Definition* part) {
    return !part || part->data.Id == -1;
}

/// Far beneath a pixel, and far above what a car's springs leave when it rests.
constexpr float kStill = 1e-4f;

// Turning counts as well as travelling. No body at all counts as still.
bool Moves(const RigidBody* body) {
    return body && (body->Speed() > kStill || glm::length(body->angularVelocity) > kStill);
}

// Gives null for an index outside the list, so a part with fewer pictures than there are fits does
// not read past its end.
TexturePtr Cell(const std::vector<TexturePtr>& textures, int index) {
    return FindAt(textures, index) ? textures[index] : nullptr;
}

}  // namespace

// One wheel with what belongs to it, gathered so that front and rear share the same loops. It
// refers to the wheel renderer and copies the colors, so it is meant for use at once and not for
// keeping.
struct CarDresser::Axle {
    WheelRenderer& wheel;
    WheelCollider* collider;
    float z;
    float size;
    const RimObject* rim;
    const TireDesignObject* tire;
    Color colorA, colorB;
};

// Front first, then rear. The model and both wheel renderers must be set, as they are dereferenced
// here; colliders, rims and tires may be null and are checked by the users. The spacing holds the
// front axle's place in x and the rear's in y.
std::array<CarDresser::Axle, 2> CarDresser::Axles() const {
    const VehicleObject& model = *vehicleObject;
    return {{{*wheelRendererFront, frontWheelCollider, model.wheelSpacingFrontRear.x, model.frontWheelSize, frontRimObj,
              frontTireDesignObject, rimFrontColorA, rimFrontColorB},
             {*wheelRendererRear, rearWheelCollider, model.wheelSpacingFrontRear.y, model.rearWheelSize, rearRimObj,
              rearTireDesignObject, rimRearColorA, rimRearColorB}}};
}

void CarDresser::DressShell() {
    const VehicleObject& model = *vehicleObject;
    // The car is seen from the side, along the z and y axes, so the offset's x goes to z. The
    // chassis keeps its own x.
    chassisGo->SetLocalPosition({chassisGo->LocalPosition().x, model.baseOffset.y, model.baseOffset.x});
    if (rules.placesSeat) vehicleRenderer->seatingPosition = model.seatOffset;
    vehicleRenderer->wheelWellTexture = model.wheelWellDiffuse;
    SetBaseTextures(model);

    // The shadow reaches about as far as the overhangs.
    constexpr float kOverhangs = 2.1f;
    const Vec2 axles = model.wheelSpacingFrontRear;
    // With the front axle at 1.3 and the rear at -1.2, the shadow is 2.5 + 2.1 = 4.6 long.
    if (AoShadow) AoShadow->size.x = axles.x - axles.y + kOverhangs;
}

void CarDresser::DressPanels() {
    for (const KitFitting& fitting : kKitFittings) {
        SetKitSlotTextures(fitting.name, vehicleObject->*fitting.stockId, this->*fitting.part);
    }
    SetSpoilerTextures(spoilerObject);
    SetExhaustTextures(exhaustTipObject);
    // Must follow SetExhaustTextures, which sets the offset anew from the model. Without that
    // reset the bumper's share would add up each time the car is dressed.
    if (rules.bumperMovesExhaust && kitRearBumper) vehicleRenderer->exhaustOffset += kitRearBumper->rearExhaustOverride;
    // Read after the bumper's share is in, so the mouth sits at the drawn tip. The offset is in
    // pixels and the mouth's position in world units.
    const Vec2 tip = vehicleRenderer->exhaustOffset / kCarPixelsPerUnit;
    if (exhaustMouth) exhaustMouth->SetLocalPosition({0, tip.y, tip.x});
    if (rules.colorsLamps) ColorLamps();
}

void CarDresser::DressColors(TexturePtr customLivery) {
    vehicleRenderer->paintObject = paintObject;
    vehicleRenderer->liveryObject = liveryObject;
    vehicleRenderer->customLiveryTexture = std::move(customLivery);
    vehicleRenderer->windowTintObject = windowTintObject;
    UpdateRimlight();
}

// A null seat or steering wheel falls back to the model's stock part. A roll cage has no stock
// part, so null takes it away; its picture comes from the model, and the fitted part gives just
// the color.
void CarDresser::DressCabin(const BoltOnObject* seat, const BoltOnObject* steeringWheel, const BoltOnObject* rollcage) {
    const BoltOnDatabase& boltOns = catalogues.boltOns;
    vehicleRenderer->seatTexture = (seat ? *seat : boltOns[vehicleObject->stockSeatID]).diffuse;
    vehicleRenderer->wheelTexture =
        (steeringWheel ? *steeringWheel : boltOns[vehicleObject->stockSteeringWheelID]).diffuse;
    vehicleRenderer->rollcageTexture = rollcage ? vehicleObject->cage : nullptr;
    if (rollcage) vehicleRenderer->rollcageColor = rollcage->spriteColor;
}

// Null stands for the model's stock part, which must then exist, as the result is used without a
// check.
void CarDresser::DressBrakes(const BoltOnObject* caliper, const BoltOnObject* disk, bool withPictures) {
    if (!caliper) caliper = vehicleObject->stockCaliper;
    if (!disk) disk = vehicleObject->stockDisk;
    for (const Axle& axle : Axles()) {
        if (!rules.colorsBrakes) break;
        axle.wheel.caliperColor = caliper->spriteColor;
        axle.wheel.sizeOffset = disk->offset;
    }
    if (!withPictures) return;
    wheelRendererFront->UpdateBrakeTextures(caliper->diffuse, disk->diffuse, disk->mask);
    wheelRendererRear->UpdateBrakeTextures(caliper->normal, disk->normal, disk->mask);
}

void CarDresser::SetBaseTextures(const VehicleObject& vehicle) {
    VehicleTextures* layer = vehicleRenderer->FindLayer("Base");
    if (!layer) return;
    layer->diffuse = vehicle.diffuse;
    layer->normal = vehicle.normal;
    layer->mask = vehicle.mask;
    layer->emission = vehicle.emission;
}

// Shows a kit part on the layer of that name, or hides the layer when there is no part. A body
// without such a layer is left as it was. For fenders it also sets or clears the cut on the
// renderer, which would otherwise stay from the part before.
void CarDresser::SetKitSlotTextures(std::string_view itemSlot, int stockID, const KitObject* kitObject) {
    VehicleTextures* layer = vehicleRenderer->FindLayer(itemSlot);
    if (!layer) return;
    if (itemSlot == "SideSkirt") layer = SkirtLayer(*layer);

    if (IsNone(kitObject)) {
        layer->enabled = false;
        if (itemSlot == "FrontFender") vehicleRenderer->cutFront = nullptr;
        if (itemSlot == "RearFender") vehicleRenderer->cutRear = nullptr;
        return;
    }
    const bool isStock = rules.rereadsStockKit && kitObject->data.Id == stockID;
    // With this rule on, a stock part is read again from the model's own kit database by its ID,
    // so the model's entry decides and not the object passed in.
    const KitObject& kit = isStock ? vehicleObject->kitDatabase[stockID] : *kitObject;
    // A stock part stays enabled without a picture, and the layer then keeps the pictures it had.
    // Any other part without a picture is hidden.
    layer->enabled = isStock || kit.diffuse;
    if (kit.diffuse) {
        layer->diffuse = kit.diffuse;
        layer->normal = kit.normal;
        layer->mask = kit.mask;
        layer->emission = kit.emission;
        layer->offset = kit.offset;
    }
    // Goes by the part's own slot and not by the layer's name, and applies even when the layer is
    // hidden for want of a picture.
    if (kit.kitSlot == KitSlot::FrontFender) vehicleRenderer->cutFront = kit.cut;
    if (kit.kitSlot == KitSlot::RearFender) vehicleRenderer->cutRear = kit.cut;
}

/// On some models the skirt lies over the fenders, and so takes a later layer.
VehicleTextures* CarDresser::SkirtLayer(VehicleTextures& skirt) {
    VehicleTextures* overlap = vehicleRenderer->FindLayer("SideSkirtOverlap");
    if (!overlap) return &skirt;
    // Both go off first and the caller enables the one returned, so a skirt from an earlier
    // dressing cannot stay visible on the other layer.
    skirt.enabled = overlap->enabled = false;
    return vehicleObject->skirtOverlapFender ? overlap : &skirt;
}

void CarDresser::SetSpoilerTextures(const SpoilerObject* spoiler) {
    VehicleTextures* layer = vehicleRenderer->FindLayer("Spoiler");
    if (!layer) return;
    // A spoiler needs a trunk to stand on, so a body without that layer shows none.
    layer->enabled = vehicleRenderer->FindLayer("Trunk") && !IsNone(spoiler) && !spoiler->diffuse.empty();
    if (!layer->enabled) return;
    // A spoiler has a list of pictures, and the model's type index picks the one that fits its
    // trunk.
    const int fit = vehicleObject->spoilerTypeIndex;
    layer->diffuse = Cell(spoiler->diffuse, fit);
    layer->normal = Cell(spoiler->normal, fit);
    layer->mask = Cell(spoiler->mask, fit);
    layer->emission = Cell(spoiler->emission, fit);
    layer->offset = vehicleObject->spoilerOffset;
}

void CarDresser::SetExhaustTextures(const ExhaustTipObject* exhaustTip) {
    vehicleRenderer->exhaustTipObject = exhaustTip;
    vehicleRenderer->exhaustOffset = vehicleObject->exhaustTipOffset;
}

// Null hides the layer; unlike the brakes, there is no stock part to fall back on.
void CarDresser::UpdateRendererIntercoolerTextures(const BoltOnObject* intercooler) {
    VehicleTextures* layer = vehicleRenderer->FindLayer("Intercooler");
    if (!layer) return;
    layer->enabled = intercooler != nullptr;
    if (!intercooler) return;
    layer->diffuse = intercooler->diffuse;
    layer->normal = intercooler->normal;
    layer->mask = intercooler->mask;
    layer->offset = vehicleObject->intercoolerOffset;
}

void CarDresser::UpdateWheelRendererData() {
    for (const auto& [wheel, collider, z, size, rim, tire, colorA, colorB] : Axles()) {
        wheel.UpdateWheelOffset(z);
        // A null rim leaves the one stored before, while the colors below are set either way.
        if (rim) wheel.StoreRim(*rim);
        if (rim && rules.masksRim) wheel.rimMaskSize = RimObject::GetRimMask(rim->defaultRimSize);
        wheel.rimColorA = colorA;
        wheel.rimColorB = colorB;
        if (tire && rules.showsTires) {
            wheel.UpdateTireTextures(tire->tireDiffuse, tire->tireNormal, tire->tireAO, tire->tireDecal,
                                     tire->tireColor);
        }
        // Comes after the rim, colors and tire are in place, so that the wheel is set up from the
        // new values.
        wheel.SetupWheel();
    }
}

void CarDresser::UpdateWheelColliders() {
    for (const Axle& axle : Axles()) {
        if (!axle.collider) continue;
        // The collider and the drawn wheel move together to the axle's place along the car, and
        // each keeps its own height.
        for (Object* object : {&axle.collider->GetObject(), &axle.wheel.GetObject()}) {
            object->SetLocalPosition({0, object->LocalPosition().y, axle.z});
        }
        axle.wheel.GetObject().SetLocalScale({rules.scalesWheelWidth ? axle.size : 1, axle.size, axle.size});
        // The size scales the radius too: a wheel of size 1.4 without a tire gets 1.4 / 2.8 = 0.5.
        axle.collider->radius = axle.size * WheelRadius(axle.tire);
    }
}

// Radius for a wheel of size 1. A zero in the rules means that tires do not count, and so does a
// missing tire.
float CarDresser::WheelRadius(const TireDesignObject* tire) const {
    if (!tire || rules.radiusPerTireUnit == 0) return 1 / kWheelSizePerRadius;
    return static_cast<float>(tire->tireRadius) * rules.radiusPerTireUnit;
}

// Needs both colliders, and a car that stands level, since the pitch is added to the rotation that
// it has.
void CarDresser::RestOnGround(float groundY) {
    // A spring is preloaded with its wheel's share of the weight, so the car rests where each spring is at its rest
    // length: each mount that far and a wheel's radius above the ground, pitched to suit both.
    struct Mount {
        float y, z, above;
    };
    const auto mountOf = [](const WheelCollider& wheel) {
        const Vec3 mount = wheel.GetObject().LocalPosition() + wheel.center;
        return Mount{mount.y, mount.z, wheel.restLength + wheel.radius};
    };
    const Mount front = mountOf(*frontWheelCollider), rear = mountOf(*rearWheelCollider);
    // Two mounts at the same place along the car give no slope, and the division below would be by
    // zero.
    if (front.z == rear.z) return;
    // Take mounts 0.1 and 0.2 high at z 1.2 and -1.3, each to stand 0.5 above the ground. The
    // front must drop 0.4 and the rear 0.3, so the slope is -0.1 / 2.5 = -0.04, about -2.3
    // degrees.
    const float pitch = std::atan((front.y - front.above - (rear.y - rear.above)) / (front.z - rear.z));
    Object& car = GetObject();
    const Vec3 at = car.Position();
    // Turning by the pitch takes a point at y, z to the height y cos - z sin. Solved for the front
    // wheel's lowest point at groundY, this puts the car 0.352 up in the example, and the rear
    // wheel then touches as well.
    car.SetPosition({at.x, groundY - (front.y - front.above) * std::cos(pitch) + front.z * std::sin(pitch), at.z});
    car.SetRotation(car.Rotation() * AngleAxis(Degrees(pitch), kRight));
    // A step taken before it was put here may have set it moving.
    if (auto* body = car.Get<RigidBody>()) body->velocity = body->angularVelocity = Vec3(0);
    PlaceWheelsAtRest();
}

// Draws each wheel where its spring would hold it at rest length, measured from the mount down
// along the hub's own up axis, so that it also fits a pitched car.
void CarDresser::PlaceWheelsAtRest() {
    for (const Axle& axle : Axles()) {
        if (!axle.collider) continue;
        const Object& hub = axle.collider->GetObject();
        axle.wheel.GetObject().SetPosition(hub.WorldPose().Apply(axle.collider->center) -
                                           hub.Up() * axle.collider->restLength);
    }
}

// Without a dresser on the same object, the late frame does nothing. Otherwise the pose just
// computed is held from the start, with no wait for the springs to settle.
void RestingCar::OnStart() {
    dresser = GetObject().Get<CarDresser>();
    if (!dresser) return;
    dresser->RestOnGround(groundY);
    mounts = Mounts();
    held = GetObject().LocalPose();
}

// Either holds a pose or waits for one. A moving body or changed mounts let go of the held pose;
// once the car has rested long enough, the pose it has then is held.
void RestingCar::OnLateFrame() {
    if (!dresser) return;
    Object& car = GetObject();
    RigidBody* body = car.Get<RigidBody>();
    std::vector<float> now = Mounts();
    // Compared exactly: the numbers change only when something sets them, so any difference means
    // that the car may now rest elsewhere. This also restarts a wait already begun.
    if (now != mounts || (held && Moves(body))) {
        mounts = std::move(now);
        held.reset();
        restingFrom = -1;
    }
    if (!held) {
        // A frame without a step still shows the springs as the last step left them, so rest must last a few steps.
        constexpr int64_t kRestingSteps = 3;
        const int64_t step = GetEngine().StepCount();
        if (!AtRest())
            restingFrom = -1;
        else if (restingFrom < 0)
            restingFrom = step;
        // If rest is first seen at step 100, the pose is held from the first frame at step 103 or
        // later. Any unrest in between sets restingFrom back to -1 and the count starts over.
        if (restingFrom < 0 || step - restingFrom < kRestingSteps) return;
        held = car.LocalPose();
    }
    // Put back exactly, outside a step, so that it is drawn where it was and not between two steps.
    if (car.LocalPosition() != held->position) car.SetLocalPosition(held->position);
    if (car.LocalRotation() != held->rotation) car.SetLocalRotation(held->rotation);
    // Clears even speeds too small for Moves, so that they cannot build up while the pose is held.
    if (body) body->velocity = body->angularVelocity = Vec3(0);
    dresser->PlaceWheelsAtRest();
}

// Four numbers for each wheel, front first: the same ones from which RestOnGround works out the
// pose. A new value that affects it there belongs here as well.
std::vector<float> RestingCar::Mounts() const {
    std::vector<float> all;
    for (const WheelCollider* wheel : {dresser->frontWheelCollider.Get(), dresser->rearWheelCollider.Get()}) {
        const Vec3 mount = wheel->GetObject().LocalPosition() + wheel->center;
        all.insert(all.end(), {mount.y, mount.z, wheel->restLength, wheel->radius});
    }
    return all;
}

// Speed alone is not enough, since a bouncing car stands still for a moment at the top and bottom.
// The springs must be at their rest length too.
bool RestingCar::AtRest() const {
    if (Moves(GetObject().Get<RigidBody>())) return false;
    for (const WheelCollider* wheel : {dresser->frontWheelCollider.Get(), dresser->rearWheelCollider.Get()}) {
        const Object& hub = wheel->GetObject();
        // The spring's length now, from the mount to the wheel along the hub's up axis: a mount
        // 0.8 up with its wheel at 0.5 gives 0.3 on a level car.
        const float length = glm::dot(hub.WorldPose().Apply(wheel->center) - wheel->WorldPose().position, hub.Up());
        if (std::abs(length - wheel->restLength) > kStill) return false;
    }
    return true;
}

// Front and rear share one stock tint, but have stock bulb colors of their own. This just fills in
// the renderer's fields; LoadLightData also passes them on to the lights.
void CarDresser::ColorLamps() {
    const auto colorOf = [](const AccessoryObject* part, Color stock) { return part ? part->itemColor : stock; };
    vehicleRenderer->tintFront = colorOf(acFrontTint, vehicleObject->stockTintColor);
    vehicleRenderer->tintRear = colorOf(acRearTint, vehicleObject->stockTintColor);
    vehicleRenderer->bulbFront = colorOf(acFrontBulb, vehicleObject->stockBulbFrontColor);
    vehicleRenderer->bulbRear = colorOf(acRearBulb, vehicleObject->stockBulbRearColor);
}

void CarDresser::LoadLightData() {
    ColorLamps();
    VehicleRenderer& body = *vehicleRenderer;
    body.UpdateLightColors(body.tintFront, body.tintRear, body.bulbFront, body.bulbRear);
}

// Sets the strengths without applying them, so a caller can change more before UpdateLights;
// LightsOff applies them at once.
void CarDresser::DimLights() {
    VehicleRenderer& body = *vehicleRenderer;
    body.lightFrontIntensity = body.lightRearIntensity = body.lightReverseIntensity = body.lightSignalIntensity = 0;
}

void CarDresser::LightsOff() {
    DimLights();
    vehicleRenderer->UpdateLights();
}

void CarDresser::ToggleLights() {
    lightsOn = !lightsOn;
    vehicleRenderer->lightFrontIntensity = lightsOn ? kHeadlightStrength : 0;
    vehicleRenderer->lightRearIntensity = lightsOn ? rules.rearLightStrength : 0;
    vehicleRenderer->UpdateLights();
}

// Flips the state on each call, so it has to be called once when braking starts and once when it
// ends.
void CarDresser::BrakeLight() {
    brakingOn = !brakingOn;
    vehicleRenderer->lightBrakingMultiplier = brakingOn ? kBrakingMultiplier : 0;
    vehicleRenderer->UpdateLights();
}

void CarDresser::InvokeBlinkers() {
    signalsOn = !signalsOn;
    Blink();
}

Task<> CarDresser::Blink() {
    // The lamps change every half second, so a full blink takes one second.
    while (signalsOn) {
        co_await Wait(kBlinkSeconds);
        signalPhase = !signalPhase;
        vehicleRenderer->lightSignalIntensity = signalPhase ? kSignalStrength : 0;
        vehicleRenderer->UpdateLights();
    }
    // Reached when the signals are switched off, whatever the phase was, so that the lamps do not
    // stay lit.
    vehicleRenderer->lightSignalIntensity = 0;
    vehicleRenderer->UpdateLights();
}

}  // namespace holeshot
