/*
 * Shows, sells and fits performance parts on top of the shared screen. Selecting a button leads to
 * Preview, which turns the part's figures into two lines of text through the LinesOf overloads and
 * puts the part on the car in the scene. The shop's Commit only adds the part to its store. The
 * equip screen's Commit writes the record and swaps the old part for the new in the store, then
 * sets the car up from that record, so the deal has to come before InitPerformance.
 */
#include "garage/parts/performance_screens.h"

#include "engine/base/log.h"
#include "vehicle/vehicle_stat_math.h"

namespace holeshot {
namespace {

using StatLines = std::pair<std::string, std::string>;

StatLines LinesOf(const EngineObject& engine) {
    return {fmt::format("POWER: {}", engine.enginePower), fmt::format("RPM: {}", engine.maxRPM)};
}

StatLines LinesOf(const InductionObject& induction) {
    // In the order of the enum's values, because the type is the index. "SingleTurbo" is shown as
    // "Single Turbo".
    constexpr const char* kTypes[] = {"SingleTurbo", "TwinTurbo", "Supercharger", "Electric"};
    return {GetDisplayName(kTypes[static_cast<int>(induction.inductionType)]),
            fmt::format("POWER: {}PSI", induction.inductionBoost)};
}

StatLines LinesOf(const BoltOnObject& part) {
    struct Row {
        BoltOnSlot slot;
        /// {0} is the part's power, and {1} its other stat.
        const char* first;
        const char* second;
    };
    constexpr const char* kPower = "POWER: +{0}HP";
    // An Ecu with a power of 20 and an other stat of 300 reads "POWER: +20HP" with "RPM: +300"
    // below it. A Weight part with an other stat of 5 reads "WEIGHT: -5%".
    constexpr Row kRows[] = {
        {BoltOnSlot::Intake, "Intake", kPower},
        {BoltOnSlot::BrakeDisk, "Brake Disk", ""},
        {BoltOnSlot::Caliper, "Caliper", ""},
        {BoltOnSlot::Nitrous, "Nitrous", kPower},
        {BoltOnSlot::Piston, "Piston", kPower},
        {BoltOnSlot::Headers, "Headers", kPower},
        {BoltOnSlot::Clutch, "Clutch", "SHIFT SPEED: {1}"},
        {BoltOnSlot::Intercooler, "Intercooler", kPower},
        {BoltOnSlot::Ecu, "Ecu", "POWER: +{0}HP \nRPM: +{1}"},
        {BoltOnSlot::Suspension, "Suspension", "GRIP: +{1}"},
        {BoltOnSlot::Drivetrain, "Drivetrain", ""},
        {BoltOnSlot::Exhaust, "Exhaust", kPower},
        {BoltOnSlot::Weight, "WEIGHT: -{1}%", ""},
        {BoltOnSlot::Tires, "Tires", "GRIP: {0}"},
    };
    // The format is picked from the table at run time, so fmt cannot check it while compiling. A
    // line without a placeholder comes out unchanged.
    const auto fill = [&](const char* line) { return fmt::format(fmt::runtime(line), part.power, part.altStat); };
    const Row* row = std::ranges::find(kRows, part.boltOnSlot, &Row::slot);
    // A slot without a row gives two empty lines.
    return row == std::end(kRows) ? StatLines() : StatLines(fill(row->first), fill(row->second));
}

// The casts are unchecked, so the type must be the family that the part came from. Whatever is
// neither an engine nor an induction is read as a bolt-on.
StatLines LinesOf(ItemType type, const PartInfo& part) {
    if (type == ItemType::Engine) return LinesOf(static_cast<const EngineObject&>(part));
    if (type == ItemType::Induction) return LinesOf(static_cast<const InductionObject&>(part));
    return LinesOf(static_cast<const BoltOnObject&>(part));
}

}  // namespace

void PerformanceScreen::Preview(const PartButton& button) {
    Log("Price {}", button.priceCash);
    Log("Equipping menu {}", Menu().name);
    // Entry 0 stands for the model's own part, and its figures are not that part's.
    const PartInfo* part = button.isStock ? nullptr : button.part;
    const auto [first, second] = part ? LinesOf(Menu().itemType, *part) : StatLines();
    txt_partStatA->SetText(first);
    txt_partStatB->SetText(second);
    Menu().preview(*vehicleData, part);
    vehicleData->UpdateVisualPerformance();
    // Bakes only when the intercooler changed.
    vehicleData->vehicleRenderer->Refresh();
}

void VehiclePerformanceHandlerShop::Commit(const PartButton& button) {
    const int id = button.Id;
    // The part goes to the store and not onto the car, so Init ends the preview without waiting
    // for the deal to be written. If the player cannot pay, the preview stays.
    if (TryBuy(button, Deal("Bought " + button.itemName).Does([this, id] { Bin().Add(id, 1); }))) vehicleData->Init();
}

void VehiclePerformanceHandlerEquip::GetTier() {
    vehicleRanking->SetText(vehicleData->rating);
    vehicleTier->SetText(TierLetter(vehicleData->rating));
}

Task<> VehiclePerformanceHandlerEquip::Load() {
    // Loaded one after another. IsReady stays false until the last is in, which keeps the tabs
    // disabled.
    co_await persistentPlayer.engineInventory.Load();
    co_await persistentPlayer.inductionInventory.Load();
    co_await persistentPlayer.boltOnInventory.Load();
    ShowStats();
}

void VehiclePerformanceHandlerEquip::AddButtons() {
    Log("Generating buttons for {}", Menu().name);
    if (!Menu().fitted) return;
    // Added before the spares, so the stable sort keeps it ahead of one at the same price. Its
    // amount of 1 does not make it sellable, as CanSell rules out stock.
    PartButton& stock = AddPartButton(0);
    stock.isStock = true;
    stock.itemName = "Stock";
    stock.ownedAmount = 1;
    stock.icon = stockIcon;
    ForEachSpare([this](int id, int amount) { AddPartButton(id).ownedAmount = amount; });
    SortButtons(SortType::PriceHi);
}

void VehiclePerformanceHandlerEquip::Preview(const PartButton& button) {
    // Runs before the part goes on, so the labels keep the figures from before this preview,
    // whereas the sliders read the car again in each frame.
    ShowStats();
    ShowSellPrice(ShareOf(button.priceCash, kSpareSaleShare));
    PerformanceScreen::Preview(button);
    using enum PerformanceMenuType;
    // Other menus stop here, with the car's figures left as they were.
    if (menuType != BrakeCaliper && menuType != BrakeDisk && menuType != Intercooler) return;
    // Not InitPerformance, which would take the parts from the record again.
    vehicleData->CalculatePerformance();
    vehicleData->SendDataToEnginePhys();
}

void VehiclePerformanceHandlerEquip::Commit(const PartButton& button) {
    const int id = button.Id;
    RunOnCar(Deal("Fitted " + button.itemName).Does([this, id] {
        // The exchange writes the new id into the record and hands the old one to the store. Going
        // from 4 to 9, the record holds 9, one 4 goes in and one 9 comes out.
        SwapInBin(std::exchange(Record().*Menu().fitted, id), id);
    }));
    vehicleData->InitPerformance();
    vehicleData->UpdateVisualPerformance();
    // An intercooler is a layer of the body, and shows only after a bake.
    vehicleData->vehicleRenderer->Refresh();
    // Destroys the button that was passed in, so it must not be used after this.
    Relist();
    ShowStats();
}

int VehiclePerformanceHandlerEquip::SalePrice(const PartButton& button) const {
    const ItemType type = Menu().itemType;
    Log("Selling {}", type == ItemType::BoltOn ? "Bolt-On" : Menu().name);
    // The same share that Preview shows, so the price on screen is the one paid: at 30 percent, a
    // part of 2000 brings 600.
    return ShareOf(button.priceCash, kSpareSaleShare);
}

void VehiclePerformanceHandlerEquip::OnFrame() {
    const auto show = [](int value, Slider& current, Slider& next) {
        current.SetValue(static_cast<float>(value));
        next.SetValue(static_cast<float>(value));
    };
    show(vehicleData->boostedPower, *slider_powerCurrent, *slider_powerNew);
    show(vehicleData->grip, *slider_gripCurrent, *slider_gripNew);
    show(vehicleData->shiftSpeed, *slider_shiftCurrent, *slider_shiftNew);
    show(vehicleData->weight, *slider_weightCurrent, *slider_weightNew);
    // Comes last, so a part that the poll previews in this frame reaches the sliders in the next.
    PartScreen::OnFrame();
}

void VehiclePerformanceHandlerEquip::ShowStats() {
    CheckRarity();
    GetTier();
    txt_power->SetText(vehicleData->boostedPower);
    txt_grip->SetText(vehicleData->grip);
    txt_shift->SetText(vehicleData->shiftSpeed);
    txt_weight->SetText(vehicleData->weight);
}

}  // namespace holeshot
