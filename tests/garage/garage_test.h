/*
 * Puts a new player in the garage before each test and offers short ways to open a part screen,
 * preview a part, and buy or fit it.
 */
#pragma once

#include "garage/parts/cosmetic_screens.h"
#include "garage/parts/performance_screens.h"
#include "support/game_test.h"

namespace holeshot {

using Look = CustomizationMenuType;
using Upgrade = PerformanceMenuType;

/// A new player, standing in the garage.
class GarageTest : public GameTest {
protected:
    void SetUp() override {
        PlayNewPlayer();
        Play("include pieces/to_garage.play");
    }

    void Restart() { Play("include pieces/restart_in_garage.play"); }

    template <class Screen>
    Screen& Open(decltype(Screen::menuType) menu) {
        auto& screen = Find<Screen>();
        // Has to be set first, because the buttons are generated for this menu.
        screen.menuType = menu;
        screen.GenerateStoreButtons();
        return screen;
    }

    /// Opens the menu and previews the part.
    template <class Screen>
    Screen& Pick(decltype(Screen::menuType) menu, int id) {
        Screen& screen = Open<Screen>(menu);
        const auto button = std::ranges::find(screen.ButtonList, id, [](PartButton* part) { return part->Id; });
        // Stops the test with a clear message; the end iterator must not be dereferenced below.
        if (button == screen.ButtonList.end()) throw std::runtime_error("the part is not listed");
        (*button)->OnPressed();
        return screen;
    }

    void BuyLook(Look menu, int id) { Pick<VehicleCustomizeHandlerShop>(menu, id).EquipSelectedBodyPart(); }
    void FitLook(Look menu, int id) { Pick<VehicleCustomizeHandlerEquip>(menu, id).EquipSelectedBodyPart(); }
    // The car on show, with its renderers and physics, whereas CurrentCar() is the stored record.
    VehicleData& Car() { return *Find<PartScreen>().vehicleData; }
    const VehicleObject& Model() { return GetCatalogues().vehicles[CurrentCar().Id]; }
};

}  // namespace holeshot
