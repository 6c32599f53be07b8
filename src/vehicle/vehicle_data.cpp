/*
 * Turns a stored vehicle record and the catalogues into a dressed body, wheels and figures for the
 * engine. GetDependencies comes first, as it picks the slot and the model that the other steps
 * read. The load methods then resolve the record's IDs to catalogue objects kept in members,
 * mostly with the model's stock part as the fallback, and the dress and update steps show those
 * members. Performance runs from fitted parts through tune and stats to the engine. A preview may
 * change the members, and EndPreview loads them from the record again.
 */
#include "vehicle/vehicle_data.h"

#include "engine/base/log.h"
#include "vehicle/vehicle_stat_math.h"

namespace holeshot {
namespace {

// Floor for every gear and for the final drive, so a stored 0 reaches the engine as 0.1.
constexpr float kShortestRatio = 0.1f;

/// The choice at `index`, or the first; null when there are none.
template <class Definition>
const Definition* StockChoice(const std::vector<const Definition*>& choices, int index) {
    // With three choices, an index of 5 gives the first.
    return choices.empty() ? nullptr : choices[FindAt(choices, index) ? index : 0];
}

Color StoredColor(const std::vector<float>& channels, Color stock) {
    // An empty or short list means no colour was stored. Three channels give an opaque colour, and
    // further ones are ignored.
    return channels.size() < 3 ? stock : Color{channels[0], channels[1], channels[2], 1};
}

// Returns the neon so that the caller can keep it, even when the light has no object to show it
// on. With no neon the light is switched off; a neon without colours stays on but is drawn clear.
const NeonObject* ShowNeon(const NeonLight& light, const NeonObject* neon, float along) {
    if (!light.object) return neon;
    light.object->SetActive(neon != nullptr);
    if (!neon) return nullptr;
    light.object->SetLocalPosition({along, 0, 0});
    const Color color = neon->colors.empty() ? kClear : neon->colors.front() * neon->intensity;
    light.main->material->SetColor("_Color", color);
    light.reflect->material->SetColor("_Color", color);
    return neon;
}

}  // namespace

void VehicleData::OnStart() {
    // Cars of other user types stay unset until something calls Init.
    if (enginePhys->userType == UserType::IdleScene || enginePhys->userType == UserType::DisplayCar) Init();
}

// The order matters: the model is chosen first, parts and colours are loaded before the renderer
// refreshes, and `initFinished` is set only when all is done. Editor mode leaves out performance,
// wheels, lights and neons.
void VehicleData::Init() {
    GetDependencies();
    if (!editorMode) InitPerformance();
    InitBody();
    if (!editorMode) {
        InitWheels();
        LoadLightData();
        LoadNeonsData();
    }
    vehicleRenderer->Refresh();
    LightsOff();
    UpdateRimlight();
    enginePhys->Init();
    initFinished = true;
}

// Loads the same parts as Init but leaves the wheel colliders, lights, neons and the engine's own
// Init alone, as these need no second setup.
void VehicleData::EndPreview() {
    GetDependencies();
    if (!editorMode) InitPerformance();
    LoadBody();
    LoadAccessoryObjects();
    DressPanels();
    LoadColors();
    if (!editorMode) LoadWheels();
}

void VehicleData::GetDependencies() {
    // A reference, so a slot corrected by the next line is also stored in the player.
    int& current = persistentPlayer.GetPlayer().CurrentVehicleInventorySlotID;
    current = persistentPlayer.warehouse.OwnedSlotOrFirst(current);
    // A display car with index 3 shows slot 3 whatever the player has selected; with -1 it follows
    // the player's current car.
    slotID = isDisplayCar && displayIndex != -1 ? displayIndex : current;
    vehicleObject = &catalogues.vehicles[GetVehicle().Id];
    kitInventory = vehicleObject->kitInventory;
    kitDatabase = &vehicleObject->kitDatabase;
}

// Hands out the record itself, so writing through it changes the warehouse. An empty slot gives
// `noVehicle`, which lets callers go without a null check.
Vehicle& VehicleData::GetVehicle() {
    VehicleSlot* slot = persistentPlayer.warehouse.SlotAt(slotID);
    return slot ? slot->vehicle : noVehicle;
}

// Each step feeds the next: the stats need the fitted parts and the tune, and the engine's mass
// needs the weight worked out by CalculatePerformance.
void VehicleData::InitPerformance() {
    LoadPerformanceObjects();
    LoadTuneData();
    CalculatePerformance();
    SendDataToEnginePhys();
}

void VehicleData::LoadPerformanceObjects() {
    FitParts(GetVehicle(), catalogues);
    UpdateVisualPerformance();
}

void VehicleData::UpdateVisualPerformance() {
    SetIntercoolerTextures();
    SetBrakeTextures();
    DressCabin(seatObject, steeringWheelObject, rollcageObject);
}

void VehicleData::SetIntercoolerTextures() {
    // Only an engine in the nose has its intercooler on show.
    UpdateRendererIntercoolerTextures(vehicleObject->engineOffset.x > 0 ? intercoolerObject : nullptr);
}

void VehicleData::SetBrakeTextures() {
    // A previewed brake counts in the stats, but the wheels show only what the record has fitted.
    const Vehicle& car = GetVehicle();
    // Only IDs from 1 up count as fitted; otherwise null is passed even while a previewed part is
    // set.
    DressBrakes(car.BrakeCaliperID >= 1 ? brakeCaliperObject : nullptr,
                car.BrakeDiskID >= 1 ? brakeDiskObject : nullptr, /*withPictures=*/!editorMode);
}

void VehicleData::LoadTuneData() {
    ReadTune(GetVehicle());
    SetTuneData();
}

void VehicleData::SetTuneData() {
    std::vector<float>& tunedGearing = GetVehicle().GearRatios;
    // The reference makes this raise the ratios in the record as well: 0.05 is stored as 0.1. The
    // final drive is raised only in its member.
    for (float& ratio : tunedGearing) ratio = std::max(ratio, kShortestRatio);
    tunedFinalDrive = std::max(tunedFinalDrive, kShortestRatio);
    FeedTune(*enginePhys, tunedGearing);
}

void VehicleData::CalculatePerformance() {
    const VehicleObject& model = *vehicleObject;
    CalculateStats(model, GetVehicle());
    SetNitrousValues();
    // The multiplier is a share added to the stock weight: 0.1 on 1200 gives 1320, which GetWeight
    // then adjusts for the weight part.
    nerfedWeight = VehicleStatMath::GetWeight(
        (model.BALANCE_WeightMultiplier + 1) * static_cast<float>(model.stockVehicleWeight), weightObject);
    Log("{}", Boosted(power, boostMultiplier));
}

void VehicleData::SetNitrousValues() {
    EnginePhys_Main& engine = *enginePhys;
    // Cleared first, so that a car without a nitrous part ends with no power, duration or
    // capacity.
    engine.nitrousPower = engine.nitrousDuration = 0;
    if (nitrousObject) {
        VehicleStatMath::GetNosValues(tunedNitrous, nitrousPowerMod, nitrousDurationMod);
        // A modifier of 0.5 leaves the part's figure as it is, and 0.25 gives three quarters: 100
        // becomes 75. Duration follows the same rule.
        engine.nitrousPower = (nitrousPowerMod + 0.5f) * static_cast<float>(nitrousObject->power);
        engine.nitrousDuration = (nitrousDurationMod + 0.5f) * static_cast<float>(nitrousObject->altStat);
    }
    engine.nitrousCapacity = engine.nitrousDuration;
}

void VehicleData::GetNitrousValues(float& POWER, float& DURATION) {
    // Worked out anew on every call, so the tuning screen sees a moved slider at once.
    SetNitrousValues();
    POWER = enginePhys->nitrousPower;
    DURATION = enginePhys->nitrousDuration;
}

void VehicleData::SendDataToEnginePhys() {
    FeedStats(*enginePhys, *vehicleObject);
    // The body gets half the weight as its mass: 1400 becomes 700.
    enginePhys->rb->mass = static_cast<float>(nerfedWeight / 2);
    SetNitrousValues();
}

void VehicleData::InitBody() {
    LoadBody();
    LoadAccessoryObjects();
    UpdateRenderTextures();
    LoadColors();
}

void VehicleData::LoadBody() {
    DressShell();
    // Each row ties a record ID and a stock ID to the member that holds the part, so a new kind of
    // kit part needs a row, not another call here.
    for (const KitFitting& fitting : kKitFittings) {
        LoadKitObject(GetVehicle().*fitting.id, vehicleObject->*fitting.stockId, this->*fitting.part);
    }
}

const KitObject* VehicleData::LoadKitObject(int id, int stockID, const KitObject*& outKit) const {
    // A negative ID means the part was taken off and gives null, with no stock part in its place.
    // The result goes to `outKit` and to the caller alike.
    return outKit = id < 0 ? nullptr : kitDatabase->FittedOr(id, kitDatabase->Find(stockID));
}

void VehicleData::LoadAccessoryObjects() {
    const Vehicle& car = GetVehicle();
    const Catalogues& all = catalogues;
    exhaustTipObject =
        all.exhaustTips.FittedOr(car.ExhaustTipID, all.exhaustTips.Find(vehicleObject->stockExhaustTipID));
    const SpoilerObject* stockSpoiler = all.spoilers.FindItem(vehicleObject->stockSpoilerID);
    // The spoiler can be taken off by a negative ID, as kit parts can; the exhaust tip above has
    // no such case.
    spoilerObject = car.TrunkSpoilerID < 0 ? nullptr : all.spoilers.FittedOr(car.TrunkSpoilerID, stockSpoiler);
    windowTintObject = all.windowTints.FindItem(car.WindowTintID);
    for (const LightFitting& fitting : kLightFittings) this->*fitting.part = all.accessories.FindItem(car.*fitting.id);
}

void VehicleData::UpdateRenderTextures() {
    DressPanels();
    DressColors(LoadCustomLivery());
    vehicleRenderer->Refresh();
}

void VehicleData::LoadColors() {
    const Vehicle& car = GetVehicle();
    // The stock paint is itself a choice: `ConfiguredPaintID` picks from the model's list, and
    // that pick serves as the fallback. Liveries work the same way.
    paintObject =
        catalogues.paints.FittedOr(car.PaintID, StockChoice(vehicleObject->stockPaints, car.ConfiguredPaintID));
    liveryObject =
        catalogues.liveries.FittedOr(car.LiveryID, StockChoice(vehicleObject->stockLiveries, car.ConfiguredLiveryID));
    windowTintObject = &catalogues.windowTints[car.WindowTintID];
    DressColors(LoadCustomLivery());
    // Clears the livery on the renderer only; the member `liveryObject` keeps its choice.
    if (editorMode) vehicleRenderer->liveryObject = nullptr;
}

TexturePtr VehicleData::LoadCustomLivery() {
    CustomLiveryInventory& store = persistentPlayer.customLiveryInventory;
    const int id = GetVehicle().CustomLiveryID;
    // An ID below 1 means no custom livery, and an ID whose slot is gone also gives null.
    return id >= 1 && store.SlotAt(id) ? store.Composite(id) : nullptr;
}

void VehicleData::InitWheels() {
    LoadWheels();
    UpdateWheelColliders();
}

void VehicleData::LoadWheels() {
    LoadTireObjects();
    LoadRimObjects();
    // Rims and colours must both be loaded before UpdateWheelRendererData, which hands them on.
    LoadStoredWheelColor();
    UpdateWheelRendererData();
}

void VehicleData::LoadTireObjects() {
    frontTireDesignObject =
        catalogues.tireDesigns.FittedOr(GetVehicle().TireFrontDesignID, vehicleObject->stockTireDesign);
    rearTireDesignObject =
        catalogues.tireDesigns.FittedOr(GetVehicle().TireRearDesignID, vehicleObject->stockTireDesign);
}

void VehicleData::LoadRimObjects() {
    Vehicle& car = GetVehicle();
    // Repairs the record too: a choice the model does not offer becomes 0, its first. If the model
    // has no stock rims, the fallback is null.
    if (!FindAt(vehicleObject->stockRims, car.ConfiguredWheelID)) car.ConfiguredWheelID = 0;
    const RimObject* stock = StockChoice(vehicleObject->stockRims, car.ConfiguredWheelID);
    frontRimObj = catalogues.rims.FittedOr(car.RimFrontID, stock);
    rearRimObj = catalogues.rims.FittedOr(car.RimRearID, stock);
}

void VehicleData::LoadStoredWheelColor() {
    const Vehicle& car = GetVehicle();
    rimFrontColorA = StoredColor(car.RimFrontColorA, vehicleObject->stockRimColorA);
    rimFrontColorB = StoredColor(car.RimFrontColorB, vehicleObject->stockRimColorB);
    rimRearColorA = StoredColor(car.RimRearColorA, vehicleObject->stockRimColorA);
    rimRearColorB = StoredColor(car.RimRearColorB, vehicleObject->stockRimColorB);
}

// Takes the colours of the rims themselves, where LoadStoredWheelColor falls back to the model's.
// Both rim pointers must be set. The record stays as it is until SaveWheelColors.
void VehicleData::LoadStockWheelColor() {
    rimFrontColorA = frontRimObj->stockColorA;
    rimFrontColorB = frontRimObj->stockColorB;
    rimRearColorA = rearRimObj->stockColorA;
    rimRearColorB = rearRimObj->stockColorB;
}

void VehicleData::SaveWheelColors() {
    Deal deal("Painted the rims");
    // Both the colours and the car are looked up when the action runs, so they are the ones
    // current at that moment.
    deal.Touches(persistentPlayer.warehouse).Does([this] {
        Vehicle& car = GetVehicle();
        car.RimFrontColorA = RimChannels(rimFrontColorA);
        car.RimFrontColorB = RimChannels(rimFrontColorB);
        car.RimRearColorA = RimChannels(rimRearColorA);
        car.RimRearColorB = RimChannels(rimRearColorB);
    });
    persistentPlayer.ledger.Run(std::move(deal));
}

void VehicleData::LoadNeonsData() {
    const Vehicle& car = GetVehicle();
    // x, y and z place the front, rear and middle lights along the car, and w is the width and
    // height of the middle one.
    const Vec4 offset = vehicleObject->neonOffset;
    frontNeon = ShowNeon(NeonFront, catalogues.neons.FindItem(car.FrontNeonID), offset.x);
    rearNeon = ShowNeon(NeonRear, catalogues.neons.FindItem(car.RearNeonID), offset.y);
    midNeon = ShowNeon(NeonMid, catalogues.neons.FindItem(car.MidNeonID), offset.z);
    // Both tests are needed, because ShowNeon returns the neon even for a light without an object.
    if (!midNeon || !NeonMid.object) return;
    NeonMid.main->size = {offset.w, offset.w, 3};
    // Half the depth of 3 set above; the reflection does the same with 1 and 0.5.
    NeonMid.main->pivot = {0, 0, 1.5f};
    NeonMid.reflect->size = {offset.w, offset.w, 1};
    NeonMid.reflect->pivot = {0, 0, 0.5f};
}

}  // namespace holeshot
