/*
 * Fills the rows of the achievement list and pays out their rewards. ProfileAchievements makes a
 * row for each catalogue entry it lists, hands it the entry and has it draw itself. The row
 * measures progress from the player's stores and shows the progress, the claim button or the time
 * of the claim. A claim drafts a record, shows it as claimed, gathers the rewards in a Deal and
 * has the ledger run that deal together with the storing of the record. If this fails, the row is
 * drawn again from the stores and onFailed fires.
 */
#include "meta/profile/achievement_item.h"

#include <fmt/format.h>

#include "core/number_text.h"
#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "meta/profile/achievement_progress.h"
#include "meta/profile/profile.h"

namespace holeshot {
namespace {

// Ties a currency's name to the achievement field that holds the amount and the Currency field
// that receives it.
struct Payment {
    std::string_view name;
    int AchievementObject::*amount;
    int64_t Currency::*currency;
};

// DescribeRewards and CheckRewards both walk this table, so what is promised matches what is paid.
// The names are shown to the player and are also the keys that RewardPlayer looks up.
constexpr Payment kPayments[] = {
    {"Cash", &AchievementObject::rewardMoney, &Currency::cash},
    {"Gold", &AchievementObject::rewardGold, &Currency::gold},
    {"Keys", &AchievementObject::rewardKeys, &Currency::keys},
    {"EXP", &AchievementObject::rewardXP, &Currency::experience},
};

// Joins the amounts above 0 and then the car, if there is one: 500 cash and 10 gold give "500 Cash
// + 10 Gold". Without rewards the text is empty.
std::string DescribeRewards(const AchievementObject& achievement) {
    std::vector<std::string> rewards;
    for (const Payment& payment : kPayments) {
        const int amount = achievement.*payment.amount;
        if (amount > 0) rewards.push_back(fmt::format("{} {}", ToStringWithSpaces(amount), payment.name));
    }
    if (achievement.rewardVehicle) rewards.push_back(achievement.rewardVehicle->data.Name);
    return fmt::format("{}", fmt::join(rewards, " + "));
}

// Play time is measured in seconds, so 5400 reads "1h 30m"; other kinds are plain counts.
std::string DescribeAmount(AchievementType type, int amount) {
    return type == AchievementType::TimePlayed ? PlayTimeText(amount) : ToStringWithSpaces(amount);
}

}  // namespace

void AchievementItem::GetAchievementData() {
    achievementTitle->SetText(achievementObject->achievementName);
    achievementDescription->SetText(achievementObject->achievementDescription);
    achievementIcon->sprite = achievementObject->achievementIcon;
    rewardText->SetText(DescribeRewards(*achievementObject));
    CheckClaimStatus();
    Log("Achievement data set");
}

void AchievementItem::CheckClaimStatus() {
    // This also refreshes the slider and the progress text. Below, exactly one of the claim time,
    // the button and the progress text is left active.
    claimable = CheckProgress(achievementObject->progress.achievementType);
    const Achievement* claim = FindClaim(*achievementObject, persistentPlayer.stores);
    claimedInfoParent->SetActive(claim);
    claimButton->GetObject().SetActive(claimable && !claim);
    progressText->GetObject().SetActive(!claimable && !claim);
    if (!claim) return;
    timeWhenClaimedText->SetText(fmt::format("{}/{}/{}\n{:02}:{:02}", claim->dayUnlocked, claim->monthUnlocked,
                                             claim->yearUnlocked, claim->hourUnlocked, claim->minuteUnlocked));
}

bool AchievementItem::CheckProgress(AchievementType type) {
    Log("Checking Progress");
    const int needed = achievementObject->progress.AmountNeeded;
    // Overshoot reads as complete: 7 wins towards a goal of 5 show 5 / 5. The inner max keeps the
    // upper bound from falling below 0, which std::clamp does not allow, and the clamped result
    // fits an int.
    const int done =
        static_cast<int>(std::clamp<int64_t>(MeasureProgress(type, persistentPlayer.stores), 0, std::max(needed, 0)));
    Log("Loaded Dictionary");
    progressBool = type == AchievementType::AlwaysReached;
    progressSlider->GetObject().SetActive(!progressBool);
    progressSlider->maxValue = static_cast<float>(needed);
    progressSlider->SetValue(static_cast<float>(done));
    progressText->SetText(DescribeAmount(type, done) + " / " + DescribeAmount(type, needed));
    Log("Achievements | Loaded Progress of: {0}\nProgress: {1}/{2} or {3}.", achievementObject->achievementName, done,
        needed, progressBool ? "True" : "False");
    // IsReached decides, not `done` against `needed`, because an AlwaysReached goal measures 0 and
    // still counts as reached.
    return IsReached({type, needed}, persistentPlayer.stores);
}

std::optional<Achievement> AchievementItem::DraftClaim() const {
    // `claimable` is as CheckProgress last answered, but the claim is looked up afresh, so a goal
    // claimed in the meantime is refused.
    if (!claimable || FindClaim(*achievementObject, persistentPlayer.stores)) {
        Log("Achievement cant be claimed");
        return std::nullopt;
    }
    const DateTime now = ToLocalTime(GetClock().UnixSeconds());
    return Achievement{.Id = achievementObject->data.Id,
                       .dayUnlocked = now.day,
                       .monthUnlocked = now.month,
                       .yearUnlocked = now.year,
                       .hourUnlocked = now.hour,
                       .minuteUnlocked = now.minute};
}

void AchievementItem::ClaimAchievement() {
    std::optional<Achievement> claim = DraftClaim();
    if (claim) Claim(*claim);
}

// Takes the record by value: ClaimAchievement's local is gone once that returns, while this
// coroutine may still be waiting for the save.
Task<> AchievementItem::Claim(Achievement claim) {
    claim.rewardClaimed = true;
    Log("Ach set to claimed");
    // The row changes before the wait below, so the button is hidden while the save is pending.
    claimButton->GetObject().SetActive(false);
    claimedInfoParent->SetActive(true);
    timeWhenClaimedText->SetText(fmt::format("{:02}/{:02}/{:02}\n{:02}:{:02}", claim.dayUnlocked, claim.monthUnlocked,
                                             claim.yearUnlocked, claim.hourUnlocked, claim.minuteUnlocked));
    Deal deal("Claimed achievement " + achievementObject->achievementName);
    // The rewards must be in the deal before SaveAchievement, which moves the deal away.
    CheckRewards(deal);
    Task<bool> commit = SaveAchievement(deal, claim);
    const bool saved = co_await commit;
    if (saved) co_return;
    // The claim was undone, so the goal is offered again.
    CheckClaimStatus();
    onFailed();
}

void AchievementItem::CheckRewards(Deal& deal) {
    for (const Payment& payment : kPayments) {
        const int amount = achievementObject->*payment.amount;
        // The ID is read just for cars, so a currency passes -1.
        if (amount > 0) RewardPlayer(deal, false, amount, payment.name, -1);
    }
    if (const VehicleObject* car = achievementObject->rewardVehicle) {
        RewardPlayer(deal, true, 1, "Vehicle", car->data.Id);
    }
}

// For a car, `ID` picks it from the catalogue and `quantity` is merely logged. For a currency, the
// name picks the field to pay into, and a name that is not in kPayments adds nothing to the deal.
void AchievementItem::RewardPlayer(Deal& deal, bool isVehicleOrItem, int quantity, std::string_view rewardType,
                                   int ID) {
    const Catalogues& catalogues = persistentPlayer.catalogues;
    std::string_view given = rewardType;
    if (isVehicleOrItem) {
        deal.GivesCar(persistentPlayer.stores, GetRandom(), catalogues.vehicles[ID], "New Vehicle",
                      /*becomesCurrent=*/false);
        given = catalogues.vehicles[ID].data.Name;
    } else if (const Payment* payment = std::ranges::find(kPayments, rewardType, &Payment::name);
               payment != std::end(kPayments)) {
        Currency amount;
        amount.*payment->currency = quantity;
        deal.Pays(amount);
    } else {
        Log("No proper currency set");
    }
    Log("Player Given {0} {1}", quantity, given);
    Log("Added {} {}", quantity, rewardType);
}

Task<bool> AchievementItem::SaveAchievement(Deal& deal, const Achievement& record) {
    AchievementInventory& inventory = persistentPlayer.achievementInventory;
    Log("Achievements | Saved Achievement");
    // The record is stored as a step of the same deal that pays the rewards. It is captured by
    // copy, so the step does not depend on the caller's record, and one that the inventory already
    // finds is not added again.
    return persistentPlayer.ledger.Run(std::move(deal.Touches(inventory).Does([&inventory, record] {
        if (!inventory.FindObjectInInventory(record)) inventory.AddRemoveItem(record);
    })));
}

void ProfileAchievements::OnStart() {
    ShowIdentity(persistentPlayer.GetPlayer(), *username, *userID);
    GenerateAchievements();
}

void ProfileAchievements::GenerateAchievements() {
    // Old rows go first, so calling this again replaces the list rather than lengthening it.
    achievementParent->DestroyChildrenNow();
    const AchievementDatabase& all = persistentPlayer.catalogues.achievements;
    // Entry 0 gets no row, just as CountClaimableAchievements passes over an id of 0.
    for (int id = 1; id < all.Count(); ++id) {
        Object& row = achievementParent->Instantiate(rowTemplate);
        row.name = fmt::format("ID {0} | Achievement {1}", id, all[id].achievementName);
        AchievementItem& item = *row.Get<AchievementItem>();
        // Must be set before GetAchievementData, which reads through it. The row borrows the
        // entry, so the catalogue has to outlive the row.
        item.achievementObject = &all[id];
        item.GetAchievementData();
    }
}

}  // namespace holeshot
