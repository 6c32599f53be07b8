/*
 * Drives a part screen from its frame loop. OnFrame loads the stores when the car changes, then
 * polls the carousel, and a newly centred button goes to SetSelection, which ends the last preview
 * before it starts the next. Sales and purchases reach the ledger through RunOnCar; a sale or a
 * failed purchase then rebuilds the buttons through Relist. ButtonList has to stay in the
 * carousel's order, because one index serves both, and selectedButton is what the commit and sell
 * buttons act on.
 */
#include "garage/parts/part_screen.h"

#include "core/number_text.h"
#include "engine/base/log.h"
#include "engine/engine.h"

namespace holeshot {
namespace {

constexpr float kStartDelay = 0.1f;

}  // namespace

// The selection is dropped before the buttons that it points to are destroyed. Until the car's
// stores are loaded the carousel is left empty, and the menu has to be opened again.
void PartScreen::GenerateStoreButtons() {
    BackButton();
    ClearTexts();
    if (sibling) sibling->DestroyButtonList();
    DestroyButtonList();
    if (!IsReady()) return;
    AddButtons();
    ShowFittedPart();
}

// Puts the cheapest first and the dearest last; parts of equal price keep the order in which they
// were added. Other sort types leave the list alone. The scene's objects are then put in the same
// order, so that a carousel index still finds its button.
void PartScreen::SortButtons(SortType sortType) {
    if (sortType != SortType::PriceHi) return;
    std::ranges::stable_sort(ButtonList, {}, [](const PartButton* button) { return button->priceCash; });
    OrderSiblings(ButtonList);
}

void PartScreen::ShowOpeningPart() {
    if (ButtonList.empty()) return;
    CenterOn(role == Role::Shop ? 0 : static_cast<int>(ButtonList.size()) - 1);
    // CenterOn hides the move from the poll, so the preview has to be started here. A stock button
    // is centred but not previewed.
    if (!ButtonList[selectedIndex]->isStock) SetSelection(*ButtonList[selectedIndex]);
}

void PartScreen::SetSelection(PartButton& button) {
    vehicleData->EndPreview();
    selectedButton = button;
    ClearTexts();
    // It may not have had its first frame yet.
    button.SetRarityIcons();
    txt_partName->SetText(button.itemName);
    txt_partName->color = button.textColor;
    txt_priceCash->SetText(ToStringWithCommas(button.priceCash));
    Preview(button);
    onPreviewChanged();
}

void PartScreen::EquipSelectedBodyPart() {
    if (!selectedButton) return;
    Commit(*selectedButton);
    ShowFittedPart();
}

void PartScreen::SellSelectedItem() {
    if (!selectedButton || !CanSell(*selectedButton)) return;
    // Copied, because Relist destroys the button and clears the selection before the id is
    // compared.
    const int id = selectedButton->Id;
    RunOnCar(Deal("Sold " + selectedButton->itemName).Pays({.cash = SalePrice(*selectedButton)}).Does([this, id] {
        Bin().Add(id, -1);
    }));
    Relist();
    // Only the same part stays selected, so that one tap too many sells nothing else.
    PartButton* centred = ButtonList[selectedIndex];
    // When the last spare of id 7 is sold, a neighbour takes its index. The ids differ, so the car
    // is shown as saved.
    centred->Id == id ? SetSelection(*centred) : vehicleData->Init();
}

void PartScreen::BackButton() {
    selectedButton = nullptr;
    selectedIndex = lastSelected = 0;
}

void PartScreen::Close() {
    // An empty screen leaves the car alone, as its sibling may have a preview on it.
    if (ButtonList.empty()) return;
    BackButton();
    DestroyButtonList();
    vehicleData->Init();
    onPreviewChanged();
}

TexturePtr PartScreen::CoverOf(const PartMenu& menu) const {
    const PartBin bin = menu.Bin(persistentPlayer.stores, Model());
    const PartInfo* dearest = nullptr;
    // Entry 0 is skipped, as it stands for the model's own part. On equal prices the lower id
    // wins: with 500, 900 and 900 at ids 1 to 3, the cover is that of id 2.
    for (int id = 1; id < bin.CatalogueSize(); ++id) {
        const PartInfo& part = bin.Part(id);
        if (part.canBuy && menu.lists(part) && (!dearest || part.priceCash > dearest->priceCash)) dearest = &part;
    }
    if (!dearest) return nullptr;
    return menu.itemType == ItemType::Rims ? RimIcon(*dearest) : dearest->icon;
}

bool PartScreen::TakeCoverTurn() {
    const int64_t frame = GetEngine().clock.FrameCount();
    // The exchange hands back the frame of the last turn. The first caller in frame 120 finds an
    // older number and gets the turn; the next one finds 120 and has to wait.
    return std::exchange(coverFrame, frame) != frame;
}

void PartScreen::OnFrame() {
    // The player can change cars without leaving the garage.
    if (loadedFor != CurrentCarKey()) {
        // Noted before the load starts, so that the next frame does not start it again. It is
        // empty at first, which makes the first frame load too.
        loadedFor = CurrentCarKey();
        DestroyButtonList();
        loading.Stop();
        loading = Start();
    }
    PollSelection();
    if (!ButtonList.empty()) ShowButtonStates();
}

// The reference is to the car in the warehouse, so a write through it changes the player's record.
// With nothing in the slot it falls back to the car in the scene.
Vehicle& PartScreen::Record() const {
    VehicleInventory& warehouse = persistentPlayer.warehouse;
    const int slot = warehouse.OwnedSlotOrFirst(persistentPlayer.GetPlayer().CurrentVehicleInventorySlotID);
    return warehouse.SlotAt(slot) ? warehouse.SlotAt(slot)->vehicle : vehicleData->GetVehicle();
}

PartButton& PartScreen::AddButton(std::string name, int id) {
    Object& object = scrollSnap->Content().Instantiate(buttonTemplate);
    object.name = std::move(name);
    PartButton& button = *object.Get<PartButton>();
    button.handler = this;
    button.menu = &Menu();
    button.Id = id;
    ButtonList.emplace_back(button);
    return button;
}

PartButton& PartScreen::AddPartButton(int id) {
    const PartInfo& part = Bin().Part(id);
    const ItemType type = Menu().itemType;
    // Relies on the order of ItemType, where the performance families come last. Part 3 ends in
    // "ID:3" for an engine and in "ID_3" for a spoiler.
    const char separator = type >= ItemType::Engine ? ':' : '_';
    PartButton& button = AddButton(fmt::format("Item Button {} ID{}{}", part.partName, separator, id), id);
    button.part = &part;
    button.itemName = part.partName;
    button.priceCash = part.priceCash;
    button.rarity = part.rarity;
    button.icon = type == ItemType::Rims ? RimIcon(part) : part.icon;
    return button;
}

TexturePtr PartScreen::RimIcon(const PartInfo& rim) const {
    // A rim takes the car's rim paint, so its picture does too.
    std::optional<std::pair<Color, Color>> paint;
    if (vehicleData) paint.emplace(vehicleData->rimFrontColorA, vehicleData->rimFrontColorB);
    return iconRimRenderer->RenderIcon(static_cast<const RimObject*>(&rim), paint);
}

void PartScreen::AddPartsOnSale() {
    Log("Generating buttons for {}", Menu().name);
    const PartBin bin = Bin();
    // A menu with no field for a fitted part lists nothing, as the loop never starts.
    for (int id = 0; Menu().fitted && id < bin.CatalogueSize(); ++id) {
        if (bin.Part(id).canBuy && Menu().lists(bin.Part(id))) AddPartButton(id);
    }
    SortButtons(SortType::PriceHi);
}

void PartScreen::ForEachSpare(const std::function<void(int id, int amount)>& add) const {
    // A store can hold parts for several menus, as that of the bolt-ons does, so each spare is
    // checked against this one.
    for (const auto& [id, amount] : Bin().Spares()) {
        if (Menu().lists(Bin().Part(id))) add(id, amount);
    }
}

void PartScreen::Relist() {
    // Looked up before the rebuild, which clears the selection. With nothing selected the search
    // gives the list's size, and the clamp turns that into the last button. If index 4 of five was
    // selected and four buttons come back, the carousel stands at 3.
    const auto index = std::ranges::find(ButtonList, selectedButton.Get(), &Ref<PartButton>::Get) - ButtonList.begin();
    GenerateStoreButtons();
    CenterOn(static_cast<int>(std::min(index, std::ssize(ButtonList) - 1)));
}

void PartScreen::SwapInBin(int oldId, int newId) const {
    // Ids of 0 and below stand for stock and nothing, which are not counted in a store. Going from
    // part 7 to stock returns one 7 and takes nothing out.
    if (oldId > 0) Bin().Add(oldId, 1);
    if (newId > 0) Bin().Add(newId, -1);
}

std::optional<int> PartScreen::ModelsOwnPart() const {
    const auto idOf = [](const auto& choices, int index) {
        return FindAt(choices, index) ? choices[index]->data.Id : 0;
    };
    switch (Menu().itemType) {
        case ItemType::Rims: return idOf(Model().stockRims, Record().ConfiguredWheelID);
        case ItemType::TireDesigns: return Model().stockTireDesign->data.Id;
        case ItemType::Wrap: return idOf(Model().stockLiveries, Record().ConfiguredLiveryID);
        case ItemType::Paint: return OwnPaintOf(Model(), Record());
        default: return std::nullopt;
    }
}

bool PartScreen::IsFreeOnCar(int id) const {
    // An empty optional equals no id, so a menu without an own part goes on to the next check,
    // whose cast is reached for paints only.
    if (id == ModelsOwnPart()) return true;
    return Menu().itemType == ItemType::Paint && IsBoothColour(static_cast<const PaintObject&>(Bin().Part(id)));
}

Task<bool> PartScreen::RunOnCar(Deal deal) const {
    deal.Touches(persistentPlayer.warehouse);
    Bin().TouchIn(deal);
    return persistentPlayer.ledger.Run(std::move(deal));
}

// True means only that the deal was started; whether it was written is known later, in
// ConfirmPurchase. When the player cannot pay, the deal is not run.
bool PartScreen::TryBuy(const PartButton& button, Deal deal) {
    const Currency price{.cash = button.priceCash};
    if (!persistentPlayer.ledger.CanPay(price)) return false;
    ConfirmPurchase(RunOnCar(std::move(deal.Costs(price))));
    return true;
}

Task<> PartScreen::ConfirmPurchase(Task<bool> commit) {
    const bool written = co_await commit;
    if (written) {
        purchaseConfirmView->Show();
        purchaseSoundEmitter->Play();
        co_return;
    }
    // The ledger has put the car and the store back, so show them as they are.
    purchaseConfirmView->Hide();
    if (purchaseFailedView) purchaseFailedView->Show();
    vehicleData->Init();
    Relist();
    // The part that could not be bought stays on show, to be tried again.
    if (selectedIndex < std::ssize(ButtonList)) SetSelection(*ButtonList[selectedIndex]);
}

void PartScreen::ShowSellPrice(int price) {
    for (Label* label : {txt_SellPrice.Get(), txt_SellPriceBtn.Get()}) {
        if (label) label->SetText(ToStringWithSpaces(price));
    }
}

void PartScreen::ShowFittedPart() {
    // A positive id names a part, 0 is stock and a negative one is nothing. A menu without a
    // fitted field reads as stock.
    const int id = Menu().fitted ? Record().*Menu().fitted : 0;
    txt_fittedPart->SetText("Fitted: " + (id > 0 ? Bin().Part(id).partName : id == 0 ? "Stock" : "Nothing"));
}

std::pair<int, int> PartScreen::CurrentCarKey() const {
    return {persistentPlayer.GetPlayer().CurrentVehicleInventorySlotID, Record().Id};
}

Task<> PartScreen::Start() {
    co_await WaitRealTime(kStartDelay);
    if (role == Role::Shop) Log("Running SHOP Start async");
    co_await Load();
}

/// The poll takes it as previewed already, so a part that was just fitted stays on show.
void PartScreen::CenterOn(int index) {
    scrollSnap->JumpToItem(index);
    selectedIndex = lastSelected = index;
}

void PartScreen::ClearTexts() {
    for (Label* label : {txt_partName, txt_partStatA, txt_partStatB, txt_partStatC, txt_priceCash}) label->SetText("");
}

void PartScreen::PollSelection() {
    // Destroyed buttons go first, since the code below indexes the list and follows its
    // references.
    std::erase_if(ButtonList, [](const Ref<PartButton>& button) { return !button; });
    selectedIndex = scrollSnap->SelectedItemIndex();
    if (selectedIndex == lastSelected) return;
    lastSelected = ButtonList.empty() ? 0 : selectedIndex;
    // The carousel is shared, so the index can be that of a sibling's button while this list is
    // empty. The bound keeps it from being used here.
    if (selectedIndex < std::ssize(ButtonList)) SetSelection(*ButtonList[selectedIndex]);
}

void PartScreen::ShowButtonStates() {
    for (PartButton* button : ButtonList) button->GetObject().Get<Button>()->SetSelected(button == selectedButton);
    // Set anew while there are buttons, so it follows the player's cash. An equip screen needs a
    // selection only; a shop needs the money as well.
    commitButton->interactable =
        selectedButton &&
        (role == Role::Equip || persistentPlayer.GetPlayer().CanAfford({.cash = selectedButton->priceCash}));
    sellButton->GetObject().SetActive(selectedButton && CanSell(*selectedButton));
}

}  // namespace holeshot
