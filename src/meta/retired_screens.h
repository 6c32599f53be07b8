#pragma once

#include "meta/calendar/daily_reward_button.h"
#include "meta/crates/prize_showcase.h"

namespace holeshot {

// The earlier crate card and daily reward, which no scene uses.

struct SysTimeGetter {
    /// A coarse clock in seconds: local time, with months of equal length and no year.
    static int GetSysTime(int64_t now);
};

/// Counts a day down, and grants nothing.
class DailyRewardHandler : public Component {
public:
    void ClaimReward();

    Ref<Object> claimButton;
    Ref<Label> timerText;
    Ref<DailyRewardButton> currentBox;
    int lastRewardClaim = 0;

protected:
    void OnFrame() override;

private:
    int SecondsLeft() const;
};

namespace retired {

class Crate : public PrizeShowcase {
public:
    using PrizeShowcase::CyclePreviews;
    /// The new picture lands a little large, while its tint clears.
    Task<> SwapPicture(TexturePtr picture, float seconds);

    int goldPrice = 0, keyPrice = 0, pityCounter = 0;
    std::vector<CratePrize> itemsTier1, itemsTier2, itemsTier3;
};

}  // namespace retired

}  // namespace holeshot
