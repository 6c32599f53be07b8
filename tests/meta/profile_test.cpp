/*
 * Checks achievements and the profile screen against the player record, the warehouse and the
 * catalogues. Expected rewards are summed from the catalogue and not written out, so new
 * achievements need no change here as long as a new player reaches only the two types that are
 * counted. Claims are made through the rows on the screen and checked again after a restart.
 */
#include "meta/profile/profile.h"

#include "menu_test.h"
#include "meta/profile/achievement_item.h"
#include "meta/profile/achievement_progress.h"

namespace holeshot {
namespace {

using ProfileTest = MenuTest;

TEST_F(ProfileTest, ProgressCountsCarsAndNotSlots) {
    Stores& stores = GetStores();
    for (const int model : {3, 3}) stores.warehouse.AddCarByIndex(false, "", model, GetCatalogues().rims);
    GetPlayer().TimeSpentGarage = 100;
    GetPlayer().TimeSpentRacing = 50;
    // Unless a slot is empty, counting slots and counting cars would give the same number.
    ASSERT_GT(stores.warehouse.EmptySlotCount(), 0);
    EXPECT_EQ(MeasureProgress(AchievementType::VehiclesOwned, stores), 3);
    // The starter car and two cars of model 3 make three cars but two different models.
    EXPECT_EQ(MeasureProgress(AchievementType::UniqueVehiclesOwned, stores), 2);
    EXPECT_EQ(MeasureProgress(AchievementType::TimePlayed, stores), 200);
}

TEST_F(ProfileTest, OnlyReachedGoalsPayAndOnlyOnceEvenAfterARestart) {
    GetPlayer().TimeSpentGarage = 1'000'000;
    // The player already has some experience, and rewards are added to it, whereas cash and gold
    // start from zero.
    Currency due{.experience = GetPlayer().Experience};
    int cars = 1, reached = 0;
    for (const AchievementObject& achievement : GetCatalogues().achievements.objects) {
        const AchievementType type = achievement.progress.achievementType;
        if (type != AchievementType::TimePlayed && type != AchievementType::AlwaysReached) continue;
        due.cash += achievement.rewardMoney;
        due.gold += achievement.rewardGold;
        due.experience += achievement.rewardXP;
        cars += achievement.rewardVehicle != nullptr;
        ++reached;
    }
    // Fails as well if a goal of any other type is already reached, since the sums above would
    // then be too low.
    EXPECT_EQ(CountClaimableAchievements(GetStores()), reached);
    Open("Profile");
    for (AchievementItem* row : FindAll<AchievementItem>()) {
        // Tried on each row, reached or not; the second call must not pay again.
        row->ClaimAchievement();
        row->ClaimAchievement();
    }
    Play("restart\ntap Start");
    Open("Profile");
    for (AchievementItem* row : FindAll<AchievementItem>()) {
        // What was claimed before the restart must still be marked as claimed, and a further claim
        // must pay nothing.
        if (row->claimedInfoParent->IsActive()) row->ClaimAchievement();
        // Subtracts one for each claimed row, so 0 means that exactly the reached goals are
        // marked.
        reached -= row->claimedInfoParent->IsActive();
    }
    EXPECT_EQ(reached, 0);
    EXPECT_EQ(GetPlayer().CurrencyCash, due.cash);
    EXPECT_EQ(GetPlayer().CurrencyGold, due.gold);
    EXPECT_EQ(GetPlayer().Experience, due.experience);
    EXPECT_EQ(GetStores().warehouse.UsedSlotCount(), cars);
}

TEST_F(ProfileTest, ShowsTheLevelAndThePlayTimeAndCopiesTheId) {
    const auto& thresholds = GetCatalogues().levels.totalXpArray;
    // Halfway between the first two thresholds, hence level 2 with the bar half full.
    GetPlayer().Experience = static_cast<int>(thresholds[0] + thresholds[1]) / 2;
    // 86400 + 3600 + 60 + 1 seconds: one day, one hour, one minute, and a second that is dropped.
    GetPlayer().TimeSpentMeet = 90061;
    Open("Profile");
    EXPECT_EQ(Find<Profile>().levelText->Text(), "2");
    EXPECT_NEAR(Find<Profile>().xpSlider->Fraction(), 0.5f, 0.01f);
    EXPECT_EQ(Find<Profile>().playTime->Text(), "1d 1h 1m");
    EXPECT_EQ(Find<ProfileStats>().playTime->Text(), "1d 1h 1m") << "the banner's totals agree with the card";
    EXPECT_EQ(PlayTimeText(3599), "0h 59m");
    Play("tap \"Copy id\"");
    EXPECT_EQ(GetEngine().platform->Clipboard(), "#Ann1");
}

}  // namespace
}  // namespace holeshot
