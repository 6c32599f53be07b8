#pragma once

#include "garage/paint/paint_screens.h"
#include "garage/parts/part_screen.h"

namespace holeshot {

/// What the cosmetic shop and the cosmetic equip screen share.
class CosmeticScreen : public PartScreen {
public:
    using PartScreen::PartScreen;

    /// Bulbs are sold, but no spare ones are ever listed.
    bool Offers(CustomizationMenuType type) const {
        using enum CustomizationMenuType;
        return role == Role::Shop || (type != FrontBulb && type != RearBulb);
    }

    CustomizationMenuType menuType = CustomizationMenuType::FrontBumper;
    /// The custom livery that a wrap has pushed aside.
    int cachedCustomLiveryID = 0;

protected:
    const PartMenu& Menu() const override { return MenuOf(menuType); }
    Task<> Load() override;
    /// Reads the pictures of every menu on the file worker.
    Task<> Prefetch();

    /// Null for none. The record stays as it is.
    void ShowOnCar(const PartInfo* part, int id);
    /// Fitting a wrap hides the custom livery, and taking the wrap off brings it back.
    void ExcludeLiveries();
};

/// Sells looks, and fits them at once.
class VehicleCustomizeHandlerShop : public CosmeticScreen {
public:
    explicit VehicleCustomizeHandlerShop(PersistentPlayer& persistentPlayer)
        : CosmeticScreen(persistentPlayer, Role::Shop) {}

protected:
    void AddButtons() override { AddPartsOnSale(); }
    void Preview(const PartButton& button) override;
    void Commit(const PartButton& button) override;
    bool CanSell(const PartButton& button) const override;
    int SalePrice(const PartButton& button) const override;
};

/// Fits the looks that the player holds.
class VehicleCustomizeHandlerEquip : public CosmeticScreen {
public:
    explicit VehicleCustomizeHandlerEquip(PersistentPlayer& persistentPlayer)
        : CosmeticScreen(persistentPlayer, Role::Equip) {}

    /// Optional: it is turned to the axle whose rim was fitted.
    Ref<RimPaintHandler> rimPaintHandler;

protected:
    void AddButtons() override;
    void Preview(const PartButton& button) override;
    void Commit(const PartButton& button) override;

private:
    PartButton& AddFixedButton(const char* caption, const char* name, int id, const TexturePtr& icon);
    /// For the families whose Stock button stands for a part of the catalogue.
};

using VehicleCustomizeCategoryShop = PartCategory<VehicleCustomizeHandlerShop>;
using VehicleCustomizeCategoryEquip = PartCategory<VehicleCustomizeHandlerEquip>;

/// Leads from the carousel back to the group of tabs that its category belongs to.
class CustomizationBackButton : public Component {
public:
    void SetCustomizationMode(bool isBody) { isBodyCustomization = isBody; }
    void GoBack();

    Ref<Button> backButton;
    bool isBodyCustomization = false;
    Ref<CosmeticScreen> cosmeticScreen;
    Ref<View> CustomizeView, BodyKitSelect, BodyAccessories, LightsAndTints;
    /// For wheels, colours and performance parts.
    Ref<View> otherGroup;

protected:
    void OnCreate() override { backButton->onClick.Listen(*this, &CustomizationBackButton::GoBack); }

private:
    View* BodyGroup() const;
};

}  // namespace holeshot
