/*
 * Fills the menu content from three files: the adverts, the rewards with their gifts and calendar,
 * and the credits. Each file is one object whose nested lists go through ReadItems with a small
 * reader for one entry. Checks on a value follow straight after it is read, so that an error
 * points to the field at fault.
 */
#include "app/content/content_reader.h"
#include "meta/calendar/daily_reward_calendar.h"
#include "meta/menu_content.h"

namespace holeshot {
namespace {

void ReadHouseAdvert(const Entry& entry, HouseAdvert& into) {
    REQUIRE(headline);
    REQUIRE(slogan);
    REQUIRE(picture);
    READ(seconds);
    // Tests the default as well as a written value; 0 is refused too.
    if (into.seconds <= 0) entry.node["seconds"].Fail("must be above 0");
}

void ReadAdCard(const Entry& entry, AdOffer& into) {
    REQUIRE(androidAdUnitId);
    REQUIRE(iosAdUnitId);
    READ_CHOICE(rewardType, "Cash", "Gold", "Keys", "Parts");
    REQUIRE(amount);
    READ(persistenceBonus);
    READ(progressNeeded);
    REQUIRE(sprite);
}

void ReadAdverts(const Entry& entry, MenuContent& into) {
    REQUIRE(androidAppKey);
    REQUIRE(appleAppKey);
    // Spelled out because the ids go one level down, into houseAdverts, where REQUIRE does not
    // reach.
    entry.Require("unitIds", into.houseAdverts.unitIds);
    entry.reader.ReadItems(entry.node["houseAdverts"], into.houseAdverts.adverts, ReadHouseAdvert);
    entry.reader.ReadItems(entry.node["cards"], into.adCards, ReadAdCard);
    // A card's index is its place in the file: the third card gets 2. Reordering the cards
    // renumbers them.
    for (int i = 0; i < std::ssize(into.adCards); ++i) into.adCards[i].adIndex = i;
}

void ReadDay(const Entry& entry, DailyReward& into) {
    // Each reward is optional, so a day without any is still an entry and counts towards the
    // calendar's length.
    READ(rewardCash);
    READ(rewardGold);
    READ(rewardVehicle);
    READ(rewardEngine);
    READ(rewardBoltOn);
}

void ReadGift(const Entry& entry, InboxItem& into) {
    REQUIRE(Name);
    REQUIRE(InboxDesc);
    REQUIRE(Ont);
    READ(ContentCash);
    READ(ContentGold);
}

void ReadRewards(const Entry& entry, MenuContent& into) {
    REQUIRE(giftCarName);
    entry.reader.ReadItems(entry.node["gifts"], into.gifts, ReadGift);
    entry.reader.ReadItems(entry.node["calendar"], into.calendar, ReadDay);
    // Neither fewer nor more days will do.
    if (into.calendar.size() != kDaysInCalendar)
        entry.node["calendar"].Fail("needs " + std::to_string(kDaysInCalendar) + " days");
}

void ReadCredit(const Entry& entry, Credit& into) {
    REQUIRE(name);
    REQUIRE(use);
    REQUIRE(copyright);
    REQUIRE(licence);
}

}  // namespace

void LoadMenus(const ContentReader& reader, MenuContent& menus) {
    reader.ReadObject("adverts.json", [&](const Entry& entry) { ReadAdverts(entry, menus); });
    reader.ReadObject("rewards.json", [&](const Entry& entry) { ReadRewards(entry, menus); });
    reader.ReadObject("credits.json", [&](const Entry& entry) {
        entry.Require("webAddress", menus.webAddress);
        reader.ReadItems(entry.node["credits"], menus.credits, ReadCredit);
    });
}

}  // namespace holeshot
