#pragma once

#include "stores/stores.h"

namespace holeshot {

// Saving, loading and clearing everything, as the table of stores says. These belong to the run: they go on when
// the scene that asked for them ends.

inline constexpr int kCashCap = 1'000'000'000;

using StatusSink = std::function<void(const std::string&)>;

/// Writes every store given as one transaction: after a kill at any moment the next start finds all of them as
/// before or all as after. False, with the stores' memory put back as it was and a log line, when it could not.
Task<bool> CommitStores(Stores& stores, std::vector<Store*> touched);

/// Every store of the whole state, as one transaction; true when it was written.
Task<bool> SaveWholeState(Stores& stores, StatusSink status = {});
/// A store without a readable file keeps what it has.
Task<bool> LoadWholeState(Stores& stores, StatusSink status = {});
/// Keeps a copy of every file that a new account replaces, then empties the stores that it starts without, as one
/// transaction. False, with nothing emptied, when a copy or the commit failed.
Task<bool> ClearForNewAccount(Stores& stores);

}  // namespace holeshot
