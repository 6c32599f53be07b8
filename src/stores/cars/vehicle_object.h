#pragma once

#include "stores/cars/vehicle.h"
#include "stores/items/cosmetic_parts.h"
#include "stores/items/performance_parts.h"

namespace holeshot {

class KitInventory;

enum class VehicleRegion { None, USA, Germany, Japan, Italy, UK, France, Sweden };
enum class VehicleType { None, Hatchback, Saloon, Estate, Pickup, Van, Roadster, Coupe, Muscle, Supercar };

/// A car model.
struct VehicleObject {
    /// Copies the stock engine's figures into the stock fields.
    void SetEngineStats();
    /// A record with the model's own parts and tune, and no gears.
    Vehicle CreateVehicle() const;
    int64_t Value() const { return PriceInCash(priceCash, priceGold); }

    TexturePtr icon;
    TexturePtr diffuse, normal, mask, emission;
    TexturePtr wheelWellDiffuse, cage;
    /// The engine's sound event.
    std::string emitterTemplate;
    KitDatabase kitDatabase;
    /// The player's spare kits for this model.
    KitInventory* kitInventory = nullptr;

    VehicleRegion vehicleRegion = VehicleRegion::None;
    VehicleType vehicleType = VehicleType::None;
    Rarity rarity = Rarity::Common;
    bool canBuy = false;
    bool canSell = false;
    bool storeListed = true;
    int priceCash = 0;
    int priceGold = 0;
    bool rewardedVehicle = false;
    int brandId = 0;

    bool skirtOverlapFender = false;
    int spoilerTypeIndex = 0;
    float frontWheelSize = 1;
    float rearWheelSize = 1;
    std::vector<const PaintObject*> stockPaints;
    std::vector<const LiveryObject*> stockLiveries;
    std::vector<const RimObject*> stockRims;
    Color stockRimColorA, stockRimColorB;

    // In world units: the body's centre as (z, y), and the two wheels' z.
    Vec2 baseOffset{0}, wheelSpacingFrontRear{0};
    // In pixels from the body's centre.
    Vec2 seatOffset{0}, engineOffset{0}, liveryOffset{0}, spoilerOffset{0}, roofItemOffset{0};
    Vec2 frontMiscOffset{0}, rearMiscOffset{0}, exhaustTipOffset{0}, intercoolerOffset{0};
    Vec2 AoShadowSetting{0};
    /// Where the front, rear and middle neon lie along the car, and the middle one's length.
    Vec4 neonOffset{0};
    int conversions = 0;

    int stockFrontBumperID = 0, stockRearBumperID = 0, stockSideSkirtID = 0;
    int stockFrontFenderID = 0, stockRearFenderID = 0, stockHoodID = 0, stockRoofID = 0;
    int stockMirrorID = 0, stockTrunkID = 0, stockFrontLightID = 0, stockRearLightID = 0;
    int stockWindowTintID = 0;
    Color stockTintColor{0.5f, 0.5f, 0.5f, 1};
    Color stockBulbFrontColor, stockBulbRearColor;
    int stockSpoilerID = 0, stockExhaustTipID = 0;
    int stockSeatID = 0, stockSteeringWheelID = 0, stockRollcageID = 0;

    const EngineObject* stockEngineObject = nullptr;
    AnimationCurve stockHpCurve;
    const BoltOnObject* stockCaliper = nullptr;
    const BoltOnObject* stockDisk = nullptr;
    const BoltOnObject* stockIntercooler = nullptr;
    const TireDesignObject* stockTireDesign = nullptr;
    EngineLayout stockEngineLayout = EngineLayout::None;
    float stockDisplacement = 2.6f;
    int stockCylinders = 6;
    int stockEnginePower = 220;
    int stockEngineWeight = 100;
    int stockIdleRPM = 500;
    int stockMaxRPM = 8000;
    int stage = 3;
    AnimationCurve stockBoostCurve;
    /// In percent.
    int stockBoostMultiplier = 0;
    /// The physics takes the weight times one plus this.
    float BALANCE_WeightMultiplier = 0;

    float stockTirePressure = 0, stockFrontSuspensionHeight = 0, stockRearSuspensionHeight = 0;
    float stockSuspensionStiffness = 0, stockNosPressure = 0, stockBalance = 0, stockDistribution = 0;
    std::vector<float> stockGearRatios{3.42f, 2.08f, 1.36f, 1.0f, 0.74f, 0.5f};
    float stockFinalDrive = 5;
    /// In milliseconds.
    int stockShiftSpeed = 400;
    int stockVehicleWeight = 1500;
    int stockVehicleGrip = 200;

    /// Holds the model's id and name.
    Vehicle data;
};

struct VehicleDatabase : Database<VehicleObject> {
    void UpdateID();
};

}  // namespace holeshot
