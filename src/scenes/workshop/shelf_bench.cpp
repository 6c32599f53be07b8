#include "core/scene_loader.h"
#include "engine/engine.h"
#include "garage/cards/item_tiles.h"
#include "garage/cards/list_widgets.h"
#include "garage/cars/warehouse_handlers.h"
#include "meta/gestures/pointer_drags.h"
#include "racing/camera_drag_race.h"
#include "scenes/workshop/benches.h"
#include "stores/dialogs/dialog_objects.h"
#include "vehicle/car_templates.h"

namespace holeshot {
namespace {

using namespace theme;

constexpr float kRowHeight = 64;

Object& AddShelfRow(Object& column, const char* title) {
    Object& row = AddRow(column, Place::Top(kRowHeight), 8, anchor::kLeft);
    AddLabel(row, title, Colored(kCaption, kMuted), Place::Left(120), anchor::kLeft);
    return row;
}

/// The warehouse one car at a time, on the car of the bench.
void AddSteppingWarehouse(const Bench& bench, Object& column, VehicleData& car) {
    Object& row = AddShelfRow(column, "Warehouse");
    auto& warehouse = row.Add<WarehouseHandler>(bench.shell.hub);
    warehouse.selectedVehicleData = car;
    auto& rename = row.Add<VehicleRename>();
    rename.warehouseHandler = warehouse;
    rename.vehicleName = AddLabel(row, "", kBody, Place::Left(150), anchor::kLeft);
    AddButton(row, "Next car", Place::Left(160)).onClick.Listen(warehouse, &WarehouseHandler::NextCar);
    warehouse.txt_buttonSellPrice = warehouse.txt_sellPrice =
        AddLabel(row, "", Colored(kCaption, kCash), Place::Left(90), anchor::kRight);

    Object& second = AddShelfRow(column, "");
    rename.inputField = AddTextField(second, "Shelf name", "A new name", Place::Left(170));
    rename.inputField->characterLimit = 20;
    AddButton(second, "Rename", Place::Left(130)).onClick.Listen(rename, &VehicleRename::RenameSelectedVehicle);
    AddButton(second, "Sell", Place::Left(90)).onClick.Listen(warehouse, &WarehouseHandler::SellVehicle);
}

/// Between the owned car and the dealer's.
void AddDealerStepper(const Bench& bench, Object& column, VehicleData& car) {
    Object& row = AddShelfRow(column, "Showroom");
    auto& stepper = row.Add<UI_DealerCarSelection>(bench.shell.hub);
    stepper.vehicleData = car;
    stepper.ownedCar = car.GetObject();
    Object& dealerCar = bench.rig.AddChild("DealerCar", kUp * kRideHeight);
    BuildShowroomCar(dealerCar, bench.shell.hub.catalogues).Init(bench.shell.hub.catalogues.vehicles[1]);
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
    for (int i = 0; i < 5; ++i) data.stars.emplace_back(AddImage(stars, nullptr, Place::Left(20)));

    // Tapping either swatch brings it to the front.
    Object& swatches = AddWidget(row, "Swatches", Place::Left(96));
    for (const auto& [name, color, offset] : {std::tuple{"Primary", kAccent, 0.0f}, {"Secondary", kInfo, 32.0f}}) {
        Button& swatch = AddBlankButton(swatches, name, Place::At(anchor::kTopLeft, {offset, offset / 2}, Vec2(56)));
        AddBox(swatch.GetObject(), Place::Fill(6), color, 6);
        swatch.onClick.Listen(swatch.GetObject().Add<WheelPaint>(), &WheelPaint::SelectPaintButton);
    }
}

/// Pictures of the models, added one at a time.
void AddModelPictures(const Bench& bench, Object& column) {
    const VehicleDatabase& models = bench.shell.hub.catalogues.vehicles;
    Object& row = AddShelfRow(column, "Models");
    Object& strip = ContentOf(AddScrollList(row, "Model pictures", Place::Left(340), Layout::Kind::Row, 4));
    auto& pictures = strip.Add<VehicleList>();
    pictures.vehDatabase = &models;
    pictures.imageTemplate = [](Object& image) {
        image.Add<Widget>(Place::Left(2 * kRowHeight));
        image.Add<Image>();
    };
    for (const VehicleObject& model : models.objects) {
        if (model.icon) pictures.sprites.push_back(model.icon);
    }
    AddIconButton(row, "Add a picture", "plus").onClick.Listen([&pictures] {
        pictures.SetRimTextures(static_cast<int>(pictures.GetObject().ChildCount() % pictures.sprites.size()));
    });
}

/// A view of its own over the strip's, which a finger drags along the ground.
void AddDraggedView(const Bench& bench, Object& row) {
    const Object& strip = *bench.shell.scene.Root().GetInChildren<Camera_DragRace>()->CameraHolder;
    Object& eye = bench.rig.AddChild("Dragged view");
    auto& camera = eye.Add<Camera>();
    camera.clearColor = kNight;
    camera.order = strip.Get<Camera>()->order + 1;
    eye.Add<CameraMovement>(camera);
    eye.SetActive(false);
    AddToggle(row, "Drag the view", Place::Left(200)).onChanged.Listen([&eye, &strip](bool on) {
        eye.SetPosition(strip.Position());
        eye.SetRotation(strip.Rotation());
        eye.SetActive(on);
    });
}

void AddStreamedScene(const Bench& bench, Object& column) {
    Object& row = AddShelfRow(column, "Views");
    // The talk, streamed in over this scene; each press swaps it for a fresh one.
    auto& switcher = row.Add<StreamedSceneSwitcher>();
    AddButton(row, "Stream a talk", Place::Left(200)).onClick.Listen([&switcher] { switcher.LoadScene(kDialogScene); });
    AddDraggedView(bench, row);
}

}  // namespace

Object& BuildShelfBench(const Bench& bench) {
    VehicleData& car =
        BuildPlayerCar(bench.rig.AddChild("Car", kUp * kRideHeight), bench.shell.hub, UserType::DisplayCar);
    Object& column = AddColumn(bench.panel, Place::Fill(24, 16, 24, 16), 6);
    AddSteppingWarehouse(bench, column, car);
    AddDealerStepper(bench, column, car);
    AddOwnedCarList(bench, column);
    AddTiles(bench, column);
    AddModelPictures(bench, column);
    AddStreamedScene(bench, column);
    return car.GetObject();
}

}  // namespace holeshot
