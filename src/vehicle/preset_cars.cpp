/*
 * Dresses cars from a stock model or a preset. Each Init first stores the chosen parts in the
 * car's own fields and then dresses it from those fields, so the choosing has to come first. The
 * showroom car and the racers share the sequence in LoadVehicle, reached through Dress, while the
 * police car runs its own. Engine and suspension figures are set apart from the looks.
 */
#include "vehicle/preset_cars.h"

#include "vehicle/car_performance.h"

namespace holeshot {
namespace {

// Gives both axles the same rim, tire and colours. The values must keep the order of WheelParts:
// front and rear rim, front and rear tire, then colours A and B of the front, then of the rear.
WheelParts OnBothAxles(const RimObject* rim, const TireDesignObject* tire, Color a, Color b) {
    return {rim, rim, tire, tire, a, b, a, b};
}

}  // namespace

void PresetCar::LoadVehicle() {
    LoadVehicleBody();
    LoadVehicleWheelData();
    LoadVehicleSchemeData();
    UpdateRenderers();
    UpdateRendererCaliperTextures();
}

void PresetCar::LoadVehicleBody() {
    DressShell();
    // The rules come from the constructor, so the showroom car, the drag opponent and the street
    // racer share this code and differ by these flags.
    if (rules.showsIntercooler) UpdateRendererIntercoolerTextures(intercoolerObject);
    // A seat that is not placed would stick out of the roof.
    if (rules.placesSeat) DressCabin(nullptr, nullptr, catalogues.boltOns.FindItem(vehicleObject->stockRollcageID));
    UpdateRenderTextures();
}

void PresetCar::LoadVehicleWheelData() {
    UpdateWheelRendererData();
    UpdateWheelColliders();
}

void PresetCar::Dress() {
    LoadVehicle();
    DimLights();
    vehicleRenderer->lightBrakingMultiplier = 0;
}

void VehicleDataDealer::Init(const VehicleObject& model) {
    ChooseStockParts(model);
    Dress();
    SetTuneData();
}

void VehicleDataDealer::ChooseStockParts(const VehicleObject& model) {
    // Only the address is kept, and SetTuneData reads through it later, so the model must outlive
    // its use here.
    vehicleObject = &model;
    // A fitting pairs a part of this car with the field of the model that holds its stock ID, so a
    // further kit part needs a row in the table and no code here.
    for (const KitFitting& fitting : kKitFittings)
        this->*fitting.part = model.kitDatabase.FindItem(model.*fitting.stockId);
    spoilerObject = catalogues.spoilers.Find(model.stockSpoilerID);
    exhaustTipObject = catalogues.exhaustTips.Find(model.stockExhaustTipID);
    windowTintObject = catalogues.windowTints.Find(model.stockWindowTintID);
    // The paints, and the rims below, need at least one entry because front() is not defined on an
    // empty list. Liveries may be empty, which leaves the car without one.
    paintObject = model.stockPaints.front();
    liveryObject = model.stockLiveries.empty() ? nullptr : GetRandom().Pick(model.stockLiveries);
    WheelParts::operator=(
        OnBothAxles(model.stockRims.front(), model.stockTireDesign, model.stockRimColorA, model.stockRimColorB));
}

void VehicleDataDealer::SetTuneData() {
    const VehicleObject& model = *vehicleObject;
    TuneSuspension(*frontWheelCollider, model.stockFrontSuspensionHeight, model.stockSuspensionStiffness);
    TuneSuspension(*rearWheelCollider, model.stockRearSuspensionHeight, model.stockSuspensionStiffness);
}

void VehicleDataDealer::UpdateWheelPoses(const WheelCollider& collider, WheelRenderer& wheel) {
    const Pose pose = collider.WorldPose();
    // The wheel's object takes only the position. The rotation goes to the rim, so the object
    // itself does not spin.
    wheel.GetObject().SetPosition(pose.position);
    wheel.rim->SetRotation(pose.rotation);
    wheel.wheelRotation = ToEuler(pose.rotation).x;
}

void VehicleDataDealer::OnPhysicsStep() {
    UpdateWheelPoses(*frontWheelCollider, *wheelRendererFront);
    UpdateWheelPoses(*rearWheelCollider, *wheelRendererRear);
}

void RacerCar::GetDependencies() {
    const RacerPresetObject& preset = *racerPresetObject;
    vehicleObject = preset.vehicleObject;
    BodyParts::operator=(preset);
    WheelParts::operator=
        ({preset.frontRimObj, preset.rearRimObj, preset.frontDesignTireObject, preset.rearDesignTireObject,
          preset.rimFrontColorA, preset.rimFrontColorB, preset.rimRearColorA, preset.rimRearColorB});
    intercoolerObject = preset.intercoolerObject;
    // A preset's brakes show only on a model that comes with fitted ones.
    brakeCaliperObject = vehicleObject->data.BrakeCaliperID >= 1 ? preset.brakeCaliperObject : nullptr;
    // Caliper and disk are tested separately: a model with a caliper ID of 1 and a disk ID of 0
    // shows the preset's caliper and no disk.
    brakeDiskObject = vehicleObject->data.BrakeDiskID >= 1 ? preset.brakeDiskObject : nullptr;
    // For the engine's sound.
    enginePhys->vehicleObject = vehicleObject;
}

void VehicleDataDragRacer::Init() {
    // In race mode the preset that is already set is kept. It must not be null by then, since
    // GetDependencies reads through it.
    if (!raceMode) DrawPreset();
    GetDependencies();
    Dress();
    enginePhys->Init();
}

void VehicleDataRacer::Init(const RacerPresetObject*) {
    DrawPreset();
    GetDependencies();
    Dress();
    // Sets the flag instead of calling the engine's Init, as the drag racer does. Power, boost and
    // gearing arrive through SetPerformanceData.
    enginePhys->wasInit = true;
}

// Horsepower and boost come from the caller, but the power curve, the rev limit and the gearing
// come from the stock model, so GetDependencies must have set vehicleObject before this is called.
void VehicleDataRacer::SetPerformanceData(int horsepower, int boostMultiplier, const AnimationCurve& boostCurve) {
    EnginePhys_Main& engine = *enginePhys;
    engine.boostCurve = boostCurve;
    engine.horsepower = static_cast<float>(horsepower);
    engine.boostMultiplier = static_cast<float>(boostMultiplier);
    engine.hpCurve = vehicleObject->stockHpCurve;
    engine.maxRPM = static_cast<float>(vehicleObject->stockMaxRPM);
    engine.gearRatios = vehicleObject->stockGearRatios;
    engine.finalDrive = vehicleObject->stockFinalDrive;
}

void Police_Data::Init() {
    GetDependencies();
    InitBody();
    InitWheels();
    LoadLightData();
    // InitBody has refreshed the renderer once already, but the colours, wheels and light data
    // were set after that.
    vehicleRenderer->Refresh();
    LightsOff();
    UpdateRimlight();
}

void Police_Data::GetDependencies() {
    const PolicePresetObject& preset = policePresetObject;
    vehicleObject = preset.vehicleObject;
    BodyParts::operator=(preset);
    WheelParts::operator=(OnBothAxles(preset.rimObject, preset.tireDesignObject, preset.rimColorA, preset.rimColorB));
}

void Police_Data::InitBody() {
    LoadBody();
    UpdateRenderTextures();
    LoadColors();
}

void Police_Data::UpdateRenderTextures() {
    DressPanels();
    vehicleRenderer->Refresh();
}

void Police_Data::InitWheels() {
    UpdateWheelRendererData();
    UpdateWheelColliders();
}

}  // namespace holeshot
