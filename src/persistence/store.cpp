/*
 * Stages each store, writes the staged files as one commit and settles each store with the
 * outcome.
 */
#include "persistence/store.h"

#include "engine/base/log.h"

namespace holeshot {

Task<bool> CommitTogether(DataHandler& codec, std::vector<Store*> stores) {
    std::vector<DataHandler::Staged> staged;
    for (Store* store : stores) {
        if (std::optional<DataHandler::Staged> file = store->Stage()) staged.push_back(std::move(*file));
    }
    bool written = false;
    // One store that cannot be staged holds back the others, so no file gets ahead of the rest.
    if (staged.size() == stores.size()) {
        written = co_await codec.Commit(std::move(staged));
    } else {
        LogError("Nothing was saved, since {} of {} files could not be written", stores.size() - staged.size(),
                 stores.size());
    }
    // Includes stores that staged nothing, since StoreOf queues an entry for those too.
    for (Store* store : stores) store->Settle(written);
    if (!written) LogError("The last change was not saved, and is undone");
    co_return written;
}

}  // namespace holeshot
