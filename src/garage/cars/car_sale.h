#pragma once

#include "core/persistent_player.h"

namespace holeshot {

enum class Sale { Sold, NotForSale, Unwritten };

/// Sells the current car: its parts go back to their stores, its slot is emptied, and everything is saved.
/// Unless it is sold nothing changes. The caller then chooses another car.
Task<Sale> SellCurrentCar(Stores& stores, Ledger& ledger);

}  // namespace holeshot
