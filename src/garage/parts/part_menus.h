#pragma once

#include "garage/parts/part_bin.h"
#include "vehicle/vehicle_data.h"

namespace holeshot {

// clang-format off
enum class CustomizationMenuType {
    FrontBumper, RearBumper, SideSkirt, FrontFender, RearFender, Hood, Trunk, Roof, Mirror, Spoiler, FrontLight,
    RearLight, WindowTint, FrontTint, RearTint, FrontBulb, RearBulb, Exhaust, RimFront, RimRear, TireDesignFront,
    TireDesignRear, Wraps, Paint
};

enum class PerformanceMenuType {
    Engine, Induction, Transmission, Intake, BrakeCaliper, BrakeDisk, Nitrous, Piston, Headers, Clutch, Intercooler,
    Ecu, Suspension, Drivetrain, Exhaust, Weight, TireCompound
};

/// The families of parts; each has a store of its own.
enum class ItemType {
    Kit, WindowTint, Accessory, ExhaustTip, Spoiler, RimFront, RimRear, Rims, TireDesigns, Wrap, Paint,
    Engine, Induction, BoltOn
};
// clang-format on

/// A place on the car that the part screens offer parts for.
struct PartMenu {
    /// For the kits of `model`, where that matters.
    PartBin Bin(Stores& stores, const VehicleObject& model) const;

    const char* name;
    ItemType itemType;
    /// Null where nothing can be fitted.
    int Vehicle::*fitted = nullptr;
    /// Whether a part of the family belongs in this place.
    std::function<bool(const PartInfo&)> lists = [](const PartInfo&) { return true; };
    /// Puts a part, or none, on the car in the scene. The record stays as it is.
    std::function<void(VehicleData&, const PartInfo*)> preview{};
    /// The folder of the family's pictures, read ahead when the menu opens.
    const char* pictures = nullptr;
    /// A body kit's place only.
    int VehicleObject::*stockKit = nullptr;
};

const PartMenu& MenuOf(CustomizationMenuType type);
const PartMenu& MenuOf(PerformanceMenuType type);

/// "FrontBumper" becomes "Front Bumper".
std::string GetDisplayName(std::string_view memberName);

}  // namespace holeshot
