#pragma once

#include "core/persistent_player.h"

namespace holeshot {

/// Sells the current car: its parts go back to their stores, its slot is emptied, and everything is saved.
/// False, with nothing changed, for the last car or when it could not be written. The caller then chooses another
/// car.
Task<bool> SellCurrentCar(Stores& stores, Ledger& ledger);

}  // namespace holeshot
