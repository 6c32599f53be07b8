#pragma once

#include "stores/stores.h"

namespace holeshot {

// Saving, loading and clearing everything, one store after another. These belong to the run: they go on when the
// scene that asked for them ends.

inline constexpr int kCashCap = 1'000'000'000;

using StatusSink = std::function<void(const std::string&)>;

/// Tries every store; true when all were saved.
Task<bool> SaveWholeState(Stores& stores, StatusSink status = {});
/// A store without a readable file keeps what it has.
Task<bool> LoadWholeState(Stores& stores, StatusSink status = {});
/// Empties the stores that a new account starts without; true when all were saved.
Task<bool> ClearForNewAccount(Stores& stores);

}  // namespace holeshot
