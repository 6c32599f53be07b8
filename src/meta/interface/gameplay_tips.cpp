/*
 * Picks a random container, then a random tip in it, with "Loading..." when either is empty.
 */
#include "meta/interface/gameplay_tips.h"

namespace holeshot {

void GameplayTips::NextTip() {
    const TipContainer* container = tipDatabases.empty() ? nullptr : GetRandom().Pick(tipDatabases);
    tipText->SetText(container && !container->tips.empty() ? GetRandom().Pick(container->tips) : "Loading...");
}

}  // namespace holeshot
