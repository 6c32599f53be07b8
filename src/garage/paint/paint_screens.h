#pragma once

#include "core/persistent_player.h"
#include "engine/ui/label.h"
#include "garage/garage_rules.h"
#include "vehicle/vehicle_data.h"

namespace holeshot {

class RimPaintHandler;
class UI_PaintSelection;

/// A colour swatch, of the body paint screen or of the rim paint screen.
class UI_PaintButton : public Component {
public:
    void SelectButton();
    void SelectButtonRim();
    void Show(const PaintObject& paint);

    Ref<UI_PaintSelection> paintSelection;
    Ref<RimPaintHandler> rimPaintHandler;
    Ref<Graphic> paintShadow, paintPearl, paintHighlight, paintGloss;
    Ref<Label> nameText;
    const PaintObject* paintObject = nullptr;
    int paintID = 0;
};

/// A row of swatches that colour the current car for free.
class SwatchScreen : public Component {
public:
    explicit SwatchScreen(PersistentPlayer& persistent) : persistent(persistent) {}

    PersistentPlayer& persistent;
    Ref<VehicleData> vehicleData;
    /// Gives its object a Button and a UI_PaintButton.
    Template buttonTemplate;
    Ref<Object> buttonContainer;
    std::vector<Ref<UI_PaintButton>> buttons;
    /// A colour that could not be written, and so is not on the car.
    Event<> onFailed;

protected:
    virtual bool IsOnCar(const PaintObject& paint) const = 0;
    void OnFrame() override;
    UI_PaintButton& AddSwatch(const PaintObject& paint);
    /// Runs the deal, with the car's record written, and shows the car as it then is.
    Task<bool> ShowAndSave(Deal deal);
};

class UI_PaintSelection : public SwatchScreen {
public:
    using SwatchScreen::SwatchScreen;

    void GenerateButtons();
    Task<> SendPaint(int paintID);
    /// The rarest or the dearest first.
    void Sort();

    SortType sortType = SortType::RarityHi;
    std::vector<const PaintObject*> PAINTS;

protected:
    bool IsOnCar(const PaintObject& paint) const override { return vehicleData->paintObject == &paint; }
    void OnStart() override { GenerateButtons(); }
};

class RimPaintHandler : public SwatchScreen {
public:
    using SwatchScreen::SwatchScreen;

    void GenerateButtons();
    void SendPaintToRim(int paintID);
    void SelectPrimaryColor() { isPrimaryColorSelected = true; }
    void SelectSecondaryColor() { isPrimaryColorSelected = false; }
    void SetFrontWheel() { isFrontSelected = true; }
    void SetRearWheel() { isFrontSelected = false; }

    bool isFrontSelected = false;
    bool isPrimaryColorSelected = false;
    const PaintDatabase* rimPaintDatabase = nullptr;

protected:
    bool IsOnCar(const PaintObject& paint) const override;
    void OnStart() override { GenerateButtons(); }

private:
    std::vector<float>& SelectedColor() const;
};

}  // namespace holeshot
