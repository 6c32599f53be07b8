#pragma once

#include "meta/crates/crate_handler.h"
#include "meta/interface/count_badge.h"

namespace holeshot {

/// The badge that says how many crates the player's gold would buy.
class CrateButtonNotifs : public CountBadge {
public:
    explicit CrateButtonNotifs(PersistentPlayer& persistent) : persistent(persistent) {}

    void GrabCrateItems();

    Ref<Object> CONTENT_CONTAINER;
    std::vector<CrateHandler*> ALL_CARDS;

protected:
    void OnStart() override { GrabCrateItems(); }

private:
    PersistentPlayer& persistent;
};

}  // namespace holeshot
