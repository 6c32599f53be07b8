/*
 * Rules for prices, paints, slots and stars that hold no state: each works from its arguments
 * alone.
 */
#include "garage/garage_rules.h"

#include "engine/ui/graphic.h"

namespace holeshot {

int SellPrice(const VehicleObject& model) {
    constexpr int64_t kCashPerGold = 2000, kMostForGold = 1'000'000;
    if (model.priceCash > 0) return Truncate(static_cast<float>(model.priceCash) * 0.25f);
    // The product is taken in 64 bits before the cap: 10 gold gives 10 * 2000 / 4 = 5000 cash, and
    // 2000 gold or more gives 1,000,000.
    return static_cast<int>(std::clamp<int64_t>(model.priceGold * kCashPerGold / 4, 0, kMostForGold));
}

int OwnPaintOf(const VehicleObject& model, const Vehicle& car) {
    return FindAt(model.stockPaints, car.ConfiguredPaintID) ? model.stockPaints[car.ConfiguredPaintID]->data.Id : 0;
}

std::optional<int> StepToCar(const VehicleInventory& warehouse, int from, int step) {
    const int count = warehouse.SlotCount();
    for (int steps = 1; steps <= count; ++steps) {
        // The second modulo brings a negative index back into range: from 0 by -1 among 5 slots,
        // -1 + 5 gives 4. The last try is `from` itself, so a lone car is still found.
        const int slot = ((from + steps * step) % count + count) % count;
        if (!warehouse.GetSlots()[slot].IsFree()) return slot;
    }
    return std::nullopt;
}

void ShowRarityStars(Object& holder, Rarity rarity, const TexturePtr& starGold, const TexturePtr& starDiamond) {
    const bool isContraband = rarity == Rarity::Contraband;
    for (int i = 0; i < holder.ChildCount(); ++i) {
        holder.Child(i).SetActive(isContraband || i <= static_cast<int>(rarity));
        holder.Child(i).Get<Image>()->sprite = isContraband ? starDiamond : starGold;
    }
}

}  // namespace holeshot
