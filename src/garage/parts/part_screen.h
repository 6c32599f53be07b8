#pragma once

#include "core/persistent_player.h"
#include "engine/audio/sound_emitter.h"
#include "engine/base/log.h"
#include "engine/ui/view.h"
#include "garage/carousel/scroll_snap.h"
#include "garage/garage_rules.h"
#include "garage/parts/part_button.h"
#include "vehicle/rendering/rim_icons.h"

namespace holeshot {

/// What the two screens of a pair, the shops or the equip screens, have in common in the scene.
struct PartScreenControls {
    Ref<VehicleData> vehicleData;
    Ref<ScrollSnap> scrollSnap;
    /// Gives its object a Button and a PartButton.
    Template buttonTemplate;
    Ref<IconRimRenderer> iconRimRenderer;
    TexturePtr stockIcon, deleteIcon;
    Ref<Label> txt_partName, txt_partStatA, txt_partStatB, txt_partStatC, txt_priceCash, txt_fittedPart;
    Ref<Label> txt_SellPrice, txt_SellPriceBtn;
    Ref<Button> commitButton, sellButton;
    /// The shops only. The first is shown once a purchase is written, the second when it could not be.
    Ref<View> purchaseConfirmView, purchaseFailedView;
    Ref<SoundEmitter> purchaseSoundEmitter;
};

/// The way that all four part screens work: a tab picks a menu, its parts fill the carousel, the part in the middle
/// is shown on the car, and a button commits it.
class PartScreen : public Component, public PartScreenControls {
public:
    /// A shop lists the catalogue; an equip screen lists what the player holds.
    enum class Role { Shop, Equip };

    PartScreen(PersistentPlayer& persistentPlayer, Role role) : persistentPlayer(persistentPlayer), role(role) {}

    void GenerateStoreButtons();
    void DestroyButtonList() { DestroyAll(ButtonList); }
    void SortButtons(SortType sortType);
    /// Previews the part that a player most likely came for: a shop's cheapest, or else the last spare.
    void ShowOpeningPart();
    /// Previews the button's part, and undoes any earlier preview.
    void SetSelection(PartButton& button);
    /// Buys or fits the previewed part.
    void EquipSelectedBodyPart();
    void SellSelectedItem();
    void BackButton();
    /// Empties the carousel, and shows the car as it is saved.
    void Close();

    /// The stores of the current car are loaded.
    bool IsReady() const { return !loading.IsRunning() && loadedFor == CurrentCarKey(); }
    /// The picture of the menu's dearest part, if it has one.
    TexturePtr CoverOf(const PartMenu& menu) const;
    /// Whether a tab may find its cover in this frame: each is a search of its menu, and a rim's a drawing, so the
    /// tabs of a screen take one a frame rather than all in the frame that it loads.
    bool TakeCoverTurn();
    /// A rim's picture as the current car would wear it.
    TexturePtr RimIcon(const PartInfo& rim) const;

    PersistentPlayer& persistentPlayer;
    const Role role;
    /// The other screen that fills the same carousel.
    Ref<PartScreen> sibling;
    /// A preview began or ended.
    Event<> onPreviewChanged;

    std::vector<Ref<PartButton>> ButtonList;
    Ref<PartButton> selectedButton;
    int selectedIndex = 0;
    int lastSelected = 0;

protected:
    virtual const PartMenu& Menu() const = 0;
    virtual Task<> Load() = 0;
    virtual void AddButtons() = 0;
    virtual void Preview(const PartButton& button) = 0;
    virtual void Commit(const PartButton& button) = 0;
    virtual bool CanSell(const PartButton&) const { return false; }
    /// What a sale of the part pays.
    virtual int SalePrice(const PartButton&) const { return 0; }

    void OnFrame() override;

    Vehicle& Record() const;
    const VehicleObject& Model() const { return persistentPlayer.catalogues.vehicles[Record().Id]; }
    PartBin Bin() const { return Menu().Bin(persistentPlayer.stores, Model()); }

    PartButton& AddButton(std::string name, int id);
    PartButton& AddPartButton(int id);
    void AddPartsOnSale();
    /// Calls `add` with each spare that belongs in the menu.
    void ForEachSpare(const std::function<void(int id, int amount)>& add) const;
    /// Lists the parts anew where the carousel stands, with nothing previewed.
    void Relist();
    /// The old part goes to its store, and the new one comes out of it.
    void SwapInBin(int oldId, int newId) const;
    /// The model's own part for the menu, which is free to fit and never enters a store. None for a menu without.
    std::optional<int> ModelsOwnPart() const;
    /// The model's own part or a booth colour: on the car it was never bought, and off it it is never stored.
    bool IsFreeOnCar(int id) const;
    /// Runs a deal that writes the car and the menu's store.
    Task<bool> RunOnCar(Deal deal) const;
    /// Takes the button's price and runs the deal, when the player can pay it. Once it is written, or could not be,
    /// the screen says so.
    bool TryBuy(const PartButton& button, Deal deal);
    void ShowSellPrice(int price);
    void ShowFittedPart();

    /// What a sale pays for a spare in an equip screen, in percent.
    static constexpr int kSpareSaleShare = 30;

private:
    /// The slot and the model.
    std::pair<int, int> CurrentCarKey() const;
    Task<> Start();
    Task<> ConfirmPurchase(Task<bool> commit);
    void CenterOn(int index);
    void ClearTexts();
    void PollSelection();
    void ShowButtonStates();

    Task<> loading;
    std::optional<std::pair<int, int>> loadedFor;
    int64_t coverFrame = -1;
};

/// A tab that opens one menu of a screen. It is disabled until the screen has loaded.
template <class Screen>
class PartCategory : public Component {
public:
    void SetMenuCategoryShop() { Open(); }
    void SetMenuCategoryEquip() {
        Open();
        if (IsSilent()) Log("Generating buttons for {}", MenuOf(menuType).name);
    }
    void SetMenuTypeForRims() { Open(); }

    Ref<Screen> handler;
    decltype(Screen::menuType) menuType{};
    Ref<Button> button;
    /// Body kits differ from car to car, so it is chosen anew for each.
    Ref<Image> cover;

protected:
    void OnFrame() override {
        if (!handler->IsReady()) {
            button->interactable = false;
            return;
        }
        if (button->interactable || !handler->TakeCoverTurn()) return;
        button->interactable = true;
        if (TexturePtr picture = handler->CoverOf(MenuOf(menuType))) cover->sprite = picture;
    }

private:
    /// The other screens log the menu themselves.
    bool IsSilent() const {
        return handler->role == PartScreen::Role::Equip && std::same_as<decltype(menuType), CustomizationMenuType>;
    }
    void Open() {
        handler->menuType = menuType;
        handler->GenerateStoreButtons();
    }
};

}  // namespace holeshot
