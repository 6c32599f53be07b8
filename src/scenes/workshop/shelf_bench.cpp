/*
 * Fills one panel with four captioned rows: a stepper between two cars, a list of owned cars, two
 * kinds of item tile, and a strip of model pictures. Each helper adds its row to a common column,
 * so the order of the calls is the order on screen. The lists receive functions that dress an
 * empty object as an entry, while the tiles are put together by hand with sample values. The
 * display car is built first because the stepper refers to it, and it is also what the camera
 * follows.
 */
#include "engine/engine.h"
#include "garage/cards/item_tiles.h"
#include "garage/cards/list_widgets.h"
#include "garage/cars/warehouse_handlers.h"
#include "scenes/workshop/benches.h"
#include "vehicle/car_templates.h"

namespace holeshot {
namespace {

using namespace theme;

// Also sets widths: the item tile is as wide as its row is high, and a model's picture is twice as
// wide.
constexpr float kRowHeight = 64;

// The caption comes first and takes 120 of the row's width. In the workshop's panel of 600 a row
// has 552, so a list of 420 just fits: 120 + 8 + 420 = 548.
Object& AddShelfRow(Object& column, const char* title) {
    Object& row = AddRow(column, Place::Top(kRowHeight), 8, anchor::kLeft);
    AddLabel(row, title, Colored(kCaption, kMuted), Place::Left(120), anchor::kLeft);
    return row;
}

/// Between the owned car and the dealer's.
void AddDealerStepper(const Bench& bench, Object& column, VehicleData& car) {
    Object& row = AddShelfRow(column, "Showroom");
    auto& stepper = row.Add<UI_DealerCarSelection>(bench.shell.hub);
    stepper.vehicleData = car;
    stepper.ownedCar = car.GetObject();
    Object& dealerCar = bench.rig.AddChild("DealerCar", kUp * kRideHeight);
    BuildShowroomCar(dealerCar, bench.shell.hub.catalogues).Init(bench.shell.hub.catalogues.vehicles[1]);
    // The dealer's car stands on the same spot as the owned one, so it starts hidden; otherwise
    // the two would overlap.
    dealerCar.SetActive(false);
    stepper.dealerCar = dealerCar;
    AddToggle(row, "Sell mode", Place::Left(170)).onChanged.Listen([&stepper](bool on) { stepper.sellMode = on; });
    AddButton(row, "Previous", Place::Left(110)).onClick.Listen(stepper, &UI_DemoCarSelection::PreviousCar);
    AddButton(row, "Next", Place::Left(110)).onClick.Listen(stepper, &UI_DemoCarSelection::NextCar);
}

void AddOwnedCarList(const Bench& bench, Object& column) {
    Object& row = AddShelfRow(column, "Owned");
    Object& list = ContentOf(AddScrollList(row, "Owned cars", Place::Left(420), Layout::Kind::Row, 6));
    auto& loader = list.Add<VehicleListLoader>(bench.shell.hub);
    // Dresses an empty object as a list entry. The widget comes first, as it gives the entry the
    // place that the box and the label then fill; the name is left blank.
    loader.button = [](Object& button) {
        button.Add<Widget>(Place::Left(134));
        AddBox(button, Place::Fill(), kRaised, 6);
        button.Add<VehicleButton>().vehicleName = AddLabel(button, "", Sized(kCaption, 20), Place::Fill(4));
    };
}

void AddTiles(const Bench& bench, Object& column) {
    Engine& engine = bench.shell.engine;
    const ItemRaritySO& looks = bench.shell.hub.catalogues.rarityLooks;
    Object& row = AddShelfRow(column, "Tiles");

    Object& tile = AddWidget(row, "Item tile", Place::Left(kRowHeight));
    auto& item = tile.Add<ItemButton>();
    item.playerData = bench.shell.hub;
    item.itemRaritySO = &looks;
    item.rarity = Rarity::Epic;
    item.priceCash = 45'000;
    item.isSelected = true;
    item.itemSprite = engine.pictures.Get("parts/icons/engine_three");
    item.background = AddImage(tile, nullptr, Place::Fill());
    item.itemRarity = AddImage(tile, nullptr, Place::At(anchor::kTopLeft, {0, 0}, Vec2(24)));
    item.itemImage = AddImage(tile, nullptr, Place::Fill(8));
    item.itemLock = AddIcon(tile, "lock", Place::At(anchor::kTopRight, {0, 0}, Vec2(20))).GetObject();
    // The tile keeps the holder and its text separately. The holder must be assigned before the
    // next line, which dereferences it to put the amount inside, so that hiding the holder hides
    // the amount too. The cash and gold amounts work the same way.
    item.itemOwned = AddWidget(tile, "Owned", Place::Fill());
    item.ownedAmountText = AddLabel(*item.itemOwned, "", Sized(kCaption, 18), Place::Bottom(20), anchor::kRight);
    item.cashLabel = AddWidget(tile, "Cash", Place::Bottom(20));
    item.cashAmountText = AddLabel(*item.cashLabel, "", Colored(Sized(kCaption, 18), kCash));
    item.diamondLabel = AddWidget(tile, "Gold", Place::Top(20));
    item.diamondAmountText = AddLabel(*item.diamondLabel, "", Colored(Sized(kCaption, 18), kGold));
    item.plusText = AddLabel(tile, "+", Sized(kCaption, 18)).GetObject();

    Object& card = AddWidget(row, "Item card", Place::Left(160));
    auto& data = card.Add<ItemDataButton>();
    data.itemRaritySO = &looks;
    data.rarity = ItemDataButton::Rarity::Rare;
    data.itemRarity = AddImage(card, nullptr, Place::Fill());
    data.itemName = AddLabel(card, "Hoop wing", Sized(kCaption, 20), Place::Top(24, 2));
    data.itemClass = AddLabel(card, "Spoiler", Sized(kNote, 18), Place::Top(20, 24));
    data.normalStar = engine.pictures.Get("icons/star_empty");
    data.legendaryStar = engine.pictures.Get("icons/star_gold");
    data.superStar = engine.pictures.Get("icons/star_diamond");
    Object& stars = AddRow(card, Place::Bottom(20, 2), 2);
    // Stored from left to right. Five stars of 20 with gaps of 2 take 108 of the card's 160.
    for (int i = 0; i < 5; ++i) data.stars.emplace_back(AddImage(stars, nullptr, Place::Left(20)));
}

/// A picture of every model.
void AddModelPictures(const Bench& bench, Object& column) {
    const VehicleDatabase& models = bench.shell.hub.catalogues.vehicles;
    Object& row = AddShelfRow(column, "Models");
    Object& strip = ContentOf(AddScrollList(row, "Model pictures", Place::Left(420), Layout::Kind::Row, 4));
    auto& pictures = strip.Add<VehicleList>();
    pictures.vehDatabase = &models;
    pictures.imageTemplate = [](Object& image) {
        image.Add<Widget>(Place::Left(2 * kRowHeight));
        image.Add<Image>();
    };
    // Models without an icon are skipped, so a picture's index is not always its model's: if model
    // 3 had none, sprites[3] would belong to model 4.
    for (const VehicleObject& model : models.objects) {
        if (model.icon) pictures.sprites.push_back(model.icon);
    }
    // Runs once the list of sprites is complete and the template is set, with one call for each
    // picture.
    for (int i = 0; i < std::ssize(pictures.sprites); ++i) pictures.SetRimTextures(i);
}

}  // namespace

Object& BuildShelfBench(const Bench& bench) {
    VehicleData& car =
        BuildPlayerCar(bench.rig.AddChild("Car", kUp * kRideHeight), bench.shell.hub, UserType::DisplayCar);
    Object& column = AddColumn(bench.panel, Place::Fill(24, 16, 24, 16), 6);
    AddDealerStepper(bench, column, car);
    AddOwnedCarList(bench, column);
    AddTiles(bench, column);
    AddModelPictures(bench, column);
    return car.GetObject();
}

}  // namespace holeshot
