/*
 * Builds the screen where the player steps through the cars in the warehouse, renames them, sells
 * them and sees their rims. AddLineUp makes one WarehouseHandler, and the arrows, the sale and the
 * screen's show event all call it. The car on show is a single VehicleData that the handler is
 * given by reference. The widgets are not told when it changes: callbacks that run each frame read
 * it and the hub, and bring names, swatches, rim pictures and buttons up to date.
 */
#include "engine/engine.h"
#include "garage/cards/list_widgets.h"
#include "garage/cars/warehouse_handlers.h"
#include "meta/gestures/pointer_drags.h"
#include "scenes/garage/garage_screens.h"
#include "vehicle/rendering/rim_icons.h"
#include "vehicle/vehicle_data.h"

namespace holeshot {
namespace {

using namespace theme;

constexpr const char* kLineUp = "Garage/LineUp";
// The deck is this plus a margin above and below, and the floor's touch area in AddFloorDrag stops
// at the same height. Use the same sum in both if the deck changes.
constexpr float kDeckRow = 96;

/// The car's model and its own name, which can be changed, between the arrows that step along the line.
void AddNamePlate(SceneShell& shell, Object& row, WarehouseHandler& warehouse) {
    PersistentPlayer& hub = shell.hub;
    Button& previous = AddIconButton(row, "Previous in line", "back", Place::Left(kControl));
    previous.onClick.Listen(warehouse, &WarehouseHandler::PreviousVehicle);

    Object& plate = AddBox(row, Place::Left(420), kRaised).GetObject();
    Label& model = AddLabel(plate, "", kHeading, Place::Top(40, 10, 84));
    auto& rename = plate.Add<VehicleRename>();
    rename.warehouseHandler = warehouse;
    rename.vehicleName = AddLabel(plate, "", Colored(kBody, kInfo), Place::Bottom(28, 12, 84));
    // The question's field goes to the component as well, because RenameSelectedVehicle takes no
    // argument and needs another way to the typed name.
    const NameQuestion question =
        AddRenameQuestion(shell.scene, AddIconButton(plate, "Rename in line", "edit", Place::Right(kControl, 16)));
    rename.inputField = question.field;
    question.yes.onClick.Listen(rename, &VehicleRename::RenameSelectedVehicle);

    Button& next = AddIconButton(row, "Next in line", "forward", Place::Left(kControl));
    next.onClick.Listen(warehouse, &WarehouseHandler::NextCar);

    // Dereferenced while the screen is being built, so AddLineUp has to set selectedVehicleData
    // before it calls this.
    VehicleData& car = *warehouse.selectedVehicleData;
    // The names captured by reference are themselves references, so the callback holds the objects
    // and not this function's locals. The array of arrows is a local, and so it is copied in.
    plate.Add<EachFrame>([&hub, &car, &model, &rename, arrows = std::array{&previous, &next}] {
        model.SetText(hub.catalogues.vehicles[car.GetVehicle().Id].data.Name);
        // Stepping and selling change the car on show as well as renaming.
        rename.UpdateVehicleInfo();
        // With one car there is nowhere to step: a count of 1 turns both arrows off, and 2 turns
        // them on again.
        for (Button* arrow : arrows) arrow->interactable = hub.warehouse.UsedSlotCount() > 1;
    });
}

/// The fitted rims in pictures, and their two colours as swatches that come to the front when tapped.
void AddWheelCard(SceneShell& shell, Object& row, VehicleData& car) {
    Object& card = AddBox(row, Place::Left(272), kRaised).GetObject();
    AddLabel(card, "Wheels", Colored(kNote, kMuted), Place::Top(24, 4, 12), anchor::kLeft);

    Object& strip = AddRow(card, Place::Fill(8, 28, 112, 6), 4, anchor::kLeft);
    auto& rims = strip.Add<VehicleList>();
    rims.vehDatabase = &shell.hub.catalogues.vehicles;
    rims.imageTemplate = [](Object& image) {
        image.Add<Widget>(Place::Left(72));
        image.Add<Image>();
    };
    // Rims have no pictures of their own: each is photographed when a car first shows it.
    rims.sprites.resize(shell.hub.catalogues.rims.objects.size());
    // The result is dereferenced at once, so an IconRimRenderer must already be somewhere under
    // the scene's root.
    IconRimRenderer& stage = *shell.scene.Root().GetInChildren<IconRimRenderer>();

    Object& swatches = AddWidget(card, "Rim colours", Place::Fill(172, 28, 8, 6));
    std::vector<Box*> faces;
    // The second swatch starts only 32 to the right of the first, so the two share some room.
    for (const auto& [name, offset] : {std::pair{"Rim colour A", 0.0f}, {"Rim colour B", 32.0f}}) {
        Button& swatch = AddBlankButton(swatches, name, Place::At(anchor::kTopLeft, {offset, 0}, Vec2(kControl - 4)));
        faces.push_back(&AddBox(swatch.GetObject(), Place::Fill(6), kWhite, 6));
        swatch.onClick.Listen(swatch.GetObject().Add<WheelPaint>(), &WheelPaint::SelectPaintButton);
    }

    // The colours are copied every frame, but the pictures are rebuilt only when the pair of rims
    // differs from `shown`, which the callback keeps between frames. That is why it is mutable.
    // While either rim is null it returns before it updates `shown`, so the old pictures stay
    // until both rims are known.
    card.Add<EachFrame>(
        [&car, &rims, &stage, faces, shown = std::pair<const RimObject*, const RimObject*>{}]() mutable {
            faces[0]->color = car.rimFrontColorA;
            faces[1]->color = car.rimFrontColorB;
            const std::pair fitted{car.frontRimObj, car.rearRimObj};
            if (fitted == shown || !fitted.first || !fitted.second) return;
            shown = fitted;
            // The old pictures go at once, so that the two added below are the strip's only
            // children.
            rims.GetObject().DestroyChildrenNow();
            for (const RimObject* rim : {fitted.first, fitted.second}) {
                // A rim's id is its index here, so ids must stay below the number of rims in the
                // catalogue, to which the sprites were sized. If both axles carry the same rim,
                // the second pass reuses the picture that the first one stored.
                TexturePtr& picture = rims.sprites.at(rim->data.Id);
                if (!picture) picture = stage.RenderIcon(rim);
                rims.SetRimTextures(rim->data.Id);
            }
        });
}

/// A drag over the floor walks the camera round the cars, within the room.
void AddFloorDrag(Object& screen, Camera& camera) {
    Object& eye = camera.GetObject();
    // Where the camera stands when the screen is built counts as its resting place. The limits
    // below are taken from it, and it goes back there when the screen hides.
    const Vec3 usual = eye.Position();
    auto& drag = screen.Add<CameraMovement>(camera);
    // Sideways the limits are fixed, but in depth they follow the resting place: from z = 6 the
    // camera may go from 4.5 to 9. The lowest and highest y are equal, so its height can't change.
    drag.minPosition = {-4.5f, usual.y, usual.z - 1.5f};
    drag.maxPosition = {4.5f, usual.y, usual.z + 3};
    drag.SetEnabled(false);
    // So that a script can put a finger on the floor by name; the drag reads it itself.
    AddWidget(screen, "Floor", Place::Fill(0, kTopBar, 0, kDeckRow + 2 * kMargin)).Add<TouchArea>();
    View& view = *screen.Get<View>();
    view.onShow.Listen([&drag] { drag.SetEnabled(true); });
    // `usual` is a local and is copied in. Without the reset, the other screens would see the car
    // from wherever the last drag ended.
    view.onHide.Listen([&drag, &eye, usual] {
        drag.SetEnabled(false);
        eye.SetPosition(usual);
    });
    Box& hint = AddBox(screen, Place::At(anchor::kTopLeft, {kMargin, kTopBar}, {300, 40}), kPanel);
    AddLabel(hint.GetObject(), "Drag the floor to look round", kNote);
}

}  // namespace

void AddLineUp(SceneShell& shell, Button& entry, VehicleData& car, Camera& camera) {
    Object& screen = shell.AddTitledScreen(kLineUp, kGarageHome, "Line-up");
    shell.Opens(entry, kLineUp);
    AddFloorDrag(screen, camera);
    auto& warehouse = screen.Add<WarehouseHandler>(shell.hub);
    // Set before the name plate is built, since AddNamePlate reads the car through the handler.
    warehouse.selectedVehicleData = car;
    warehouse.onFailed.Listen(AddSaveFailedNotice(screen), &View::Show);
    warehouse.onSaleFailed.Listen(AddSaleFailedNotice(screen), &View::Show);

    AddDeck(screen, kDeckRow + 2 * kMargin);
    Object& row = AddRow(screen, Place::Bottom(kDeckRow, kMargin, kMargin));
    AddNamePlate(shell, row, warehouse);
    AddWheelCard(shell, row, car);

    Object& column = AddColumn(row, Place::Left(kSidePanelWidth), 0, anchor::kCenter);
    const SellButton sell = AddSellButton(column);
    // The price is shown twice, on the button and in the question that it opens, and the handler
    // fills both labels.
    warehouse.txt_buttonSellPrice = sell.price;
    const SaleQuestion sale = AddSaleQuestion(shell.scene, sell.button);
    warehouse.txt_sellPrice = sale.price;
    sale.yes.onClick.Listen(warehouse, &WarehouseHandler::SellVehicle);
    // The last car can't be sold: with two cars the button works, and after one is sold the count
    // is 1 and it turns off.
    column.Add<EachFrame>(
        [&button = sell.button, &hub = shell.hub] { button.interactable = hub.warehouse.UsedSlotCount() > 1; });
    screen.Get<View>()->onShow.Listen(warehouse, &WarehouseHandler::Open);
}

}  // namespace holeshot
