#include "garage/parts/cosmetic_screens.h"

#include "engine/base/log.h"
#include "engine/engine.h"

namespace holeshot {
namespace {

using MenuType = CustomizationMenuType;

// In percent of the list price.
constexpr int kSpareValueShare = 60, kShopSaleShare = 50;

/// For the names of the Stock and Delete buttons.
const char* FamilyName(ItemType type) {
    constexpr const char* kNames[] = {"KIT", "WINDOW TINT", "ACCESSORY", "EXHAUST", "SPOILER", "RIM",
                                      "RIM", "RIM",         "TIRE",      "WRAP",    "PAINT"};
    return kNames[static_cast<int>(type)];
}

void LogWheelPurchase(MenuType type) {
    if (type == MenuType::RimFront) Log("Equipping front rim");
    if (type == MenuType::RimRear) Log("Equipping rear rim");
    if (type == MenuType::TireDesignFront) Log("Equipping front tire");
    if (type == MenuType::TireDesignRear) Log("Equipping rear tire");
}

}  // namespace

Task<> CosmeticScreen::Prefetch() {
    // One folder after another, a few pictures a frame: the garage's worth read at once would hold up a frame.
    for (int type = 0; type <= static_cast<int>(MenuType::Paint); ++type) {
        if (const char* pictures = MenuOf(static_cast<MenuType>(type)).pictures) {
            co_await GetEngine().pictures.Prefetch(pictures);
        }
    }
}

Task<> CosmeticScreen::Load() {
    // So that neither the icons nor the previews read a picture while the player flicks through them.
    Prefetch();
    vehicleData->Init();
    // The hub's own load and save leave these two out.
    co_await Model().kitInventory->Load();
    co_await persistentPlayer.paintInventory.Load();
    cachedCustomLiveryID = Record().CustomLiveryID;
}

void CosmeticScreen::ShowOnCar(const PartInfo* part, int id) {
    Menu().preview(*vehicleData, part);
    txt_partStatA->SetText(GetDisplayName(Menu().name));

    // The car reads its custom livery from the record, so the record gives it up for just this redraw.
    int& customLivery = Record().CustomLiveryID;
    const int saved = customLivery;
    if (menuType == MenuType::Wraps) customLivery = id > 0 ? 0 : cachedCustomLiveryID;
    vehicleData->LoadStoredWheelColor();
    vehicleData->UpdateWheelRendererData();
    vehicleData->UpdateRenderTextures();
    vehicleData->SetTuneData();
    customLivery = saved;
}

void CosmeticScreen::ExcludeLiveries() {
    Vehicle& car = Record();
    if (car.CustomLiveryID > 0) cachedCustomLiveryID = car.CustomLiveryID;
    // A custom livery put on over a wrap stays until the next wrap is fitted.
    if (menuType != MenuType::Wraps) return;
    car.CustomLiveryID = car.LiveryID > 0 ? 0 : std::max(cachedCustomLiveryID, 0);
}

void VehicleCustomizeHandlerShop::Preview(const PartButton& button) {
    Log("Equipping menu {}", Menu().name);
    Log("{}", button.itemName);
    ShowSellPrice(ShareOf(button.priceCash, kShopSaleShare));
    ShowOnCar(button.part, button.Id);
}

void VehicleCustomizeHandlerShop::Commit(const PartButton& button) {
    const int id = button.Id;
    const bool bought = TryBuy(button, Deal("Bought " + button.itemName).Does([this, id] {
        LogWheelPurchase(menuType);
        const int old = std::exchange(Record().*Menu().fitted, id);
        // The car keeps its own part for nothing, so a bought copy of it, or a second copy, is a spare.
        if (id == ModelsOwnPart() || old == id) Bin().Add(id, 1);
        if (old != id && old > 0 && !IsFreeOnCar(old)) Bin().Add(old, 1);
        ExcludeLiveries();
    }));
    if (bought) vehicleData->Init();
}

bool VehicleCustomizeHandlerShop::CanSell(const PartButton& button) const {
    return Menu().itemType <= ItemType::Spoiler && Bin().AmountOf(button.Id) > 0;
}

int VehicleCustomizeHandlerShop::SalePrice(const PartButton& button) const {
    return ShareOf(button.priceCash, kShopSaleShare);
}

void VehicleCustomizeHandlerEquip::AddButtons() {
    if (!Offers(menuType)) return;
    const ItemType type = Menu().itemType;
    if (type == ItemType::Kit || type == ItemType::Spoiler) AddFixedButton("Delete", "DELETE", -1, deleteIcon);
    PartButton& stock = AddFixedButton("Stock", "STOCK", ModelsOwnPart().value_or(0), stockIcon);
    if (type == ItemType::Paint) stock.part = &Bin().Part(stock.Id);

    ForEachSpare([&](int id, int amount) {
        PartButton& button = AddPartButton(id);
        button.priceCash = ShareOf(button.priceCash, kSpareValueShare);
        button.ownedAmount = amount;
        button.shunsStockItems = type != ItemType::Paint && type != ItemType::Wrap;
    });
}

void VehicleCustomizeHandlerEquip::Preview(const PartButton& button) {
    ShowSellPrice(ShareOf(button.priceCash, kSpareSaleShare));
    if (Record().LiveryID <= 0) {
        Log("AAA: No premade livery on");
        if (cachedCustomLiveryID > 0) Log("AAA: Setting custom livery back from cache");
    }
    const PartInfo* part = button.Id < 0 ? nullptr : &Bin().Part(button.Id);
    if (button.Id == 0 && Menu().stockKit) part = Model().kitDatabase.FindItem(Model().*Menu().stockKit);
    // Fitted, Stock gives the model's own spoiler or tip, so that is what it shows.
    if (button.Id == 0 && menuType == MenuType::Spoiler) {
        const int stock = Model().stockSpoilerID;
        part = stock > 0 ? &Bin().Part(stock) : nullptr;
    }
    if (button.Id == 0 && menuType == MenuType::Exhaust) part = &Bin().Part(Model().stockExhaustTipID);
    ShowOnCar(part, button.Id);
}

void VehicleCustomizeHandlerEquip::Commit(const PartButton& button) {
    const int newId = button.Id;
    Log("Currently equipped kit ID is: {}, swapping for ID {}", Record().FrontBumperID, newId);
    const bool swaps = Record().*Menu().fitted != newId;
    RunOnCar(Deal("Fitted " + button.itemName).Does([this, newId] {
        const int oldId = std::exchange(Record().*Menu().fitted, newId);
        // A model's own part never enters or leaves a store.
        if (oldId != newId) SwapInBin(IsFreeOnCar(oldId) ? 0 : oldId, IsFreeOnCar(newId) ? 0 : newId);
        ExcludeLiveries();
    }));
    if (swaps) Relist();
    if (rimPaintHandler && Menu().itemType == ItemType::Rims) {
        rimPaintHandler->isFrontSelected = menuType == MenuType::RimFront;
    }
    vehicleData->Init();
}

PartButton& VehicleCustomizeHandlerEquip::AddFixedButton(const char* caption, const char* name, int id,
                                                         const TexturePtr& icon) {
    PartButton& button = AddButton(fmt::format("Item Button {} {}", name, FamilyName(Menu().itemType)), id);
    button.isStock = true;
    button.itemName = caption;
    button.ownedAmount = 1;
    button.icon = icon;
    return button;
}

void CustomizationBackButton::GoBack() {
    View* group = isBodyCustomization && BodyGroup() ? BodyGroup() : otherGroup.Get();
    CustomizeView->Hide();
    if (group) group->Show();
}

View* CustomizationBackButton::BodyGroup() const {
    const MenuType type = cosmeticScreen->menuType;
    if (type <= MenuType::Roof) return BodyKitSelect;
    if (type <= MenuType::Spoiler || type == MenuType::Exhaust) return BodyAccessories;
    return type <= MenuType::RearBulb ? LightsAndTints.Get() : nullptr;
}

}  // namespace holeshot
