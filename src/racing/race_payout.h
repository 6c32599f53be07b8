#pragma once

#include "engine/base/random.h"
#include "persistence/player.h"
#include "stores/series/event_series_object.h"

namespace holeshot {

struct RacePayout {
    /// What the player gets.
    Currency paid;
    /// The part of the cash that is called a bonus.
    int bonusCash = 0;
    /// What the result screen counts up to, which after a loss is less than was paid.
    int shownExperience = 0;
};

RacePayout WinPayout(const EventObject& race, int baseCash, int baseExperience);
RacePayout LossPayout(const EventObject& race, int cash, int experience);
/// Draws the base amounts: the cash first.
RacePayout DrawPayout(const EventObject& race, bool won, Random& random);

}  // namespace holeshot
