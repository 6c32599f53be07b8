/*
 * Builds the garage's two screens that list cars: one to buy them, one to manage those already
 * owned. Both start from the same list and figures, which AddCarList hooks up to the handler it is
 * given, and then add their own prices, buttons and questions to the column it returns. From there
 * on the handlers do the work: buttons call them, and their events drive the notices, the sound
 * and the way back to the home screen. The dealership shows a car of its own in place of the
 * garage's, while the warehouse works on the garage's car itself.
 */
#include "engine/audio/sound_emitter.h"
#include "engine/engine.h"
#include "garage/cards/vehicle_card.h"
#include "garage/cars/dealership_handler.h"
#include "garage/cars/warehouse_handlers.h"
#include "scenes/garage/garage_screens.h"
#include "vehicle/car_templates.h"

namespace holeshot {
namespace {

using namespace theme;

constexpr const char *kDealership = "Garage/Dealership", *kWarehouse = "Garage/Warehouse";
constexpr float kListHeight = 164;

// The pictures come back in the order of the names, so the order in each caller's list decides
// which index gives which picture.
std::vector<TexturePtr> Icons(Engine& engine, const std::string& folder, std::initializer_list<const char*> names) {
    std::vector<TexturePtr> icons;
    for (const char* name : names) icons.push_back(engine.pictures.Get("icons/" + folder + "/" + name));
    return icons;
}

// Serves as the list's template: AddCarList hands it to the handler, to be run on the object of a
// tile. The parts it makes start out empty and are stored in VehicleButtonInfo, which also takes
// the click.
void BuildCarTile(Object& tile) {
    tile.Add<Widget>(Place::Left(232));
    Button& button = AddBlankButton(tile, "Face", Place::Fill());
    Object& face = button.GetObject();
    auto& info = tile.Add<VehicleButtonInfo>();
    info.selectedBorder = button.selectedMark;
    info.vehiclePreview = AddImage(face, nullptr, Place::Fill(10, 40, 10, 38));
    info.nameText = AddLabel(face, "", Sized(kCaption, 25), Place::Bottom(30, 6, 8));
    Box& badge = AddBox(face, Place::At(anchor::kTopLeft, {8, 8}, {30, 30}), kText, 5);
    info.vehicleTier = AddLabel(badge.GetObject(), "", Colored(kCaption, kNight));
    info.vehicleRanking = AddLabel(face, "", kCaption, Place::At(anchor::kTopLeft, {46, 8}, {70, 30}), anchor::kLeft);
    button.onClick.Listen(info, &VehicleButtonInfo::OnPressed);
}

/// The list and the figures. Gives the column of the right panel, which starts with the model's name.
Object& AddCarList(Object& screen, CarList& cars) {
    Engine& engine = screen.GetEngine();
    // The deck leaves one margin above the list and one below it.
    AddDeck(screen, kListHeight + 2 * kMargin);
    ScrollView& list = AddScrollList(screen, "Cars", Place::Bottom(kListHeight, kMargin, kMargin), Layout::Kind::Row);
    // Goes back to the start of the list whenever the screen shows, wherever it was scrolled to
    // before.
    screen.Get<View>()->onShow.Listen([&list] { list.SetPosition(0); });
    cars.buttonContainer = ContentOf(list);
    cars.buttonTemplate = BuildCarTile;

    const StatSheet sheet =
        AddStatSheet(AddSidePanel(screen, anchor::kTopLeft, kBareStatPanelHeight), kBareStatRowHeight);
    cars.vehicleRatingChar = sheet.tier;
    cars.vehicleRatingValue = sheet.rating;
    cars.StarParent = sheet.stars;
    cars.starGold = engine.pictures.Get("icons/star_gold");
    cars.starDiamond = engine.pictures.Get("icons/star_diamond");
    // The indices rely on the order in which AddStatSheet makes its rows: power, grip, shift,
    // weight.
    cars.txt_power = sheet.rows[0].value;
    cars.txt_grip = sheet.rows[1].value;
    cars.txt_shift = sheet.rows[2].value;
    cars.txt_weight = sheet.rows[3].value;
    cars.flagData.flagSprites =
        Icons(engine, "flags", {"none", "usa", "germany", "japan", "italy", "uk", "france", "sweden"});
    // The stars' parent is the heading of the stat sheet, so the flag lands at the right end of
    // that line.
    cars.countryFlag = AddImage(*sheet.stars.Parent(), nullptr, Place::At(anchor::kTopRight, {0, 3}, {42, 28}));

    Object& column = AddSidePanel(screen, anchor::kTopRight, kBareStatPanelHeight);
    cars.txt_modelName = AddLabel(column, "", kHeading, Place::Top(38), anchor::kLeft);
    return column;
}

PriceTag AddPriceTag(Object& column) {
    Label& cash = AddAmount(column, "cash", kCash, Place::Top(36));
    Label& plus = AddLabel(column, "+", kCaption, Place::Top(14, 0, 10), anchor::kLeft);
    Label& gold = AddAmount(column, "gold", kGold, Place::Top(36));
    // The parent of each label is the whole amount, icon included, so whoever holds the tag can
    // hide a currency together with its icon, and the plus sign separately.
    return {cash.GetObject().Parent(), gold.GetObject().Parent(), plus.GetObject(), cash, gold};
}

VehicleCard& AddVehicleCard(SceneShell& shell, Object& parent, const Place& place) {
    Object& object = AddWidget(parent, "Card", place);
    auto& card = object.Add<VehicleCard>();
    card.Gradients = &shell.hub.catalogues.rarityLooks;
    card.VehicleData.Stars = Icons(shell.engine, "stars", {"0", "1", "2", "3", "4", "5", "red", "green"});
    card.VehicleData.Tiers = Icons(shell.engine, "tiers", {"d", "c", "b", "a", "r", "s", "x"});
    // Neither the order nor the length matches the flags in AddCarList, which have no poland and
    // start with "none". An index meant for one list does not fit the other.
    card.VehicleData.CountryFlags =
        Icons(shell.engine, "flags", {"france", "germany", "italy", "japan", "poland", "usa", "uk", "sweden", "none"});
    card.cardBackground = AddBox(object, Place::Fill(), kWhite, 14);
    card.border = AddImage(object, nullptr, Place::Fill(3));
    card.starBackground = AddImage(object, nullptr, Place::Fill(8));
    // Border and star background have to stretch to the card, whatever the shape of their
    // pictures.
    card.border->keepsAspect = card.starBackground->keepsAspect = false;
    card.vehicle = AddImage(object, nullptr, Place::Fill(24, 66, 24, 62));
    card.tier = AddImage(object, nullptr, Place::At(anchor::kTopLeft, {16, 16}, {48, 48}));
    card.flag = AddImage(object, nullptr, Place::At(anchor::kTopRight, {20, 20}, {54, 36}));
    card.star = AddImage(object, nullptr, Place::At(anchor::kBottomLeft, {18, 26}, {140, 28}));
    card.stage = AddLabel(object, "", kCaption, Place::At(anchor::kBottomRight, {20, 24}, {110, 30}), anchor::kRight);
    return card;
}

// Needs dealer.btn_buyMain to be set already, as it listens to that button to open the question.
void AddPurchaseQuestion(SceneShell& shell, DealershipHandler& dealer) {
    const Question question = AddQuestion(shell.scene, "Buy this car?", "Confirm", {720, 460});
    VehicleCard& card = AddVehicleCard(shell, question.body, Place::Left(400));
    Object& column = AddColumn(question.body, Place::Fill(428, 0, 0, 0), 8, anchor::kCenter);
    Label& name = AddLabel(column, "", kHeading, Place::Top(40), anchor::kLeft);
    dealer.confirmPrice = AddPriceTag(column);
    // The card and the name follow each selection, not the opening of the question, so they are up
    // to date before it shows. The lambda holds references to the two widgets and nothing of the
    // local question.
    dealer.onSelected.Listen([&card, &name](const VehicleObject& model) {
        card.ShowModel(model);
        name.SetText(model.data.Name);
    });
    dealer.btn_buyMain->onClick.Listen(question.view, &View::Show);
    question.yes.onClick.Listen(dealer, &DealershipHandler::BuyVehicle);
}

}  // namespace

void AddDealership(SceneShell& shell, Object& tiles, VehicleData& car) {
    Object& screen = shell.AddTitledScreen(kDealership, kGarageHome, "Dealership");
    shell.Opens(AddTile(tiles, "Dealership", "sell", kHomeTile), kDealership);
    auto& dealer = screen.Add<DealershipHandler>(shell.hub);
    Object& showCar = shell.scene.Add("ShowroomCar", {0, kRideHeight, 0});
    dealer.vehicleDataDealer = BuildShowroomCar(showCar, shell.hub.catalogues);
    // Stays hidden until the dealership opens, so that it does not stand in the garage along with
    // the player's car.
    showCar.SetActive(false);

    Object& column = AddCarList(screen, dealer);
    dealer.txt_engineStage = AddLabel(column, "", kNote, Place::Top(22), anchor::kLeft);
    AddSpacer(column);
    dealer.price = AddPriceTag(column);
    dealer.btn_buyMain = AddButton(column, "Buy", Place::Top(kControl), Emphasis::Primary);
    dealer.btn_buyLocked = AddButton(column, "Prize car", Place::Top(kControl), Emphasis::Plain, "lock");
    // This button only tells why the car can't be bought; it takes no clicks and has no listener.
    dealer.btn_buyLocked->interactable = false;
    AddPurchaseQuestion(shell, dealer);

    View& view = *screen.Get<View>();
    // Both lambdas outlive this function. Capturing by reference works because car, showCar and
    // dealer are themselves references to objects that live on; a local value captured this way
    // would dangle.
    view.onShow.Listen([&] {
        car.GetObject().SetActive(false);
        showCar.SetActive(true);
        // Comes after the showroom car is switched on, so the first selection finds it active.
        dealer.SelectFirst();
    });
    view.onHide.Listen([&] {
        showCar.SetActive(false);
        car.GetObject().SetActive(true);
        // The garage's car is set up again on the way out, once it is active.
        car.Init();
    });
    dealer.onBought.Listen(screen.Add<SoundEmitter>("ui/purchase"), &SoundEmitter::Play);
    // The notice belongs to the whole interface and not to this screen, which the Back signal
    // below leaves at the same moment.
    dealer.onBought.Listen(AddNotice(shell.ui, "Your new car is in the garage"), &View::Show);
    dealer.onBought.Listen([&flow = shell.engine.flow] { flow.Send(Signal::Back()); });
    dealer.onFailed.Listen(AddPurchaseFailedNotice(shell.ui), &View::Show);
    dealer.onFailed.Listen([&dealer] {
        // After a failed purchase the same car is selected once more, which also sends its details
        // round again. With no button selected there is nothing to repeat.
        if (dealer.selectedButton) dealer.SetSelection(*dealer.selectedButton);
    });
}

void AddWarehouse(SceneShell& shell, Object& tiles, VehicleData& car) {
    Object& screen = shell.AddTitledScreen(kWarehouse, kGarageHome, "Warehouse");
    shell.Opens(AddTile(tiles, "Warehouse", "garage", kHomeTile), kWarehouse);
    auto& warehouse = screen.Add<WarehouseHandlerV2>(shell.hub);
    warehouse.vehicleData = car;
    warehouse.onFailed.Listen(AddSaveFailedNotice(screen), &View::Show);
    warehouse.onSaleFailed.Listen(AddSaleFailedNotice(screen), &View::Show);

    Object& column = AddCarList(screen, warehouse);
    // AddCarList makes the panel for the bare figures. The column fills its parent, so making the
    // panel taller gives the column room for the name and the three buttons.
    column.Parent()->Get<Widget>()->size.y = kStatPanelHeight;
    warehouse.txt_vehiclePlayerGivenName = AddLabel(column, "", Colored(kBody, kInfo), Place::Top(28), anchor::kLeft);
    AddSpacer(column);
    const NameQuestion rename =
        AddRenameQuestion(shell.scene, AddButton(column, "Rename", Place::Top(kControl), Emphasis::Plain, "edit"));
    warehouse.input_vehiclePlayerGivenName = rename.field;
    rename.yes.onClick.Listen(warehouse, &WarehouseHandlerV2::RenameSelectedVehicle);
    const SellButton sell = AddSellButton(column);
    warehouse.sellButton = sell.button;
    warehouse.txt_buttonSellPrice = sell.price;
    // The price is shown twice, on the button and in the question that it opens, and the handler
    // gets both labels.
    const SaleQuestion sale = AddSaleQuestion(shell.scene, sell.button);
    warehouse.txt_sellPrice = sale.price;
    sale.yes.onClick.Listen(warehouse, &WarehouseHandlerV2::SellVehicle);

    Button& drive = AddButton(column, "Drive this", Place::Top(kControl), Emphasis::Primary);
    drive.onClick.Listen(warehouse, &WarehouseHandlerV2::SelectVehicle);
    // Choosing a car also leaves the warehouse.
    drive.onClick.Listen([&flow = shell.engine.flow] { flow.Send(Signal::Back()); });
    screen.Get<View>()->onShow.Listen(warehouse, &WarehouseHandlerV2::Open);
}

}  // namespace holeshot
