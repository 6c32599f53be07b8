#pragma once

#include "garage/parts/part_screen.h"

namespace holeshot {

/// What the performance shop and the performance equip screen share.
class PerformanceScreen : public PartScreen {
public:
    using PartScreen::PartScreen;

    PerformanceMenuType menuType = PerformanceMenuType::Engine;

protected:
    const PartMenu& Menu() const override { return MenuOf(menuType); }
    /// Writes the stat lines and shows the part. The car's stats stay those of its record.
    void Preview(const PartButton& button) override;
};

/// Sells performance parts into the player's stores.
class VehiclePerformanceHandlerShop : public PerformanceScreen {
public:
    explicit VehiclePerformanceHandlerShop(PersistentPlayer& persistentPlayer)
        : PerformanceScreen(persistentPlayer, Role::Shop) {}

protected:
    Task<> Load() override { co_return; }
    void AddButtons() override { AddPartsOnSale(); }
    void Commit(const PartButton& button) override;
};

/// Fits and sells the performance parts that the player holds, beside the car's stats.
class VehiclePerformanceHandlerEquip : public PerformanceScreen {
public:
    explicit VehiclePerformanceHandlerEquip(PersistentPlayer& persistentPlayer)
        : PerformanceScreen(persistentPlayer, Role::Equip) {}

    void CheckRarity() { ShowRarityStars(*StarParent, Model().rarity, starGold, starDiamond); }
    void GetTier();

    Ref<Object> StarParent;
    TexturePtr starGold, starDiamond;
    Ref<Label> txt_power, txt_grip, txt_shift, txt_weight, vehicleRanking, vehicleTier;
    Ref<Slider> slider_powerCurrent, slider_powerNew, slider_gripCurrent, slider_gripNew;
    Ref<Slider> slider_shiftCurrent, slider_shiftNew, slider_weightCurrent, slider_weightNew;

protected:
    Task<> Load() override;
    void AddButtons() override;
    void Preview(const PartButton& button) override;
    void Commit(const PartButton& button) override;
    bool CanSell(const PartButton& button) const override { return !button.isStock && button.ownedAmount > 0; }
    int SalePrice(const PartButton& button) const override;
    void OnFrame() override;

private:
    void ShowStats();
};

using VehiclePerformanceCategoryShop = PartCategory<VehiclePerformanceHandlerShop>;
using VehiclePerformanceCategoryEquip = PartCategory<VehiclePerformanceHandlerEquip>;

}  // namespace holeshot
