#pragma once

#include "engine/scene/object.h"
#include "stores/cars/vehicle_inventory.h"

namespace holeshot {

enum class SortType { RarityHi, PriceHi };

/// That share of a price, toward zero.
constexpr int ShareOf(int price, int percent) { return static_cast<int>(int64_t{price} * percent / 100); }
/// The booth mixes these for nothing, and the shop does not sell them, so they are never held as parts.
inline bool IsBoothColour(const PaintObject& paint) {
    return paint.data.Id > 0 && !paint.canBuy && paint.paintType <= PaintType::Matte;
}
/// The model's own paint for the car, which it keeps for nothing.
int OwnPaintOf(const VehicleObject& model, const Vehicle& car);

/// What the warehouse pays for a car of that model.
int SellPrice(const VehicleObject& model);

/// The nearest slot with a car in it, going round by `step` from `from`. Nothing when there is no car.
std::optional<int> StepToCar(const VehicleInventory& warehouse, int from, int step);

/// Shows a model's rarity on the star images that are the children of `holder`.
void ShowRarityStars(Object& holder, Rarity rarity, const TexturePtr& starGold, const TexturePtr& starDiamond);

/// Makes the order on the screen that of the list.
void OrderSiblings(const auto& components) {
    int index = 0;
    for (const auto& component : components) component->GetObject().SetSiblingIndex(index++);
}

/// Destroys the object of each at once, and empties the list.
void DestroyAll(auto& components) {
    for (const auto& component : std::exchange(components, {})) {
        if (component) component->GetObject().DestroyNow();
    }
}

}  // namespace holeshot
