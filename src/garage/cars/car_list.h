#pragma once

#include "core/persistent_player.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "garage/garage_rules.h"

namespace holeshot {

class CarList;

struct FlagDataBase {
    void SortFlags() {}

    VehicleRegion vehicleRegion = VehicleRegion::None;
    /// By region.
    std::vector<TexturePtr> flagSprites;
};

/// A car in the dealership's list or in the warehouse's.
class VehicleButtonInfo : public Component {
public:
    void OnPressed();
    void GetTier();

    Ref<CarList> handler;
    const VehicleObject* vehicleObject = nullptr;
    int rating = 0;
    /// In the warehouse.
    int slotIndex = 0;
    Ref<Image> vehiclePreview;
    Ref<Label> nameText, vehicleRanking, vehicleTier;
    Ref<Object> selectedBorder;

protected:
    void OnStart() override;
};

using WarehouseVehicleButtonInfo = VehicleButtonInfo;

/// Cars in the order of their ratings, and the factory figures of the one that is selected.
class CarList : public Component {
public:
    explicit CarList(PersistentPlayer& persistent) : persistent(persistent) {}

    virtual void SetSelection(VehicleButtonInfo& button);
    void SelectFirst();
    void DestroyButtons() { DestroyAll(buttonList); }

    PersistentPlayer& persistent;
    /// Gives its object a VehicleButtonInfo.
    Template buttonTemplate;
    Ref<Object> buttonContainer, StarParent;
    TexturePtr starGold, starDiamond;
    FlagDataBase flagData;
    Ref<Image> countryFlag;
    Ref<Label> txt_modelName, txt_power, txt_grip, txt_shift, txt_weight, vehicleRatingChar, vehicleRatingValue;

    std::vector<Ref<VehicleButtonInfo>> buttonList;
    Ref<VehicleButtonInfo> selectedButton;

protected:
    VehicleButtonInfo& AddButton(const VehicleObject& model);
    void SortButtons();
    static int StockPower(const VehicleObject& model);
};

}  // namespace holeshot
