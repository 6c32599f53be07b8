#pragma once

#include "core/persistent_player.h"
#include "engine/ui/control.h"

namespace holeshot {

/// One row of the achievement list.
class AchievementItem : public Component {
public:
    explicit AchievementItem(PersistentPlayer& persistentPlayer) : persistentPlayer(persistentPlayer) {}

    /// Shows `achievementObject`.
    void GetAchievementData();
    void CheckClaimStatus();
    /// Shows the progress, and answers whether the goal is reached.
    bool CheckProgress(AchievementType type);
    /// Its record, dated now and not yet stored; nothing unless it can be claimed.
    std::optional<Achievement> DraftClaim() const;
    /// Pays once, and only for a goal that is reached.
    void ClaimAchievement();
    void CheckRewards(Deal& deal);
    /// `rewardType` names a currency, unless it is a car that is given.
    void RewardPlayer(Deal& deal, bool isVehicleOrItem, int quantity, std::string_view rewardType, int ID);
    /// Runs the claim, with the achievement marked; the Task tells whether it was written.
    Task<bool> SaveAchievement(Deal& deal, const Achievement& record);

    const AchievementObject* achievementObject = nullptr;
    Ref<Image> achievementIcon;
    Ref<Label> achievementTitle, achievementDescription, rewardText, progressText, timeWhenClaimedText;
    Ref<Slider> progressSlider;
    Ref<Button> claimButton;
    Ref<Object> claimedInfoParent;
    bool progressBool = false;
    bool claimable = false;
    /// The claim could not be written, so nothing was paid and the goal can be claimed again.
    Event<> onFailed;

protected:
    void OnStart() override { CheckClaimStatus(); }

private:
    Task<> Claim(Achievement claim);

    PersistentPlayer& persistentPlayer;
};

/// The list of every achievement.
class ProfileAchievements : public Component {
public:
    explicit ProfileAchievements(PersistentPlayer& persistentPlayer) : persistentPlayer(persistentPlayer) {}

    void GenerateAchievements();

    /// Gives its object an AchievementItem.
    Template rowTemplate;
    Ref<Object> achievementParent;
    Ref<Label> username, userID;

protected:
    void OnStart() override;

private:
    PersistentPlayer& persistentPlayer;
};

}  // namespace holeshot
