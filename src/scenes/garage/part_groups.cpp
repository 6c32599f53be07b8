/*
 * Holds the one table that shelves every part category under a group, with its caption and its
 * place in the order. The part screens walk it to make a tab for each group and a tile for each
 * category, and the enum that a category holds decides whether the performance or the cosmetic
 * handler gets it.
 */
#include "scenes/garage/part_groups.h"

namespace holeshot {

// Built on the first call and kept, so references into it stay valid. The groups must stand in the
// order of PartGroupIndex: kBodyKitGroup is 2 and has to find "Body kit". Captions of categories
// must differ across all groups, because a crossing between departments looks them up by caption;
// hence "Exhaust" and "Exhaust tip".
const std::vector<PartGroup>& PartGroups() {
    using P = PerformanceMenuType;
    using C = CustomizationMenuType;
    // clang-format off
    static const std::vector<PartGroup> kGroups = {
        {"Power", {{"Intake", P::Intake}, {"Exhaust", P::Exhaust}, {"Headers", P::Headers}, {"Pistons", P::Piston},
                   {"ECU", P::Ecu}, {"Intercooler", P::Intercooler}, {"Nitrous", P::Nitrous},
                   {"Induction", P::Induction}, {"Engine", P::Engine}}},
        {"Chassis", {{"Tire compound", P::TireCompound}, {"Suspension", P::Suspension}, {"Clutch", P::Clutch},
                     {"Drivetrain", P::Drivetrain}, {"Brake disks", P::BrakeDisk}, {"Calipers", P::BrakeCaliper},
                     {"Weight", P::Weight}}},
        {"Body kit", {{"Front bumper", C::FrontBumper}, {"Rear bumper", C::RearBumper}, {"Side skirts", C::SideSkirt},
                      {"Front fenders", C::FrontFender}, {"Rear fenders", C::RearFender}, {"Hood", C::Hood},
                      {"Trunk", C::Trunk}, {"Roof", C::Roof}}},
        {"Accessories", {{"Spoiler", C::Spoiler}, {"Mirrors", C::Mirror}, {"Exhaust tip", C::Exhaust}}},
        {"Lights & tints", {{"Headlights", C::FrontLight}, {"Taillights", C::RearLight}, {"Window tint", C::WindowTint},
                            {"Front tint", C::FrontTint}, {"Rear tint", C::RearTint}, {"Front bulbs", C::FrontBulb},
                            {"Rear bulbs", C::RearBulb}}},
        {"Wheels & paint", {{"Front rims", C::RimFront}, {"Rear rims", C::RimRear}, {"Front tires", C::TireDesignFront},
                            {"Rear tires", C::TireDesignRear}, {"Wraps", C::Wraps}, {"Paints", C::Paint}}},
    };
    // clang-format on
    return kGroups;
}

}  // namespace holeshot
