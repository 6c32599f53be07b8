/*
 * Drives one advert card: it loads a rewarded ad, shows it on request, pays the player and keeps a
 * streak that raises the next payment. TakeReward starts the payment and the next load together,
 * without awaiting either. Reward moves the streak on and updates the card before the ledger has
 * answered, then puts both back if the deal fails. `currentProgress` is the state they share, and
 * the texts and the bar are worked out from it.
 */
#include "meta/adverts/ad_card.h"

#include "core/number_text.h"
#include "engine/base/log.h"
#include "engine/engine.h"

namespace holeshot {

// Having no default lets the compiler warn when a new type lacks a name.
const char* NameOf(AdOffer::RewardType type) {
    switch (type) {
        case AdOffer::RewardType::Cash: return "Cash";
        case AdOffer::RewardType::Gold: return "Gold";
        case AdOffer::RewardType::Keys: return "Keys";
        case AdOffer::RewardType::Parts: return "Parts";
    }
    return "Unknown";
}

void AdCard::OnStart() {
    LoadRewardedAd();
    image->sprite = sprite;
    aspectRatio->aspectRatio = sprite->AspectRatio();
    originalAmount = amount;
    GetObject().name = fmt::format("Ad - {} {}", ToStringWithSpaces(amount), NameOf(rewardType));
    amountText->SetText(ToStringWithSpaces(amount));
    // Null when no streak is stored for this advert, which leaves `currentProgress` as it was; a
    // negative one counts as 0.
    if (const int* streak = FindAt(persistentPlayer.GetPlayer().adStreak, adIndex)) {
        currentProgress = std::max(*streak, 0);
    }
    ShowStreak();
}

Task<> AdCard::LoadRewardedAd() {
    // Dropped first, so the spent ad cannot be shown during the load. A failed load leaves it
    // null, and the next ShowRewardedAd tries again.
    rewardedAd.reset();
    Log("Loading the rewarded ad.");
    const DeviceKind device = GetEngine().options.device;
    if (device == DeviceKind::Other) {
        Log("Not Apple or Android");
        co_return;
    }
    const bool android = device == DeviceKind::Android;
    Log("Loading {} Ad", android ? "Android" : "iOS");
    const std::string& unit = android ? androidAdUnitId : iosAdUnitId;
    const AdLoad loaded = co_await provider->Load(unit);
    if (!loaded.ad) {
        LogError("Rewarded ad failed to load an ad with error : {}", loaded.error);
        co_return;
    }
    Log("Rewarded ad loaded with response : {}", loaded.ad->ResponseInfo());
    rewardedAd = loaded.ad;
}

void AdCard::ShowRewardedAd() {
    if (!rewardedAd || !rewardedAd->CanShow()) {
        Log("Rewarded ad is not ready yet. Loading One");
        LoadRewardedAd();
        return;
    }
    rewardedAd->onClosed.Listen(*this, &AdCard::ReplaceSpentAd);
    // The reward can arrive after the card has gone, so the callback tests a Ref instead of
    // relying on `this`.
    const Ref<AdCard> card = *this;
    rewardedAd->Show([card](const AdReward& reward) {
        if (card) card->TakeReward(reward);
    });
}

void AdCard::RegisterEventHandlers(RewardedAd& ad) {
    ad.onPaid.Listen(*this, [](const AdValue& value) {
        Log("Rewarded ad earned {} micros of {}.", value.micros, value.currencyCode);
    });
    ad.onImpression.Listen(*this, [] { Log("Rewarded ad made an impression."); });
    ad.onClicked.Listen(*this, [] { Log("Rewarded ad was clicked."); });
    ad.onOpened.Listen(*this, [] { Log("Rewarded ad opened."); });
    ad.onClosed.Listen(*this, [] { Log("Rewarded ad closed."); });
    ad.onShowFailed.Listen(
        *this, [](const std::string& reason) { LogError("Rewarded ad could not be shown, with error : {}", reason); });
}

void AdCard::RegisterReloadHandler(RewardedAd& ad) {
    ad.onClosed.Listen(*this, [this] {
        Log("Rewarded ad closed. Loading the next one.");
        LoadRewardedAd();
    });
    ad.onShowFailed.Listen(*this, [this](const std::string& reason) {
        LogError("Rewarded ad could not be shown, with error : {}. Loading another one.", reason);
        LoadRewardedAd();
    });
}

void AdCard::LogLoadFailure(const AdLoad& failure) {
    LogError("Rewarded ad failed to load. Code: {}, message: {}, response: {}", failure.errorCode, failure.error,
             failure.responseInfo);
}

// The payment goes by the card's own type and amount; what the ad network reports is only logged.
void AdCard::TakeReward(const AdReward& reward) {
    RewardPlayer(rewardType, amount);
    Log("Rewarded ad rewarded the user. Type: {0}, amount: {1}.", reward.type, reward.amount);
    LoadRewardedAd();
}

void AdCard::ReplaceSpentAd() {
    // Covers an ad that was closed without a reward. If TakeReward has already cleared or replaced
    // it, this does nothing.
    if (rewardedAd && !rewardedAd->CanShow()) LoadRewardedAd();
}

void AdCard::RewardPlayer(RewardType type, int baseAmount) { Reward(type, baseAmount); }

Task<> AdCard::Reward(RewardType type, int baseAmount) {
    // Reads `currentProgress` at each call, so it gives this reward before the step below and the
    // next one after it. With a base of 100, a bonus of 20 and a streak of 2 it gives 140. The
    // int64_t keeps the product from overflowing an int.
    const auto payout = [&] { return baseAmount + int64_t{persistenceBonus} * currentProgress; };
    Currency reward;
    switch (type) {
        case RewardType::Cash: reward.cash = payout(); break;
        case RewardType::Gold: reward.gold = payout(); break;
        case RewardType::Keys: reward.keys = payout(); break;
        case RewardType::Parts: Log("null part"); break;
        default: Log("Error Giving Reward");
    }
    Log("Reward Given: {} {}", payout(), NameOf(type));

    const int streakBefore = currentProgress;
    if (currentProgress <= progressNeeded) {
        ++currentProgress;
        Log("Next Reward: {}", payout());
    }
    // The streak starts over on reaching the goal: with 5 needed, a reward at 4 steps to 5 and
    // then back to 0.
    if (currentProgress >= progressNeeded) currentProgress = 0;
    // The deal stores `currentProgress` as it stands after the step, so the step has to come
    // before this.
    Task<bool> commit = persistentPlayer.ledger.Run(Deal(fmt::format("Advert {}", adIndex)).Pays(reward).Does([this] {
        persistentPlayer.playerData.UseAd(adIndex, currentProgress);
    }));
    // Shows the next amount without waiting for the save.
    ShowAmount();
    const bool saved = co_await commit;
    if (saved) {
        Log("PlayerData saved.");
        co_return;
    }
    // Nothing was paid, so the streak stands where it was and the next advert pays this reward.
    currentProgress = streakBefore;
    ShowAmount();
    onFailed();
}

// A streak of 0 shows the amount kept by OnStart, any other adds the bonus for each step.
void AdCard::ShowAmount() {
    amountText->SetText(ToStringWithCommas(
        currentProgress == 0 ? originalAmount : amount + int64_t{persistenceBonus} * currentProgress));
    ShowStreak();
}

void AdCard::ShowStreak() {
    // The bar takes a fraction, so a streak of 2 out of 5 fills 0.4 of it.
    rewardProgress->SetValue(InverseLerp(0, progressNeeded, currentProgress));
    rewardProgressText->SetText(fmt::format("Streak {} of {}", currentProgress, progressNeeded));
}

}  // namespace holeshot
