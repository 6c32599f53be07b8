#pragma once

#include "meta/crates/crate_unbox_card.h"
#include "meta/crates/prize_showcase.h"
#include "vehicle/vehicle_data.h"

namespace holeshot {

/// The tier that a roll from 0 to 99 falls in.
const std::vector<CratePrize>& TierFor(const CrateObject& crate, int roll);
/// Loading the content makes sure that every tier which can be drawn has a prize.
CratePrize DrawPrize(const CrateObject& crate, Random& random);
/// A line for each tier that can be drawn.
std::string OddsText(const CrateObject& crate);

/// One crate's card in the shop.
class CrateHandler : public PrizeShowcase {
public:
    CrateHandler(PersistentPlayer& persistent, const CrateObject& crateObject)
        : crateObject(crateObject), persistent(persistent) {}

    /// Does nothing when the gold is lacking.
    void BuyCrate();
    bool CanBuy() const { return persistent.GetPlayer().CanAfford({.gold = crateObject.goldCost}); }

    const CrateObject& crateObject;
    /// The scene's car, which becomes the prize when that is a car.
    Ref<VehicleData> vehicleData;
    Ref<CrateUnboxCard> crateUnboxCard;
    Ref<Label> goldPriceText;
    /// What the menu's badge reckons with.
    int goldPrice = 0;
    TexturePtr drawnSprite;
    bool isOpeningCrate = false;
    /// The crate could not be written, so nothing was paid and nothing won.
    Event<> onFailed;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { previews.Stop(); }

private:
    Task<> Draw();
    template <class Part>
    void GrantPart(Deal& deal, const Part& part, ItemStore<Part>& store,
                   void (CrateUnboxCard::*show)(TexturePtr, const Part&));
    void Grant(Deal& deal, const EngineObject& part);
    void Grant(Deal& deal, const InductionObject& part);
    void Grant(Deal& deal, const BoltOnObject& part);
    void Grant(Deal& deal, const VehicleObject& car);

    PersistentPlayer& persistent;
    Task<> previews;
};

/// The pop-up with a crate's odds.
class CheckCrateRewards : public Component {
public:
    void ShowCrateRewards(const CrateHandler& crate);

    Ref<View> popUpView;
    Ref<Label> descriptionText;
};

}  // namespace holeshot
