/*
 * Fills the shared catalogues with the level curve, the rarity looks, the achievements and the
 * crates. LoadProgression gives the reader one function per kind of entry, and each copies fields
 * from the JSON entry into the object it is handed. REQUIRE and READ name no source or target, so
 * they rely on the parameters being called entry and into. Rules that span several fields are
 * checked once those fields are in place.
 */
#include "app/content/content_reader.h"

namespace holeshot {
namespace {

void ReadLevels(const Entry& entry, LevelAlgoData& into) {
    READ(levelOneXP);
    READ(earlyCap);
    READ(midCap);
    READ(earlyMultiplier);
    READ(midMultiplier);
    READ(earlyXpStep);
    READ(lateXpStep);
    READ(levelCap);
    // Has to stay last, so that the array is built from the file's values and not from the
    // defaults.
    into.GenerateXpArray();
}

void ReadRarityLook(const Entry& entry, RarityLook& into) {
    REQUIRE(card);
    READ(gradient);
    READ(triangle);
    READ(starBackground);
}

void ReadAchievement(const Entry& entry, AchievementObject& into) {
    REQUIRE(achievementName);
    READ(achievementDescription);
    READ(achievementIcon);
    READ(secret);
    READ(rewardMoney);
    READ(rewardGold);
    READ(rewardKeys);
    READ(rewardXP);
    READ(rewardVehicle);
    READ(rewardBadge);
    // These two fields belong to the nested progress object, though the file keeps them beside the
    // others, so they are read by explicit name.
    entry.Read("AmountNeeded", into.progress.AmountNeeded);
    entry.ReadChoice(
        "achievementType", into.progress.achievementType,
        {"None", "RacesWon", "RaceTimeQuarterMile", "RaceTimeHalfMile", "RaceTimeMile", "SpeedReached", "CashEarned",
         "GoldEarned", "VehiclesOwned", "UniqueVehiclesOwned", "TimePlayed", "AlwaysReached"});
}

// The list must be present even for a tier that cannot be drawn, but with a chance of 0 it may be
// empty.
void ReadTier(const Entry& entry, const char* field, std::vector<CratePrize>& prizes, int chance) {
    entry.Require(field, prizes);
    if (chance > 0 && prizes.empty()) entry.node[field].Fail("can be drawn, so it needs a prize");
}

void ReadCrate(const Entry& entry, CrateObject& into) {
    REQUIRE(name);
    // The "None" crate is a placeholder: it keeps its defaults and needs neither a design nor
    // prizes.
    if (into.name == "None") return;
    REQUIRE(crateDesign);
    READ(dropRateForTier1);
    READ(dropRateForTier2);
    READ(goldCost);
    READ(keyACost);
    READ(keyBCost);
    READ(promoMultiplier);
    READ(pityBonus);
    // The third rate is computed by the crate, not read, so this check must follow both READs.
    // Taking the smallest of the three also catches a pair that leaves the third below zero.
    if (std::min({into.dropRateForTier1, into.dropRateForTier2, into.DropRateForTier3()}) < 0) {
        entry.node["dropRateForTier2"].Fail("the rates must be shares of 100");
    }
    ReadTier(entry, "itemsTier1", into.itemsTier1, into.dropRateForTier1);
    ReadTier(entry, "itemsTier2", into.itemsTier2, into.dropRateForTier2);
    ReadTier(entry, "itemsTier3", into.itemsTier3, into.DropRateForTier3());
}

}  // namespace

void LoadProgression(const ContentReader& reader) {
    Catalogues& all = reader.catalogues;
    reader.ReadObject("catalogues/levels.json", [&](const Entry& entry) { ReadLevels(entry, all.levels); });
    reader.ReadObject("catalogues/rarities.json", [&](const Entry& entry) {
        // The looks are filled by position, so the names below must keep the order of that
        // container: "Rare" is third and lands in the third look.
        auto look = all.rarityLooks.looks.begin();
        for (const char* rarity : {"Common", "Uncommon", "Rare", "Epic", "Legendary", "Contraband"}) {
            ReadRarityLook({reader, entry.node[rarity]}, *look++);
        }
    });
    reader.ReadCatalogue("achievements.json", all.achievements, ReadAchievement);
    reader.ReadCatalogue("crates.json", all.crates, ReadCrate);
}

}  // namespace holeshot
