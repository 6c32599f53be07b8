/*
 * Shows one day's reward in its box and turns it into steps of a Deal when it is claimed. InitBox
 * picks the kind of reward and ClaimReward acts on that choice, so a box has to be initialised
 * before it is claimed. Money becomes an inbox message through Post, while a car is handed to the
 * deal directly.
 */
#include "meta/calendar/daily_reward_button.h"

#include <fmt/format.h>

#include "core/number_text.h"
#include "engine/base/date_time.h"

namespace holeshot {
namespace {

constexpr const char* kDailyReward = "Daily Reward";
/// Stands in for a part, which the inbox cannot carry.
constexpr int kGoldForParts = 200;

/// The turn of a cycle posts twice in one second, and a key that is in use could never be claimed.
std::string UnusedKey(const std::string& wanted, InboxInventory& inbox, const Player& player) {
    // Both the messages still in the inbox and the keys the player has used count as taken. If "a"
    // and "a #2" are taken, the result is "a #3".
    std::string key = wanted;
    for (int copy = 2; inbox.FindByKey(key) || std::ranges::count(player.usedC, key) > 0; ++copy) {
        key = fmt::format("{} #{}", wanted, copy);
    }
    return key;
}

std::string Greeting(int amount, const char* currency) {
    return fmt::format("You have received {} {} for logging in today!", ToStringWithSpaces(amount), currency);
}

}  // namespace

// A box shows one kind of reward even when it holds several: cash comes before gold, then
// bolt-ons, a vehicle and an engine. ClaimReward follows the same choice, so a box with both cash
// and gold pays only the cash.
void DailyRewardButton::InitBox() {
    Mark(false, false);
    const auto show = [this](RewardType type, const TexturePtr& icon) {
        rewardType = type;
        img_icon->sprite = icon;
    };
    const int amount = rewardCash > 0 ? rewardCash : rewardGold;
    // Rewards that are not money leave the amount blank.
    txt_rewardAmount->SetText(amount > 0 ? ToStringWithSpaces(amount) : "");
    if (rewardCash > 0) return show(RewardType::Cash, cashSprite);
    if (rewardGold > 0) return show(RewardType::Gold, goldSprite);
    if (!rewardBoltOn.empty()) return show(RewardType::BoltOn, rewardBoltOn.front()->icon);
    if (rewardVehicle) return show(RewardType::Vehicle, rewardVehicle->icon);
    if (rewardEngine) return show(RewardType::Engine, rewardEngine->icon);
}

Task<> DailyRewardButton::CycleBoltOnIcons() {
    constexpr float kHoldSeconds = 2;
    for (size_t shown = 0; !rewardBoltOn.empty(); ++shown) {
        // The remainder wraps the count round: with three bolt-ons, the fourth picture is the
        // first again. An empty list ends the task before anything is divided by its size.
        img_icon->sprite = rewardBoltOn[shown % rewardBoltOn.size()]->icon;
        co_await Wait(kHoldSeconds);
    }
}

void DailyRewardButton::Mark(bool claimed, bool missed) {
    // Each flag is set together with its picture, so what the box shows and what it reports cannot
    // differ.
    img_claimed->SetActive(isClaimed = claimed);
    img_missed->SetActive(isExpired = missed);
}

void DailyRewardButton::ClaimReward(Deal& deal) {
    switch (rewardType) {
        case RewardType::Cash: Post(deal, Greeting(rewardCash, "Cash"), rewardCash, 0); break;
        case RewardType::Gold: Post(deal, Greeting(rewardGold, "Gold"), 0, rewardGold); break;
        case RewardType::BoltOn:
            Post(deal, "Item rewards are coming next update. Here's come Gold instead!", 0, kGoldForParts);
            break;
        case RewardType::Vehicle:
            deal.GivesCar(persistent.stores, GetRandom(), *rewardVehicle, kDailyReward, /*becomesCurrent=*/false);
            break;
        case RewardType::Engine: break;
    }
}

void DailyRewardButton::Post(Deal& deal, std::string description, int cash, int gold) {
    const Player& player = persistent.GetPlayer();
    const std::string now = ToIsoUtc(GetClock().UnixSeconds());
    InboxInventory& inbox = persistent.inbox;
    InboxItem message{.Name = kDailyReward,
                      .InboxDesc = std::move(description),
                      .DateRecieved = now,
                      .DateExpiry = "X",
                      .ContentCash = cash,
                      .ContentGold = gold};
    // Keyed as it goes in, so that two boxes of one claim differ.
    deal.Touches(inbox).Does([&inbox, &player, message]() mutable {
        // The key is sought when this step runs, not when the message is made, so it sees what
        // earlier steps have put in the inbox. The inbox and the player are held by reference and
        // must outlive the deal.
        message.Ont = UnusedKey(player.Id + " " + message.DateRecieved, inbox, player);
        inbox.AddInboxItem(message);
    });
}

}  // namespace holeshot
