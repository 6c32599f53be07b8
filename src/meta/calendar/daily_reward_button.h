#pragma once

#include "core/persistent_player.h"

namespace holeshot {

/// What one day of the calendar holds.
struct DailyReward {
    const VehicleObject* rewardVehicle = nullptr;
    const EngineObject* rewardEngine = nullptr;
    std::vector<const BoltOnObject*> rewardBoltOn;
    int rewardCash = 0;
    int rewardGold = 0;
};

/// One box of the calendar.
class DailyRewardButton : public Component, public DailyReward {
public:
    enum class RewardType { Cash, Gold, Vehicle, Engine, BoltOn };

    DailyRewardButton(PersistentPlayer& persistent, const DailyReward& reward)
        : DailyReward(reward), persistent(persistent) {}

    /// Shows its reward, unmarked.
    void InitBox();
    void SetMissed() { Mark(false, true); }
    void SetClaimed() { Mark(true, false); }
    /// Money goes to the inbox, and a car to the warehouse.
    void ClaimReward(Deal& deal);
    /// Shows each of its bolt-ons in turn, until it is stopped.
    Task<> CycleBoltOnIcons();

    bool isClaimed = false;
    bool isExpired = false;
    Ref<Image> img_icon;
    Ref<Object> img_claimed, img_missed;
    TexturePtr cashSprite, goldSprite;
    Ref<Label> txt_rewardAmount;
    RewardType rewardType = RewardType::Cash;

private:
    void Mark(bool claimed, bool missed);
    void Post(Deal& deal, std::string description, int cash, int gold);

    PersistentPlayer& persistent;
};

}  // namespace holeshot
