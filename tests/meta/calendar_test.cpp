/*
 * Runs the daily calendar and the inbox inside the live menu. Claiming a calendar box posts a
 * message, and claiming that message's card in the inbox is what pays, so a test of balances has
 * to pass through both screens. The calendar decides from two day counters and a start time on the
 * player record, which the tests overwrite before they open the screen. The date format that
 * carries the start time is checked on its own.
 */
#include <set>

#include "engine/base/date_time.h"
#include "menu_test.h"
#include "meta/calendar/daily_reward_calendar.h"
#include "meta/inbox/inbox_handler.h"
#include "support/log_capture.h"

namespace holeshot {
namespace {

class CalendarTest : public MenuTest {
protected:
    DailyRewardCalendar& Calendar() { return Find<DailyRewardCalendar>(); }

    std::vector<InboxItem> Messages() {
        std::vector<InboxItem> messages;
        // Copies the occupied slots, so that a list taken earlier does not change when messages
        // arrive later.
        for (const InboxSlot& slot : GetStores().inbox.GetSlots()) {
            if (!slot.IsFree()) messages.push_back(slot.inboxData);
        }
        return messages;
    }
};

TEST_F(CalendarTest, AClaimGoesByTheClock) {
    // A box opens claimed + missed days after the first claim. With 1 and 0 that is hour 24, so at
    // 22.49 there are 1.51 hours left, shown as 1H 30M. At hour 84 three whole days have passed,
    // one of them claimed, which leaves two missed. With the clock set back, 72 + 100.51 = 172.51
    // hours remain, and the label shows what is left after whole days: 4.51 hours.
    const struct {
        int claimed, missed;
        double hoursSinceFirstClaim;
        const char* timer;
        int claimedAfter, missedAfter, posted;
    } cases[] = {
        {1, 0, 22.49, "1H 30M", 1, 0, 0},
        {1, 0, 24, "READY", 2, 0, 1},
        {1, 0, 47.5, "READY", 2, 0, 1},
        {1, 0, 48, "READY", 2, 1, 1},
        {1, 0, 84, "READY", 2, 2, 1},
        // The days that were missed put the next box off.
        {2, 2, 95.49, "0H 30M", 2, 2, 0},
        {2, 2, 96, "READY", 3, 2, 1},
        // A clock that was set back.
        {3, 0, -100.51, "4H 30M", 3, 0, 0},
        // These fill the calendar, so that the next cycle's first box comes too.
        {25, 1, 26 * 24, "READY", 1, 0, 2},
        {2, 0, 42 * 24, "READY", 1, 0, 2},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.hoursSinceFirstClaim);
        GetPlayer().DaysClaimed = row.claimed;
        GetPlayer().DaysMissed = row.missed;
        GetPlayer().FirstClaimedTime =
            ToIsoUtc(GetEngine().clock.UnixSeconds() - Truncate(row.hoursSinceFirstClaim * 3600));
        Finish(GetStores().playerData.Save());
        // The counters are overwritten for each row but the inbox keeps filling, so only the
        // difference in messages belongs to this row.
        const auto before = std::ssize(Messages());
        // Asked before the claim, which changes the counters that the answer depends on.
        EXPECT_EQ(IsDailyRewardWaiting(GetPlayer(), GetEngine().clock.UnixSeconds()), row.posted > 0);
        Open("Daily");
        EXPECT_EQ(Calendar().timerText->Text(), row.timer);
        // Two fingers in one frame.
        Calendar().ClaimReward();
        Calendar().ClaimReward();
        EXPECT_EQ(GetPlayer().DaysClaimed, row.claimedAfter);
        EXPECT_EQ(GetPlayer().DaysMissed, row.missedAfter);
        EXPECT_EQ(std::ssize(Messages()) - before, row.posted);
        for (int day = 0; day < kDaysInCalendar; ++day) {
            // Claimed marks grow from the front and missed marks from the back. With 2 claimed and
            // 2 missed, the first two boxes and the last two are marked.
            EXPECT_EQ(Calendar().rewardButtons[day]->img_claimed->IsActive(), day < row.claimedAfter);
            EXPECT_EQ(Calendar().rewardButtons[day]->img_missed->IsActive(), day >= kDaysInCalendar - row.missedAfter);
        }
    }
    // A message whose key is already used does not pay, so keys must stay distinct even across
    // cycles; insert reports a repeat by returning false.
    std::set<std::string> keys;
    for (const InboxItem& message : Messages()) EXPECT_TRUE(keys.insert(message.Ont).second) << message.Ont;
}

TEST_F(CalendarTest, AWholeCyclePaysWhatItsBoxesShow) {
    EXPECT_TRUE(Messages().empty()) << "nothing is claimed before the first visit";
    Open("Daily");
    // Steps of exactly one day leave no box missed.
    for (int day = 2; day <= 27; ++day) Play("clock 24\ntap Claim");
    // The claim that fills the calendar also begins the next cycle, so the count ends at 1 and not
    // at 0.
    EXPECT_EQ(GetPlayer().DaysClaimed, 1);

    // The starter car already takes up one slot.
    int cash = 0, gold = 0, cars = 1;
    for (const DailyReward& day : Menus().calendar) {
        cash += day.rewardCash;
        gold += day.rewardGold;
        cars += day.rewardVehicle != nullptr;
    }
    // Gifts get inbox cards too and would be added to the totals.
    Menus().gifts.clear();
    Open("Inbox");
    for (InboxCard* card : FindAll<InboxCard>()) card->ClaimInboxCard();
    EXPECT_EQ(GetPlayer().CurrencyCash, cash);
    EXPECT_EQ(GetPlayer().CurrencyGold, gold);
    EXPECT_EQ(GetStores().warehouse.UsedSlotCount(), cars);
    EXPECT_EQ(CurrentCar().Id, kStarterModel);
}

TEST_F(CalendarTest, AnUnreadableStartTimeDoesNotShutTheCalendarForGood) {
    GetPlayer().DaysClaimed = 1;
    // Not in the form that ParseIsoUtc accepts.
    GetPlayer().FirstClaimedTime = "31.01.2030 12:00";
    Finish(GetStores().playerData.Save());
    LogCapture log;
    Open("Daily");
    Play("clock 25");
    Open("Daily");
    Play("tap Claim");
    EXPECT_EQ(GetPlayer().DaysClaimed, 2);
    // One log line over two openings and a claim shows that the bad text is dealt with once and
    // not parsed again each time.
    EXPECT_EQ(log.Count("Error parsing FirstClaimedTime: "), 1);
}

TEST(DateTime, ReadsOnlyWhatItWrites) {
    EXPECT_EQ(ToIsoUtc(1896091200), "2030-01-31T12:00:00Z");
    EXPECT_EQ(ParseIsoUtc("2030-01-31T12:00:00Z"), 1896091200);
    // Nothing at all, a day that February does not have, and a valid time with one character after
    // it.
    for (const char* text : {"", "2030-02-30T12:00:00Z", "2030-01-31T12:00:00Z!"})
        EXPECT_FALSE(ParseIsoUtc(text)) << text;
}

using InboxTest = MenuTest;

TEST_F(InboxTest, EachKindOfMessagePaysOnce) {
    InboxInventory& inbox = GetStores().inbox;
    inbox.AddInboxItem({.Ont = "both", .ContentCash = 500, .ContentGold = 20});
    inbox.AddInboxItem({.Ont = "car", .ContentCash = 7, .ContentVehicleID = 3});
    inbox.AddInboxItem({.Ont = "used", .ContentCash = 9000});
    inbox.AddInboxItem({.Ont = "claimed", .isClaimed = true, .ContentCash = 9000});
    inbox.AddInboxItem({.Ont = "engine", .ContentCash = 9000, .ContentEngineID = 1});
    inbox.AddInboxItem({.Ont = "nothing"});
    GetStores().playerData.UseCode("used");
    Menus().gifts = {{.Ont = "gift", .ContentGold = 3}};
    EXPECT_EQ(CountWaitingMessages(Find<PersistentPlayer>(), Menus().gifts), 3);

    Open("Inbox");
    // Opening the screen has already made the cards, so a second call must replace them and not
    // add to them.
    Find<InboxHandler>().SpawnCards();
    ASSERT_EQ(FindAll<InboxCard>().size(), 4u);
    for (InboxCard* card : FindAll<InboxCard>()) {
        card->ClaimInboxCard();
        card->ClaimInboxCard();
    }
    // Only "both", "car" and "gift" pay: 500 cash, 20 + 3 gold and one car. The 7 cash beside the
    // car is not paid out, nor is any of the 9000s.
    EXPECT_EQ(GetPlayer().CurrencyCash, 500);
    EXPECT_EQ(GetPlayer().CurrencyGold, 23);
    EXPECT_EQ(GetStores().warehouse.GetSlots()[1].vehicle.Id, 3);
    EXPECT_EQ(GetStores().warehouse.UsedSlotCount(), 2);
    EXPECT_TRUE(inbox.FindByKey("both")->inboxData.isClaimed);
}

}  // namespace
}  // namespace holeshot
