/*
 * Runs the calendar's cycle: it works out when the next box opens, claims boxes and marks them as
 * claimed or missed. OnStart copies the player's record into the component, and a claim changes
 * those copies first, then writes them back through a Deal with the reward. If the deal is not
 * saved, the copies are put back. The first box of a cycle is claimed from OnFrame, the later ones
 * through ClaimReward.
 */
#include "meta/calendar/daily_reward_calendar.h"

#include "engine/base/date_time.h"
#include "engine/base/log.h"

namespace holeshot {
namespace {

// Claimed and missed days both push the opening on by a day. With 2 claimed and 1 missed, the next
// box opens 3 days after the first claim. The sum is made in 64 bits so that it cannot overflow an
// int.
int64_t NextOpening(int64_t firstClaimedTime, int daysClaimed, int daysMissed) {
    return firstClaimedTime + (int64_t{daysClaimed} + daysMissed) * kSecondsPerDay;
}

}  // namespace

bool IsDailyRewardWaiting(const Player& player, int64_t now) {
    if (player.DaysClaimed <= 0) return true;
    const auto first = ParseIsoUtc(player.FirstClaimedTime);
    // A first claim time that cannot be read counts as nothing waiting.
    return first && NextOpening(*first, player.DaysClaimed, player.DaysMissed) <= now;
}

int64_t DailyRewardCalendar::TimeRemaining() const {
    return NextOpening(firstClaimedTime, daysClaimed, daysMissed) - GetClock().UnixSeconds();
}

void DailyRewardCalendar::OnStart() {
    persistent.playerData.Load();
    Player& player = persistent.GetPlayer();
    if (player.DaysClaimed > 0) {
        // The record is brought into range, because daysClaimed is used as an index into
        // rewardButtons. With 28 boxes it is at most 27.
        daysClaimed = std::min(player.DaysClaimed, daysInCalendar - 1);
        daysMissed = std::max(player.DaysMissed, 0);
        if (!player.FirstClaimedTime.empty() && !ParseIsoUtc(player.FirstClaimedTime)) {
            LogError("Error parsing FirstClaimedTime: \"{}\" is not a time", player.FirstClaimedTime);
            // In the record too, or every visit would put the next box off again.
            player.FirstClaimedTime = ToIsoUtc(GetClock().UnixSeconds());
            persistent.ledger.Run(Deal("Mended the calendar"));
        }
        // An empty time counts as 0. The next box then seems to have opened long ago, and the many
        // missed days make the next claim start a new cycle.
        firstClaimedTime = ParseIsoUtc(player.FirstClaimedTime).value_or(0);
    }
    UpdateBoxes();
}

void DailyRewardCalendar::OnFrame() {
    // The first box opens by itself, and does not try again after its claim could not be written.
    if (daysClaimed == 0 && !saveFailed) ClaimReward();
    const int64_t left = TimeRemaining();
    // With 45000 seconds left it reads "12H 30M".
    timerText->SetText(left <= 0 ? "READY"
                                 : fmt::format("{0}H {1}M", left % kSecondsPerDay / kSecondsPerHour,
                                               left % kSecondsPerHour / kSecondsPerMinute));
}

void DailyRewardCalendar::ClaimReward() {
    // One claim at a time, so that a failed one puts back what the calendar was before it.
    if (!claiming) Claim();
}

Task<> DailyRewardCalendar::Claim() {
    claiming = true;
    const int64_t firstBefore = firstClaimedTime;
    const int claimedBefore = daysClaimed, missedBefore = daysMissed;
    Deal deal("Claimed the daily reward");
    if (daysClaimed < 1) {
        StartCycle(deal);
    } else {
        ClaimNextBox(deal);
        // Missed days use up the cycle as claimed ones do. With 28 boxes, 20 claimed and 7 missed
        // make 28 with the one added, so the first box of a new cycle is paid in the same deal.
        if (daysClaimed + daysMissed + 1 >= daysInCalendar) {
            StartCycle(deal);
            Log("All rewards claimed");
        }
    }
    // The step takes the counts by value, so it writes what they are now, whatever happens to the
    // component's fields later. The first claim time is written only if a new cycle changed it.
    Task<bool> commit = persistent.ledger.Run(
        std::move(deal.Does([&player = persistent.GetPlayer(), first = firstClaimedTime, claimed = daysClaimed,
                             missed = daysMissed, restarted = firstClaimedTime != firstBefore] {
            if (restarted) player.FirstClaimedTime = ToIsoUtc(first);
            player.DaysClaimed = claimed;
            player.DaysMissed = missed;
        })));
    // The boxes show the claim at once, without waiting for the save.
    UpdateBoxes();
    const bool saved = co_await commit;
    claiming = false;
    if (saved) co_return;
    // Nothing was paid, so the box is still there to claim.
    firstClaimedTime = firstBefore;
    daysClaimed = claimedBefore;
    daysMissed = missedBefore;
    // This only keeps OnFrame from claiming by itself. A call to ClaimReward still tries again.
    saveFailed = true;
    UpdateBoxes();
    onFailed();
}

void DailyRewardCalendar::StartCycle(Deal& deal) {
    rewardButtons.front()->ClaimReward(deal);
    firstClaimedTime = GetClock().UnixSeconds();
    daysClaimed = 1;
    daysMissed = 0;
}

void DailyRewardCalendar::ClaimNextBox(Deal& deal) {
    const int64_t late = -TimeRemaining();
    if (late < 0) return Log("Reward cannot be claimed yet");
    // Each full day of delay is a missed day: a box that opened 51 hours ago gives 2, and one that
    // opened 23 hours ago gives 0.
    const int missed = static_cast<int>(late / kSecondsPerDay);
    daysMissed += missed;
    if (missed > 0) Log("Reward can be claimed, but have missed days");
    Log("Reward claimed, and havent missed any days");
    if (missed > 0) Log("Days missed: {}", daysMissed);
    // Boxes are paid in order, whatever was missed, so a missed day costs a box at the end and not
    // this one.
    rewardButtons[daysClaimed++]->ClaimReward(deal);
}

void DailyRewardCalendar::UpdateBoxes() {
    daysMissed = std::min(daysMissed, daysInCalendar - 1);
    for (int day = 0; day < daysInCalendar; ++day) {
        DailyRewardButton& box = *rewardButtons[day];
        box.InitBox();
        // With 28 boxes and 2 missed days, the boxes at 26 and 27 are marked. The claimed mark is
        // set afterwards, so it wins where the two overlap.
        if (day >= daysInCalendar - daysMissed) box.SetMissed();
        if (day < daysClaimed) box.SetClaimed();
    }
}

}  // namespace holeshot
