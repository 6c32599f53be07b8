/*
 * Pairs the ids in a saved car with pointers to catalogue entries, so that code can loop over the
 * places for parts instead of naming each one. A table row holds a slot and pointers to members:
 * one tells which int of a Vehicle has the id, another which pointer of BodyParts or
 * PerformanceParts stands for the part. The rows refer to no particular car; the caller applies
 * them to one, as in car.*id. RepairPartIds in vehicle_inventory.cpp walks all three tables in
 * this way.
 */
#pragma once

#include "stores/cars/vehicle_object.h"

// The places where a part can be fitted, and the tables that tie each to its field in a car's record.

namespace holeshot {

/// What a body wears. Null is none.
struct BodyParts {
    // The eleven kit pointers each have a row in kKitFittings.
    const KitObject* kitFrontBumper = nullptr;
    const KitObject* kitRearBumper = nullptr;
    const KitObject* kitSideSkirt = nullptr;
    const KitObject* kitFrontFender = nullptr;
    const KitObject* kitRearFender = nullptr;
    const KitObject* kitHood = nullptr;
    const KitObject* kitRoof = nullptr;
    const KitObject* kitTrunk = nullptr;
    const KitObject* kitMirror = nullptr;
    const KitObject* kitFrontLight = nullptr;
    const KitObject* kitRearLight = nullptr;
    // No table has a row for this or the next five pointers, nor for the paint and the livery, so
    // code that loops over the tables must handle these by name.
    const SpoilerObject* spoilerObject = nullptr;
    const ExhaustTipObject* exhaustTipObject = nullptr;
    const WindowTintObject* windowTintObject = nullptr;
    const AccessoryObject* acFrontBumper = nullptr;
    const AccessoryObject* acRearBumper = nullptr;
    const AccessoryObject* acRoof = nullptr;
    const AccessoryObject* acFrontTint = nullptr;
    const AccessoryObject* acRearTint = nullptr;
    const AccessoryObject* acFrontBulb = nullptr;
    const AccessoryObject* acRearBulb = nullptr;
    const PaintObject* paintObject = nullptr;
    const LiveryObject* liveryObject = nullptr;
};

/// A rim, its two colours and a tire for each axle.
struct WheelParts {
    const RimObject* frontRimObj = nullptr;
    const RimObject* rearRimObj = nullptr;
    const TireDesignObject* frontTireDesignObject = nullptr;
    const TireDesignObject* rearTireDesignObject = nullptr;
    // A Vehicle keeps the same four colours as lists of red, green and blue floats, which
    // RimChannels makes.
    Color rimFrontColorA, rimFrontColorB, rimRearColorA, rimRearColorB;
};

/// What makes a car quick, and its interior. Null is none.
struct PerformanceParts {
    // The engine and the two induction parts come from catalogues of their own, so kBoltOnFittings
    // has no row for them.
    const EngineObject* engineObject = nullptr;
    const InductionObject* inductionObject = nullptr;
    const InductionObject* inductionObjectSecondary = nullptr;
    // From here down each pointer has a row in kBoltOnFittings. A new one needs a row too, or
    // loops over the table, such as the repair of ids, pass it by.
    const BoltOnObject* intakeObject = nullptr;
    const BoltOnObject* brakeDiskObject = nullptr;
    const BoltOnObject* brakeCaliperObject = nullptr;
    const BoltOnObject* nitrousObject = nullptr;
    const BoltOnObject* pistonObject = nullptr;
    const BoltOnObject* headersObject = nullptr;
    const BoltOnObject* clutchObject = nullptr;
    const BoltOnObject* intercoolerObject = nullptr;
    const BoltOnObject* ecuObject = nullptr;
    const BoltOnObject* springObject = nullptr;
    const BoltOnObject* drivetrainObject = nullptr;
    const BoltOnObject* exhaustObject = nullptr;
    const BoltOnObject* weightObject = nullptr;
    // Tied to TiresID. The look of a tire is separate and lies in WheelParts.
    const BoltOnObject* compoundObject = nullptr;
    const BoltOnObject* seatObject = nullptr;
    const BoltOnObject* rollcageObject = nullptr;
    const BoltOnObject* steeringWheelObject = nullptr;
};

// The id counts into the kitDatabase of the car's own model, so the same number can mean another
// kit on another model.
struct KitFitting {
    KitSlot slot;
    /// Also the name of its layer of the body texture.
    const char* name;
    // For the Hood row, car.*id is car.HoodID.
    int Vehicle::*id;
    // Where the model names its own kit for this slot, which a car's id of 0 stands for: HoodID 0
    // leads to stockHoodID.
    int VehicleObject::*stockId;
    const KitObject* BodyParts::*part;
};

/// In the order in which they are dressed.
inline constexpr KitFitting kKitFittings[] = {
    {KitSlot::FrontBumper, "FrontBumper", &Vehicle::FrontBumperID, &VehicleObject::stockFrontBumperID,
     &BodyParts::kitFrontBumper},
    {KitSlot::RearBumper, "RearBumper", &Vehicle::RearBumperID, &VehicleObject::stockRearBumperID,
     &BodyParts::kitRearBumper},
    {KitSlot::SideSkirt, "SideSkirt", &Vehicle::SideSkirtID, &VehicleObject::stockSideSkirtID,
     &BodyParts::kitSideSkirt},
    {KitSlot::FrontFender, "FrontFender", &Vehicle::FrontFenderID, &VehicleObject::stockFrontFenderID,
     &BodyParts::kitFrontFender},
    {KitSlot::RearFender, "RearFender", &Vehicle::RearFenderID, &VehicleObject::stockRearFenderID,
     &BodyParts::kitRearFender},
    {KitSlot::Hood, "Hood", &Vehicle::HoodID, &VehicleObject::stockHoodID, &BodyParts::kitHood},
    {KitSlot::Roof, "Roof", &Vehicle::RoofID, &VehicleObject::stockRoofID, &BodyParts::kitRoof},
    {KitSlot::Trunk, "Trunk", &Vehicle::TrunkID, &VehicleObject::stockTrunkID, &BodyParts::kitTrunk},
    {KitSlot::Mirror, "Mirror", &Vehicle::MirrorID, &VehicleObject::stockMirrorID, &BodyParts::kitMirror},
    {KitSlot::FrontLight, "FrontLight", &Vehicle::FrontLightID, &VehicleObject::stockFrontLightID,
     &BodyParts::kitFrontLight},
    {KitSlot::RearLight, "RearLight", &Vehicle::RearLightID, &VehicleObject::stockRearLightID,
     &BodyParts::kitRearLight},
};

// A row has no stock id, although VehicleObject holds one for the seat, the steering wheel and the
// roll cage, so a loop over the table has to get those elsewhere.
struct BoltOnFitting {
    BoltOnSlot slot;
    int Vehicle::*id;
    const BoltOnObject* PerformanceParts::*part;
};

// Slot and field names differ in places: Suspension goes with SpringID, and Tires with
// compoundObject. The rows share the same member pointer types, so the compiler accepts a row that
// pairs the wrong fields.
inline constexpr BoltOnFitting kBoltOnFittings[] = {
    {BoltOnSlot::Intake, &Vehicle::IntakeID, &PerformanceParts::intakeObject},
    {BoltOnSlot::BrakeDisk, &Vehicle::BrakeDiskID, &PerformanceParts::brakeDiskObject},
    {BoltOnSlot::Caliper, &Vehicle::BrakeCaliperID, &PerformanceParts::brakeCaliperObject},
    {BoltOnSlot::Nitrous, &Vehicle::NitrousID, &PerformanceParts::nitrousObject},
    {BoltOnSlot::Piston, &Vehicle::PistonID, &PerformanceParts::pistonObject},
    {BoltOnSlot::Headers, &Vehicle::HeadersID, &PerformanceParts::headersObject},
    {BoltOnSlot::Clutch, &Vehicle::ClutchID, &PerformanceParts::clutchObject},
    {BoltOnSlot::Intercooler, &Vehicle::IntercoolerID, &PerformanceParts::intercoolerObject},
    {BoltOnSlot::Ecu, &Vehicle::EcuID, &PerformanceParts::ecuObject},
    {BoltOnSlot::Suspension, &Vehicle::SpringID, &PerformanceParts::springObject},
    {BoltOnSlot::Drivetrain, &Vehicle::DrivetrainID, &PerformanceParts::drivetrainObject},
    {BoltOnSlot::Exhaust, &Vehicle::ExhaustID, &PerformanceParts::exhaustObject},
    {BoltOnSlot::Weight, &Vehicle::WeightKitID, &PerformanceParts::weightObject},
    {BoltOnSlot::Tires, &Vehicle::TiresID, &PerformanceParts::compoundObject},
    {BoltOnSlot::Seats, &Vehicle::SeatID, &PerformanceParts::seatObject},
    {BoltOnSlot::Rollcage, &Vehicle::RollcageID, &PerformanceParts::rollcageObject},
    {BoltOnSlot::Steering, &Vehicle::SteeringWheelID, &PerformanceParts::steeringWheelObject},
};

// The ids count into the shared accessories catalogue, whichever of the slots they belong to.
struct LightFitting {
    AccessorySlot slot;
    int Vehicle::*id;
    const AccessoryObject* BodyParts::*part;
};

// Covers only the tints and bulbs; the accessories for the bumpers and the roof have no row.
inline constexpr LightFitting kLightFittings[] = {
    {AccessorySlot::FrontTint, &Vehicle::LightFrontTintID, &BodyParts::acFrontTint},
    {AccessorySlot::RearTint, &Vehicle::LightRearTintID, &BodyParts::acRearTint},
    {AccessorySlot::FrontBulb, &Vehicle::LightFrontBulbID, &BodyParts::acFrontBulb},
    {AccessorySlot::RearBulb, &Vehicle::LightRearBulbID, &BodyParts::acRearBulb},
};

}  // namespace holeshot
