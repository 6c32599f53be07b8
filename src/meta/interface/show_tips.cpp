/*
 * Steps through the tips in order from a random start, wrapping to the first after the last.
 */
#include "meta/interface/show_tips.h"

namespace holeshot {

void ShowTips::NextTip() {
    if (tips.empty()) return;
    if (currentTipIndex >= std::ssize(tips)) currentTipIndex = 0;
    tipText->SetText(tips[currentTipIndex++]);
}

void ShowTips::OnEnable() {
    currentTipIndex = GetRandom().Index(tips);
    NextTip();
}

}  // namespace holeshot
