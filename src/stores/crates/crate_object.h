/*
 * Describes a crate with its prizes in three tiers, their drop rates and its costs.
 */
#pragma once

#include <optional>
#include <variant>

#include "stores/items/performance_parts.h"

namespace holeshot {

// The variant holds only a pointer, so this declaration is enough here.
struct VehicleObject;

using CratePrize = std::variant<const EngineObject*, const InductionObject*, const BoltOnObject*, const VehicleObject*>;

struct CrateObject {
    // Tier 3 gets what the others leave: 100 - 65 - 25 = 10. Above 100 together, they make this
    // negative.
    int DropRateForTier3() const { return 100 - dropRateForTier1 - dropRateForTier2; }

    std::string name;
    TexturePtr crateDesign;
    std::vector<CratePrize> itemsTier1, itemsTier2, itemsTier3;
    std::optional<CratePrize> pityReward;
    /// In percent.
    int dropRateForTier1 = 65;
    int dropRateForTier2 = 25;
    int promoMultiplier = 10;
    int pityBonus = 10;
    int goldCost = 250;
    int keyACost = 0;
    int keyBCost = 0;
    Item<CrateObject> data;
};

using Crate = Item<CrateObject>;
using CrateDatabase = Database<CrateObject>;

}  // namespace holeshot
