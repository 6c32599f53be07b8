#pragma once

#include "stores/crates/crate_object.h"
#include "stores/items/cosmetic_parts.h"
#include "stores/items/performance_parts.h"

namespace holeshot {

/// Everything in which one item store differs from another. Keys, names and tokens are part of the file format.
struct ItemKind {
    enum class Clearing { MemoryOnly, Saves };
    /// Each logs what the one before it does, and more.
    enum class Logs { Nothing, Removals, Additions, Allocations };

    const char* recordKey;
    const char* fileName;
    const char* token;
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
    if (same_as<D, WindowTintObject>) return {"windowTint", "wind.json",       "smokedglas5",                          MemoryOnly, Nothing};
    if (same_as<D, TireDesignObject>) return {"tireDesign", "grip.json",       "225451795",                            Saves,      Allocations};
    if (same_as<D, SpoilerObject>)    return {"spoiler",    "pants.json",      "downforcing",                          Saves,      Additions};
    if (same_as<D, RimObject>)        return {"rim",        "base.json",       "alloy",                                MemoryOnly, Nothing};
    if (same_as<D, InductionObject>)  return {"induction",  "duct.json",       "BoostUps",                             Saves,      Nothing};
    if (same_as<D, EngineObject>)     return {"engine",     "enginePhys.json", "crank8",                               Saves,      Allocations};
    if (same_as<D, BoltOnObject>)     return {"boltOn",     "lighting.json",   "tightenuntilitgoesloosenow",           Saves,      Allocations};
    if (same_as<D, PaintObject>)      return {"paint",      "colors.json",     "wetclearcot",                          Saves,      Allocations};
    if (same_as<D, NeonObject>)       return {"neon",       "tokyo.json",      "GlowUnderTheSillsAlongTheHarbourRoad", MemoryOnly, Allocations};
    if (same_as<D, LiveryObject>)     return {"livery",     "wrapper.json",    "stripesandflames",                     MemoryOnly, Allocations};
    if (same_as<D, KitObject>)        return {"kit",        "",                "widebod1",                             Saves,      Removals};
    if (same_as<D, FlameObject>)      return {"flame",      "ember.json",      "ember",                                Saves,      Allocations};
    if (same_as<D, ExhaustTipObject>) return {"exhaustTip", "exit.json",       "BurntTipTi",                           MemoryOnly, Allocations};
    if (same_as<D, AccessoryObject>)  return {"accessory",  "misc.json",       "bulbs12",                              MemoryOnly, Allocations};
    if (same_as<D, CrateObject>)      return {"crate",      "cubes.json",      "crowbars",                             Saves,      Allocations, "cratesOpened"};
    // clang-format on
    throw "not a kind of item";
}

}  // namespace holeshot
