#pragma once

#include <span>

#include "core/persistent_player.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "garage/plain_types.h"

namespace holeshot {

/// Gives each warehouse slot, free or not, a button below itself.
class VehicleListLoader : public Component {
public:
    explicit VehicleListLoader(PersistentPlayer& persistentData) : persistentData(persistentData) {}

    /// Gives its object a VehicleButton.
    Template button;
    int totalCars = 0;
    int iconsGenerated = 0;

protected:
    void OnStart() override;

private:
    Task<> GenerateIcons();

    PersistentPlayer& persistentData;
};

/// Measures how far each button of a sideways list is from the place where the list would snap.
class CarSort : public Component {
public:
    void NextButton() {}
    void PreviousButton() {}
    void SnapButton() {}

    Ref<Widget> snapLocation;
    Ref<Object> vehicleListParent;
    Ref<ScrollView> scrollRect;
    std::vector<float> vehiclePositions;
    float snapLocationPosition = 0;
    float scrollRectVelocity = 0;

protected:
    void OnStart() override { snapLocationPosition = snapLocation->ToScreen().origin.x; }
    void OnFrame() override;
};

class SortButton : public Component {
public:
    enum class Sorter { price, weight, horsepower, torque, topSpeed, grip, productionYear };

    void ChangeSortMode() {
        sortMode =
            sortMode == Sorter::productionYear ? Sorter::price : static_cast<Sorter>(static_cast<int>(sortMode) + 1);
    }
    void ChangeSortRange() { isAscending = !isAscending; }

    Sorter sortMode = Sorter::price;
    bool isAscending = true;
};

class VehicleList : public Component {
public:
    /// Adds a child that shows that sprite.
    void SetRimTextures(int index) { GetObject().Instantiate(imageTemplate).Get<Image>()->sprite = sprites.at(index); }

    const VehicleDatabase* vehDatabase = nullptr;
    std::span<const VehicleObject> vehicles;
    /// Gives its object an Image.
    Template imageTemplate;
    std::vector<TexturePtr> sprites;

protected:
    void OnStart() override { vehicles = vehDatabase->objects; }
};

class WheelPaint : public Component {
public:
    /// Brings it in front of its siblings.
    void SelectPaintButton() { GetObject().SetSiblingIndex(GetObject().Parent()->ChildCount() - 1); }
};

}  // namespace holeshot
