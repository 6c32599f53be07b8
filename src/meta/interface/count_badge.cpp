#include "meta/interface/count_badge.h"

namespace holeshot {

void CountBadge::ShowCount(int count) {
    notifCount = count;
    GetWidget().hidden = count <= 0;
    amount->SetText(count > 99 ? "99+" : std::to_string(count));
    redIcon->sprite = redIcons[count > 99 ? 2 : count > 9 ? 1 : 0];
}

}  // namespace holeshot
