#pragma once

#include "engine/base/color.h"
#include "engine/base/curve.h"
#include "persistence/archive.h"
#include "stores/database.h"

namespace holeshot {

enum class Rarity { Common, Uncommon, Rare, Epic, Legendary, Contraband };

/// The cash price; gold counts a hundredfold where there is none.
constexpr int64_t PriceInCash(int priceCash, int priceGold) {
    return priceCash > 0 ? priceCash : int64_t{priceGold} * 100;
}

/// The saved record of an item: only its id, typed by its kind so that a rim cannot end up among the engines.
template <class Definition>
struct Item {
    void Serialise(Archive& archive) { SAVED_FIELD(Id); }

    int Id = 0;
};

/// What every part has, whatever its kind.
struct PartInfo {
    int64_t Value() const { return PriceInCash(priceCash, priceGold); }

    TexturePtr icon;
    std::string partName = "New Part";
    /// One of a model's own parts, which no screen offers.
    bool stockItem = false;
    bool canBuy = false;
    bool canSell = false;
    int priceCash = 0;
    int priceGold = 0;
    Rarity rarity = Rarity::Common;
};

template <class Definition>
struct Part : PartInfo {
    Item<Definition> CreateItem() const { return data; }

    Item<Definition> data;
};

}  // namespace holeshot
