/*
 * Turns an event's rewards and a randomly drawn base into what the player is paid, with separate
 * sums for a win and a loss.
 */
#include "racing/race_payout.h"

namespace holeshot {

RacePayout WinPayout(const EventObject& race, int baseCash, int baseExperience) {
    // The bonus is a quarter of base and reward together: a base of 12,000 and a reward of 2,000
    // make 14,000, so 3,500 is the bonus and 17,500 is paid.
    const int64_t cash = int64_t{baseCash} + race.cashReward;
    const int64_t experience = int64_t{baseExperience} + race.xpReward + race.xpReward / 2;
    return {.paid = {cash + cash / 4, int64_t{race.goldReward} + race.goldReward / 4, race.keyReward, experience},
            .bonusCash = static_cast<int>(cash / 4),
            .shownExperience = SaturatingAdd(0, experience)};
}

RacePayout LossPayout(const EventObject& race, int cash, int experience) {
    return {.paid = {.cash = cash, .experience = experience + race.xpReward / 2}, .shownExperience = experience};
}

RacePayout DrawPayout(const EventObject& race, bool won, Random& random) {
    const int cash = won ? random.Range(11'500, 13'000) : random.Range(500, 1000);
    const int experience = won ? random.Range(1100, 1250) : random.Range(100, 250);
    return won ? WinPayout(race, cash, experience) : LossPayout(race, cash, experience);
}

}  // namespace holeshot
