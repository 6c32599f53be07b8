#pragma once

#include "garage/cars/car_list.h"
#include "vehicle/preset_cars.h"

namespace holeshot {

/// A price in cash, in gold or in both. What is not asked for is hidden.
struct PriceTag {
    void Show(int cash, int gold) const;

    Ref<Object> cashParent, goldParent, plusText;
    Ref<Label> cashPriceText, goldPriceText;
};

/// Sells the models of the catalogue. A car that is bought becomes the current one.
class DealershipHandler : public CarList {
public:
    using CarList::CarList;

    void SetSelection(VehicleButtonInfo& button) override;
    Task<> BuyVehicle();

    Ref<VehicleDataDealer> vehicleDataDealer;
    Ref<Label> txt_engineStage;
    Ref<Button> btn_buyMain, btn_buyLocked;
    PriceTag price, confirmPrice;
    Event<const VehicleObject&> onSelected;
    Event<> onBought;
    /// The purchase could not be written, so nothing was paid and no car came.
    Event<> onFailed;

protected:
    void OnStart() override;
};

}  // namespace holeshot
