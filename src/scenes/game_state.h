#pragma once

#include "core/ledger.h"
#include "core/scene_loader.h"
#include "engine/base/address.h"
#include "engine/ui/flow.h"
#include "livery/plain_types.h"
#include "lobby/rooms/lobby_records.h"
#include "meta/interface/gameplay_tips.h"
#include "meta/menu_content.h"
#include "stores/stores.h"
#include "world/traffic/traffic_model.h"

namespace holeshot {

/// All that is loaded from content/ when the game starts.
struct Content {
    Catalogues catalogues;
    std::vector<LE_BrushObject> brushes;
    MapSelectionData maps;
    std::vector<TipContainer> tips;
    MenuContent menus;
    std::vector<TrafficModel> traffic;
};

/// What outlives a scene. The Game owns it, and every scene's builder is handed it.
struct GameState {
    Content& content;
    Stores& stores;
    Ledger& ledger;
    SceneLoader& loader;
    /// Each builder adds its own screens.
    FlowGraph& flowGraph;
    Address meetAddress = kDefaultMeetAddress;
};

}  // namespace holeshot
