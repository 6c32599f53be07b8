/*
 * Tests stat bars, item tiles, vehicle offers and the vehicle list, one at a time in an empty
 * scene. A test builds a component with New(), gives its reference fields pieces through Fill(),
 * sets the input figures and then calls the component or lets frames pass. After that it reads the
 * texts, sprites and active flags. The fields are filled before the first frame, so the component
 * finds its pieces when it updates.
 */
#include "garage/cards/item_tiles.h"
#include "garage/cards/list_widgets.h"
#include "garage/cards/stat_displays.h"
#include "garage/cards/vehicle_offers.h"
#include "support/game_test.h"
#include "support/log_capture.h"

namespace holeshot {
namespace {

class Cards : public GameTest {
protected:
    template <class T, class... Args>
    T& New(Args&&... args) {
        return AddWidget(hub.GetScene().Root(), "Piece").Add<T>(std::forward<Args>(args)...);
    }
    /// Gives each field a piece of its own.
    template <class... T>
    void Fill(Ref<T>&... fields) {
        (FillOne(fields), ...);
    }
    template <class T>
    void FillOne(Ref<T>& field) {
        field = New<T>();
    }
    // An Object is not a component that New() could add, so it gets a bare scene object. Overload
    // resolution prefers this function to the template for a Ref<Object>.
    void FillOne(Ref<Object>& field) { field = hub.GetScene().Add("Piece"); }

    // Members are initialised in this order, so the empty scene is loaded before the rarity looks
    // are fetched.
    PersistentPlayer& hub = LoadEmptyScene();
    const ItemRaritySO& looks = GetCatalogues().rarityLooks;
};

TEST_F(Cards, AStatBarShowsALossBehindWhatIsLeft) {
    auto& stat = New<StatSlider>();
    Fill(stat.powerSliderCurrent, stat.powerSliderPotential, stat.powerSliderLoss, stat.txt_value.emplace_back());
    for (Slider* bar : {stat.powerSliderCurrent, stat.powerSliderPotential, stat.powerSliderLoss}) bar->maxValue = 500;
    stat.currentValue = 300;
    // newValue holds the change, not the result. A loss of 40 from 300 puts the current bar at 260
    // and the loss bar at 300, so the stretch between them shows; a gain keeps the current bar at
    // 300 and puts the potential bar at 340.
    for (const auto& [change, bars] : {std::pair{-40, Vec3(260, 0, 300)}, {40, Vec3(300, 340, 0)}}) {
        stat.newValue = change;
        stat.CalculateDisplaySliders();
        EXPECT_EQ(
            Vec3(stat.powerSliderCurrent->Value(), stat.powerSliderPotential->Value(), stat.powerSliderLoss->Value()),
            bars);
        EXPECT_EQ(stat.txt_value[0]->Text(), std::to_string(300 + change));
    }
}

TEST_F(Cards, AnItemTileIsGreyedWhenItIsTooDear) {
    // One less than the price of 500 set below, so the smallest possible shortfall already greys
    // the picture.
    GetPlayer().CurrencyCash = 499;
    auto& tile = New<ItemButton>();
    Fill(tile.cashAmountText, tile.diamondAmountText, tile.ownedAmountText, tile.plusText, tile.cashLabel,
         tile.diamondLabel, tile.itemOwned, tile.itemLock, tile.background, tile.itemImage, tile.itemRarity);
    tile.playerData = hub;
    tile.itemRaritySO = &looks;
    tile.rarity = Rarity::Epic;
    tile.priceCash = 500;
    session.Frames();
    EXPECT_TRUE(tile.cashLabel->IsActive());
    EXPECT_FALSE(tile.diamondLabel->IsActive() || tile.plusText->IsActive());
    EXPECT_EQ(tile.background->sprite, looks[Rarity::Epic].gradient);
    EXPECT_EQ(tile.itemImage->color.r, 0.25f);
}

TEST_F(Cards, AnOfferShowsItsFiguresStarsAndRarity) {
    auto& offer = New<DL_NewVehicleOffer>();
    Fill(offer.newOfferRect, offer.border, offer.vehicleImage, offer.tierText, offer.generalisedStatsText,
         offer.iconAspectRatio, offer.background, offer.starParent, offer.drivetrainText);
    for (auto& row : offer.rows) {
        Fill(row.texture, row.slider, row.gradientText, row.dataGradientText, row.blackText);
        row.dataGradientText->GetObject().Add<Label>();
    }
    for (int i = 0; i < 3; ++i) offer.starParent->AddChild("Star");
    offer.vehicleTexture = Texture::Create(64, 32);
    offer.vehicleRarity = Rarity::Rare;
    offer.borders[2] = looks[Rarity::Rare].gradient;
    offer.vehicleStars = 2;
    offer.power = 300;
    offer.grip = 139;
    session.Frames();
    EXPECT_EQ(offer.generalisedStatsText->Text(), "10");
    EXPECT_EQ(offer.rows[2].blackText->Text(), "139");
    EXPECT_EQ(offer.rows[3].texture->sprite, offer.borders[2]);
    // The ratio comes from the texture's size: 64 / 32 = 2.
    EXPECT_EQ(offer.iconAspectRatio->aspectRatio, 2);
    // With two stars, children 0 and 1 are on and child 2 is off.
    EXPECT_TRUE(offer.starParent->Child(1).IsActive());
    EXPECT_FALSE(offer.starParent->Child(2).IsActive());
}

TEST_F(Cards, TheListLoaderGivesFreeSlotsButtonsToo) {
    const LogCapture log;
    auto& loader = New<VehicleListLoader>(hub);
    loader.button = [](Object& button) { button.Add<VehicleButton>().vehicleName = button.Add<Label>(); };
    const int slots = hub.warehouse.SlotCount();
    // The times fit one button a second with the first at once: 3 slots would have their buttons
    // at 0, 1 and 2 seconds, all present at 2.5, and the closing message by 3.5.
    session.Seconds(slots - 0.5);
    EXPECT_EQ(loader.GetObject().ChildCount(), slots);
    EXPECT_EQ(log.Count("generating image"), slots);
    EXPECT_EQ(log.Count("all cars should be rendered"), 0);
    session.Seconds(1);
    EXPECT_EQ(log.Count("all cars should be rendered"), 1);
}

}  // namespace
}  // namespace holeshot
