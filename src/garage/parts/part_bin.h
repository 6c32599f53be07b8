#pragma once

#include <variant>

#include "core/ledger.h"
#include "stores/items/item_store.h"

namespace holeshot {

/// A part store and its catalogue, of whichever kind.
class PartBin {
public:
    struct Spare {
        int id;
        int amount;
    };

    template <class Definition>
    PartBin(ItemStore<Definition>& store) : store(&store) {}

    int CatalogueSize() const;
    /// Entry 0 for an id outside the catalogue.
    const PartInfo& Part(int id) const;
    /// In slot order.
    std::vector<Spare> Spares() const;
    int AmountOf(int id) const;
    void Add(int id, int amount) const;
    /// The deal writes this store.
    void TouchIn(Deal& deal) const;

private:
    template <class... Definitions>
    using AnyStore = std::variant<ItemStore<Definitions>*...>;

    AnyStore<KitObject, WindowTintObject, AccessoryObject, ExhaustTipObject, SpoilerObject, RimObject, TireDesignObject,
             LiveryObject, PaintObject, EngineObject, InductionObject, BoltOnObject>
        store;
};

}  // namespace holeshot
