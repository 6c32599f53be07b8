/*
 * Describes the part menus as data: which record field a menu stands for, what it previews on the
 * car, which parts it lists and which store they come from. Screens look a menu up by its enum
 * value with MenuOf and then work through its member pointers and functions. The tables are built
 * on the first call and stay for the whole run, so the references handed out remain valid.
 */
#include "garage/parts/part_menus.h"

#include <cctype>

#include "core/persistent_player.h"

namespace holeshot {
namespace {

// `shown` belongs to VehicleData or a base of it and fixes Definition, so the cast in the preview
// is right only for parts of this menu's own family. A null part stays null through the cast and
// clears what the car shows.
template <class Definition, class Parts>
PartMenu Menu(const char* name, ItemType type, int Vehicle::*fitted, const Definition* Parts::*shown,
              const char* pictures = nullptr) {
    return {.name = name,
            .itemType = type,
            .fitted = fitted,
            .preview = [shown](VehicleData& car,
                               const PartInfo* part) { car.*shown = static_cast<const Definition*>(part); },
            .pictures = pictures};
}

/// For the families whose parts each belong in one slot.
template <class Definition, class Slot>
PartMenu SlotMenu(const char* name, ItemType type, Slot Definition::*slotOf, Slot slot, const auto& fittings) {
    // The row is read without a test for the end, so every slot passed in needs a row in its
    // fittings table.
    const auto& fitting = *std::ranges::find_if(fittings, [slot](const auto& row) { return row.slot == slot; });
    PartMenu menu = Menu(name, type, fitting.id, fitting.part);
    // Slots of one family share a store, so the list is filtered: the Hood menu takes only kit
    // parts whose kitSlot is Hood. The lambda copies its captures, as it outlives this call.
    menu.lists = [=](const PartInfo& part) { return static_cast<const Definition&>(part).*slotOf == slot; };
    return menu;
}

PartMenu KitMenu(KitSlot slot) {
    const KitFitting& fitting = *std::ranges::find(kKitFittings, slot, &KitFitting::slot);
    PartMenu menu = SlotMenu(fitting.name, ItemType::Kit, &KitObject::kitSlot, slot, kKitFittings);
    // The model's field for its own part in this slot, which the equip screen previews for Stock.
    menu.stockKit = fitting.stockId;
    return menu;
}

PartMenu LightMenu(const char* name, AccessorySlot slot) {
    return SlotMenu(name, ItemType::Accessory, &AccessoryObject::accessorySlot, slot, kLightFittings);
}

PartMenu BoltOnMenu(const char* name, BoltOnSlot slot) {
    return SlotMenu(name, ItemType::BoltOn, &BoltOnObject::boltOnSlot, slot, kBoltOnFittings);
}

}  // namespace

PartBin PartMenu::Bin(Stores& stores, const VehicleObject& model) const {
    switch (itemType) {
        // Kits are kept per model, so `model` must be that of the car being fitted; the other
        // families ignore it.
        case ItemType::Kit: return *model.kitInventory;
        case ItemType::WindowTint: return stores.windowTintInventory;
        case ItemType::Accessory: return stores.accessoryInventory;
        case ItemType::ExhaustTip: return stores.exhaustTipInventory;
        case ItemType::Spoiler: return stores.spoilerInventory;
        case ItemType::RimFront:
        case ItemType::RimRear:
        case ItemType::Rims: return stores.rimInventory;
        case ItemType::TireDesigns: return stores.tireDesignInventory;
        case ItemType::Wrap: return stores.liveryInventory;
        case ItemType::Paint: return stores.paintInventory;
        case ItemType::Engine: return stores.engineInventory;
        case ItemType::Induction: return stores.inductionInventory;
        case ItemType::BoltOn: break;
    }
    return stores.boltOnInventory;
}

const PartMenu& MenuOf(CustomizationMenuType type) {
    // The enum value is the index, with no range test, so the rows must keep the order of the
    // enum. Spoiler is row 9; a row added at the top would open Mirror in its place.
    static const PartMenu kMenus[] = {
        KitMenu(KitSlot::FrontBumper),
        KitMenu(KitSlot::RearBumper),
        KitMenu(KitSlot::SideSkirt),
        KitMenu(KitSlot::FrontFender),
        KitMenu(KitSlot::RearFender),
        KitMenu(KitSlot::Hood),
        KitMenu(KitSlot::Trunk),
        KitMenu(KitSlot::Roof),
        KitMenu(KitSlot::Mirror),
        Menu("Spoiler", ItemType::Spoiler, &Vehicle::TrunkSpoilerID, &BodyParts::spoilerObject, "parts/spoilers"),
        KitMenu(KitSlot::FrontLight),
        KitMenu(KitSlot::RearLight),
        Menu("WindowTint", ItemType::WindowTint, &Vehicle::WindowTintID, &BodyParts::windowTintObject),
        LightMenu("FrontTint", AccessorySlot::FrontTint),
        LightMenu("RearTint", AccessorySlot::RearTint),
        LightMenu("FrontBulb", AccessorySlot::FrontBulb),
        LightMenu("RearBulb", AccessorySlot::RearBulb),
        Menu("Exhaust", ItemType::ExhaustTip, &Vehicle::ExhaustTipID, &BodyParts::exhaustTipObject,
             "parts/exhaust_tips"),
        Menu("RimFront", ItemType::Rims, &Vehicle::RimFrontID, &WheelParts::frontRimObj, "parts/rims"),
        Menu("RimRear", ItemType::Rims, &Vehicle::RimRearID, &WheelParts::rearRimObj, "parts/rims"),
        Menu("TireDesignFront", ItemType::TireDesigns, &Vehicle::TireFrontDesignID, &WheelParts::frontTireDesignObject,
             "parts/tires"),
        Menu("TireDesignRear", ItemType::TireDesigns, &Vehicle::TireRearDesignID, &WheelParts::rearTireDesignObject,
             "parts/tires"),
        Menu("Wraps", ItemType::Wrap, &Vehicle::LiveryID, &BodyParts::liveryObject, "parts/wraps"),
        Menu("Paint", ItemType::Paint, &Vehicle::PaintID, &BodyParts::paintObject),
    };
    return kMenus[static_cast<int>(type)];
}

const PartMenu& MenuOf(PerformanceMenuType type) {
    // Transmission has no record field, preview or filter, yet its row holds index 2 so that
    // Intake stays at 3.
    static const PartMenu kMenus[] = {
        Menu("Engine", ItemType::Engine, &Vehicle::EngineID, &PerformanceParts::engineObject),
        Menu("Induction", ItemType::Induction, &Vehicle::InductionID, &PerformanceParts::inductionObject),
        {.name = "Transmission", .itemType = ItemType::BoltOn},
        BoltOnMenu("Intake", BoltOnSlot::Intake),
        BoltOnMenu("BrakeCaliper", BoltOnSlot::Caliper),
        BoltOnMenu("BrakeDisk", BoltOnSlot::BrakeDisk),
        BoltOnMenu("Nitrous", BoltOnSlot::Nitrous),
        BoltOnMenu("Piston", BoltOnSlot::Piston),
        BoltOnMenu("Headers", BoltOnSlot::Headers),
        BoltOnMenu("Clutch", BoltOnSlot::Clutch),
        BoltOnMenu("Intercooler", BoltOnSlot::Intercooler),
        BoltOnMenu("Ecu", BoltOnSlot::Ecu),
        BoltOnMenu("Suspension", BoltOnSlot::Suspension),
        BoltOnMenu("Drivetrain", BoltOnSlot::Drivetrain),
        BoltOnMenu("Exhaust", BoltOnSlot::Exhaust),
        BoltOnMenu("Weight", BoltOnSlot::Weight),
        BoltOnMenu("TireCompound", BoltOnSlot::Tires),
    };
    return kMenus[static_cast<int>(type)];
}

std::string GetDisplayName(std::string_view memberName) {
    std::string name;
    unsigned char previous = 0;
    for (const unsigned char letter : memberName) {
        // The exchange stands first so that `previous` advances on every letter. A space goes in
        // only where a small letter meets a capital: TireDesignFront gives Tire Design Front, and
        // ECU would stay whole.
        if (std::islower(std::exchange(previous, letter)) && std::isupper(letter)) name += ' ';
        name += static_cast<char>(letter);
    }
    return name;
}

}  // namespace holeshot
