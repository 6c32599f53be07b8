/*
 * Counts down one day between claims on the coarse clock of SysTimeGetter, and fades a new picture
 * into a crate card. OnFrame and ClaimReward share SecondsLeft, so the button and the claim follow
 * the same rule.
 */
#include "meta/retired_screens.h"

#include "engine/base/date_time.h"
#include "engine/base/log.h"

namespace holeshot {

int SysTimeGetter::GetSysTime(int64_t now) {
    constexpr float kDaysPerMonth = 30.41f;
    const DateTime time = ToLocalTime(now);
    return Truncate(static_cast<float>(time.month) * kDaysPerMonth * 24 * 60 * 60) + time.day * kSecondsPerDay +
           time.hour * kSecondsPerHour + time.minute * kSecondsPerMinute + time.second;
}

int DailyRewardHandler::SecondsLeft() const {
    // A claim at 1000 and a clock at 80000 leave 7400 seconds, shown as 2H, 3M, 20S. At 0 or below
    // the day is over.
    return lastRewardClaim + kSecondsPerDay - SysTimeGetter::GetSysTime(GetClock().UnixSeconds());
}

void DailyRewardHandler::OnFrame() {
    const int left = SecondsLeft();
    claimButton->SetActive(left <= 0);
    timerText->SetText(left <= 0 ? "REWARD CLAIMABLE"
                                 : fmt::format("COME BACK IN: {0}H, {1}M, {2}S", left / kSecondsPerHour,
                                               left % kSecondsPerHour / kSecondsPerMinute, left % kSecondsPerMinute));
}

void DailyRewardHandler::ClaimReward() {
    if (!currentBox) return Log("literally not the reward lol");
    if (SecondsLeft() > 0) return Log("Not yet brotha habibi");
    lastRewardClaim = SysTimeGetter::GetSysTime(GetClock().UnixSeconds());
    Log("Claimed");
    currentBox->isClaimed = true;
}

Task<> retired::Crate::SwapPicture(TexturePtr picture, float seconds) {
    showcaseImage->sprite = std::move(picture);
    const Color tint = showcaseImage->color;
    for (float done = 0; done < 1;) {
        // The step stops at 1, so the last pass lands exactly on white and on full size. Halfway
        // there the scale is 1.05.
        done = MoveTowards(done, 1, FrameTime() / seconds);
        showcaseImage->color = Lerp(tint, kWhite, done);
        showcaseImage->GetWidget().scale = Vec2(Lerp(1.1f, 1.0f, done));
        co_await NextFrame();
    }
}

}  // namespace holeshot
