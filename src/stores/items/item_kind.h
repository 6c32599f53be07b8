#pragma once

#include "stores/crates/crate_object.h"
#include "stores/items/cosmetic_parts.h"
#include "stores/items/performance_parts.h"

namespace holeshot {

/// Everything in which one item store's records differ from another's, but for where the store keeps its file. The keys
/// are part of the file format.
struct ItemKind {
    enum class Clearing { MemoryOnly, Saves };
    /// Each logs what the one before it does, and more.
    enum class Logs { Nothing, Removals, Additions, Allocations };

    const char* recordKey;
    Clearing clearing;
    Logs logs;
    const char* amountKey = "amount";
};

template <class Definition>
constexpr ItemKind KindOf() {
    using enum ItemKind::Clearing;
    using enum ItemKind::Logs;
    using std::same_as;
    using D = Definition;
    // clang-format off
    if (same_as<D, WindowTintObject>) return {"windowTint", MemoryOnly, Nothing};
    if (same_as<D, TireDesignObject>) return {"tireDesign", Saves,      Allocations};
    if (same_as<D, SpoilerObject>)    return {"spoiler",    Saves,      Additions};
    if (same_as<D, RimObject>)        return {"rim",        MemoryOnly, Nothing};
    if (same_as<D, InductionObject>)  return {"induction",  Saves,      Nothing};
    if (same_as<D, EngineObject>)     return {"engine",     Saves,      Allocations};
    if (same_as<D, BoltOnObject>)     return {"boltOn",     Saves,      Allocations};
    if (same_as<D, PaintObject>)      return {"paint",      Saves,      Allocations};
    if (same_as<D, NeonObject>)       return {"neon",       MemoryOnly, Allocations};
    if (same_as<D, LiveryObject>)     return {"livery",     MemoryOnly, Allocations};
    if (same_as<D, KitObject>)        return {"kit",        Saves,      Removals};
    if (same_as<D, FlameObject>)      return {"flame",      Saves,      Allocations};
    if (same_as<D, ExhaustTipObject>) return {"exhaustTip", MemoryOnly, Allocations};
    if (same_as<D, AccessoryObject>)  return {"accessory",  MemoryOnly, Allocations};
    if (same_as<D, CrateObject>)      return {"crate",      Saves,      Allocations, "cratesOpened"};
    // clang-format on
    throw "not a kind of item";
}

}  // namespace holeshot
