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
/// Writes every store given as one transaction: after a kill at any moment the next start finds all of them as
/// before or all as after. False, with the stores' memory put back as it was and a log line, when it could not.
Task<bool> CommitStores(Stores& stores, std::vector<Store*> touched);
/// Empties the stores that a new account starts without; true when all were saved.
Task<bool> ClearForNewAccount(Stores& stores);

}  // namespace holeshot
