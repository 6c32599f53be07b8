#pragma once

#include "engine/scene/event.h"
#include "meta/calendar/daily_reward_button.h"

namespace holeshot {

inline constexpr int kDaysInCalendar = 28;

/// Whether opening the calendar at `now` would give a reward, or offer one.
bool IsDailyRewardWaiting(const Player& player, int64_t now);

/// One box a day, counted from a cycle's first claim. Days that are missed come off the end.
class DailyRewardCalendar : public Component {
public:
    explicit DailyRewardCalendar(PersistentPlayer& persistent) : persistent(persistent) {}

    /// Before its time it only logs.
    void ClaimReward();
    /// Seconds until the next box opens; 0 or less once it has.
    int64_t TimeRemaining() const;

    /// One for each day.
    std::vector<Ref<DailyRewardButton>> rewardButtons;
    Ref<Label> timerText;
    int daysInCalendar = kDaysInCalendar;
    int64_t firstClaimedTime = 0;
    int daysClaimed = 0;
    int daysMissed = 0;
    /// The claim could not be written, so nothing was paid and the box can be claimed again.
    Event<> onFailed;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Task<> Claim();
    void StartCycle(Deal& deal);
    void ClaimNextBox(Deal& deal);
    void UpdateBoxes();

    PersistentPlayer& persistent;
    bool claiming = false;
    bool saveFailed = false;
};

}  // namespace holeshot
