/*
 * Shows the finishing rows and counts the rewards up over two seconds. LerpToNumber starts one
 * coroutine for money and one for experience, and keeps both in `counters` so that Clear can stop
 * them before the next race.
 */
#include "racing/race_end_screen.h"

#include <fmt/core.h>

namespace holeshot {

void RaceEndScreen::LerpToNumber(int cash, int bonusCash, int gold, int experience) {
    constexpr float kSeconds = 2;
    // One label serves both currencies, and cash goes first: gold shows only when cash is below 1.
    if (cash >= 1) {
        currencyIcon->sprite = cashSprite;
        cashGoldAmount = SaturatingAdd(cash, bonusCash);
    } else if (gold >= 1) {
        currencyIcon->sprite = goldSprite;
        cashGoldAmount = gold;
    }
    counters.push_back(CountUp(kSeconds, cashGoldAmount, cashText));
    counters.push_back(CountUp(kSeconds, experience, xpText));
}

void RaceEndScreen::ShowRow(size_t position, std::string name, float seconds, float mph) {
    // Finishers beyond the last row are dropped. Only the name column is checked, so the other two
    // must be as long.
    if (position >= txt_racerNames.size()) return;
    txt_racerNames[position]->SetText(std::move(name));
    txt_racerTimes[position]->SetText(fmt::format("{:.3f}s", seconds));
    txt_racerSpeeds[position]->SetText(fmt::format("{:.0f}MPH", mph));
}

void RaceEndScreen::Clear() {
    for (Task<>& counter : std::exchange(counters, {})) counter.Stop();
    for (const auto* column : {&txt_racerNames, &txt_racerTimes, &txt_racerSpeeds}) {
        for (Label* cell : *column) cell->SetText("");
    }
}

/// Counts a label up to a reward, so that the player sees it arrive.
Task<> RaceEndScreen::CountUp(float duration, int target, Ref<Label> label) {
    for (float elapsed = 0; elapsed < duration; elapsed += FrameTime()) {
        label->SetText(RoundHalfEven(static_cast<float>(target) * (elapsed / duration)));
        co_await NextFrame();
    }
    // The loop ends short of the target, so the exact figure is set here.
    label->SetText(target);
}

}  // namespace holeshot
