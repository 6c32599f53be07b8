#pragma once

#include "core/persistent_player.h"
#include "engine/adverts/advert_provider.h"
#include "engine/ui/control.h"
#include "engine/ui/layout.h"

namespace holeshot {

/// What one card pays.
struct AdOffer {
    enum class RewardType { Cash, Gold, Keys, Parts };

    std::string androidAdUnitId, iosAdUnitId;
    RewardType rewardType = RewardType::Cash;
    int amount = 0;
    /// Added for each advert already watched in the streak.
    int persistenceBonus = 0;
    /// The streak's length, after which it starts again.
    int progressNeeded = 1;
    /// Its place among the player's streaks.
    int adIndex = 0;
    TexturePtr sprite;
};

const char* NameOf(AdOffer::RewardType type);

/// Pays for watching an advert, and more for each one in a row.
class AdCard : public Component, public AdOffer {
public:
    AdCard(PersistentPlayer& persistentPlayer, AdvertProvider& provider, const AdOffer& offer)
        : AdOffer(offer), persistentPlayer(persistentPlayer), provider(provider) {}

    /// Without an advert that can be shown, it loads one for the next press.
    void ShowRewardedAd();
    void RewardPlayer(RewardType type, int baseAmount);

    /// Logs all that happens to the advert on screen.
    void RegisterEventHandlers(RewardedAd& ad);
    /// Loads the next advert once this one is closed or could not be shown.
    void RegisterReloadHandler(RewardedAd& ad);
    /// The code, the message and what the provider said of the request.
    static void LogLoadFailure(const AdLoad& failure);

    int originalAmount = 0;
    int currentProgress = 0;
    Ref<Image> image;
    Ref<AspectRatioFitter> aspectRatio;
    Ref<Label> amountText, rewardProgressText;
    Ref<Slider> rewardProgress;
    /// The reward could not be written, so nothing was paid and the streak stands.
    Event<> onFailed;

protected:
    void OnStart() override;

private:
    Task<> LoadRewardedAd();
    void TakeReward(const AdReward& reward);
    void ReplaceSpentAd();
    Task<> Reward(RewardType type, int baseAmount);
    void ShowAmount();
    void ShowStreak();

    PersistentPlayer& persistentPlayer;
    Ref<AdvertProvider> provider;
    std::shared_ptr<RewardedAd> rewardedAd;
};

}  // namespace holeshot
