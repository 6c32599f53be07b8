/*
 * Holds the catalogues side by side in one struct, which users such as VehicleInventory keep by
 * const reference, so it must outlive them.
 */
#pragma once

#include "persistence/level_algo_data.h"
#include "stores/crates/crate_object.h"
#include "stores/looks/item_rarity.h"
#include "stores/series/event_series_object.h"

namespace holeshot {

/// Every definition in the game. They point at one another, so this is filled in place and never copied.
struct Catalogues {
    // Needed because declaring the copy constructor, even as deleted, takes away the implicit
    // default one.
    Catalogues() = default;
    // A copied model's stockEngineObject, for one, would still point into the engines of the
    // original.
    Catalogues(const Catalogues&) = delete;
    Catalogues& operator=(const Catalogues&) = delete;

    LevelAlgoData levels;
    EngineDatabase engines;
    InductionDatabase induction;
    BoltOnDatabase boltOns;
    WindowTintDatabase windowTints;
    TireDesignDatabase tireDesigns;
    SpoilerDatabase spoilers;
    RimDatabase rims;
    PaintDatabase paints;
    NeonDatabase neons;
    LiveryDatabase liveries;
    ExhaustTipDatabase exhaustTips;
    AccessoryDatabase accessories;
    FlameDatabase flames;
    VehicleDatabase vehicles;
    AchievementDatabase achievements;
    CrateDatabase crates;
    RacerPresetDatabase racers;
    PolicePresetDatabase police;
    ProgressDatabase series;
    ItemRaritySO rarityLooks;
    std::vector<CharacterObject> characters;
    std::vector<DialogGroupObject> dialogs;
};

}  // namespace holeshot
