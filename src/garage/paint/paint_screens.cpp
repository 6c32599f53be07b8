/*
 * Fills rows of swatches and puts the colour of a pressed one on the current car. A press goes
 * from the swatch to the screen that made it, which wraps the change to the car's record in a deal
 * and hands it to ShowAndSave. The highlight is not set on that path: it is read back from the car
 * each frame.
 */
#include "garage/paint/paint_screens.h"

#include "engine/ui/control.h"

namespace holeshot {

// Only the body paint screen sets paintSelection, and only the rim screen sets rimPaintHandler, so
// a swatch must be wired to the method of its own screen.
void UI_PaintButton::SelectButton() { paintSelection->SendPaint(paintID); }

void UI_PaintButton::SelectButtonRim() { rimPaintHandler->SendPaintToRim(paintID); }

void UI_PaintButton::Show(const PaintObject& paint) {
    paintObject = &paint;
    paintID = paint.data.Id;
    paintHighlight->color = paint.colorHigh.WithAlpha(1);
    paintShadow->color = paint.colorLow.WithAlpha(1);
    nameText->SetText(paint.partName);
    GetObject().name = "Button " + paint.partName;
}

void SwatchScreen::OnFrame() {
    // Polling also catches a colour that is undone after a failed write, and a switch of axle or
    // rim colour.
    for (UI_PaintButton* swatch : buttons)
        swatch->GetObject().Get<Button>()->SetSelected(IsOnCar(*swatch->paintObject));
}

UI_PaintButton& SwatchScreen::AddSwatch(const PaintObject& paint) {
    UI_PaintButton& swatch = *buttonContainer->Instantiate(buttonTemplate).Get<UI_PaintButton>();
    swatch.Show(paint);
    buttons.emplace_back(swatch);
    return swatch;
}

Task<bool> SwatchScreen::ShowAndSave(Deal deal) {
    return ShowWhileWritten(
        *this, persistent.ledger.Run(std::move(deal.Touches(persistent.warehouse))),
        [this] {
            if (vehicleData) vehicleData->Init();
        },
        onFailed);
}

void UI_PaintSelection::GenerateButtons() {
    DestroyAll(buttons);
    for (const PaintObject* paint : PAINTS) AddSwatch(*paint).paintSelection = this;
}

Task<> UI_PaintSelection::SendPaint(int paintID) {
    // A paint taken off goes back to the store, which the hub's own load leaves out.
    PaintInventory& store = persistent.paintInventory;
    co_await store.Load();
    // Taken after the wait, so the paint goes on the car that vehicleData holds by then.
    Vehicle& car = vehicleData->GetVehicle();
    const VehicleObject& model = persistent.catalogues.vehicles[car.Id];
    const PaintDatabase& paints = persistent.catalogues.paints;
    Deal deal("Painted " + paints[paintID].partName);
    ShowAndSave(std::move(deal.Touches(store).Does([&car, &model, &store, &paints, paintID] {
        const int old = std::exchange(car.PaintID, paintID);
        const bool wasBought =
            old > 0 && old != paintID && old != OwnPaintOf(model, car) && !IsBoothColour(paints[old]);
        // Going from a bought paint 7 to 9 stores one 7; picking 7 again stores nothing, as old
        // equals paintID.
        if (wasBought) store.AddRemoveItem(paints[old].data, 1);
    })));
}

void UI_PaintSelection::Sort() {
    const auto key = [this](const UI_PaintButton* swatch) {
        const PaintObject& paint = *swatch->paintObject;
        return sortType == SortType::RarityHi ? static_cast<int>(paint.rarity) : paint.priceCash;
    };
    // An exchange sort, largest key first: keys 1, 3, 2 become 3, 1, 2 after the second pass and
    // 3, 2, 1 after the third.
    for (Ref<UI_PaintButton>& first : buttons) {
        for (Ref<UI_PaintButton>& second : buttons) {
            if (key(second) < key(first)) std::swap(first, second);
        }
    }
    OrderSiblings(buttons);
}

void RimPaintHandler::GenerateButtons() {
    DestroyAll(buttons);
    // Entry 0 gets no swatch, and without a database the row stays empty.
    for (int id = 1; rimPaintDatabase && id < rimPaintDatabase->Count(); ++id) {
        const PaintObject& paint = (*rimPaintDatabase)[id];
        UI_PaintButton& swatch = AddSwatch(paint);
        swatch.rimPaintHandler = this;
        if (paint.pearlOn) swatch.paintPearl->color = paint.pearlColor.WithAlpha(0.5f);
        swatch.paintGloss->color = kWhite.WithAlpha(0.05f);
    }
}

void RimPaintHandler::SendPaintToRim(int paintID) {
    // Inside the deal, so that a colour that cannot be written is undone with it.
    ShowAndSave(
        std::move(Deal("Painted the rims").Does([this, channels = RimChannels((*rimPaintDatabase)[paintID].colorHigh)] {
            std::vector<float>& target = SelectedColor();
            // Grows a colour that is empty or too short so that the copy fits, and never cuts a
            // longer one.
            target.resize(std::max(target.size(), channels.size()));
            std::ranges::copy(channels, target.begin());
        })));
}

bool RimPaintHandler::IsOnCar(const PaintObject& paint) const {
    return SelectedColor() == RimChannels(paint.colorHigh);
}

std::vector<float>& RimPaintHandler::SelectedColor() const {
    Vehicle& car = vehicleData->GetVehicle();
    if (isFrontSelected) return isPrimaryColorSelected ? car.RimFrontColorA : car.RimFrontColorB;
    return isPrimaryColorSelected ? car.RimRearColorA : car.RimRearColorB;
}

}  // namespace holeshot
