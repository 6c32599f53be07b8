/*
 * Builds the daily reward calendar: rows of seven day boxes above a footer with the countdown and
 * the Claim button. AddCalendarScreen hands BuildCalendar over as the page's builder, and gives
 * the menu entry a badge that reads the player's state directly and so needs no page. The
 * DailyRewardCalendar component holds the state that the boxes and the footer follow. Small
 * per-frame checks compare its daysClaimed and TimeRemaining with what is shown, so a claim needs
 * no separate refresh here.
 */
#include "engine/engine.h"
#include "meta/calendar/daily_reward_calendar.h"
#include "meta/interface/bindings.h"
#include "scenes/menu/menu_screens.h"

namespace holeshot {
namespace {

using namespace theme;

constexpr int kDaysInWeek = 7;
constexpr float kBoxGap = 8, kFooter = 96;

Object& AddMark(Object& box, const char* icon, Color color) {
    Object& mark = AddBox(box, Place::Fill(), kNight.WithAlpha(0.72f)).GetObject();
    AddIcon(mark, icon, Place::Sized(56, 56), color);
    return mark;
}

void AddDay(Object& week, DailyRewardCalendar& calendar, PersistentPlayer& hub, const DailyReward& reward) {
    // Counted from zero, and read before this box joins the list, so days must be added in order:
    // the first finds 0 boxes and is captioned "Day 1".
    const int day = static_cast<int>(calendar.rewardButtons.size());
    Object& panel = AddCard(week, "Day");
    auto& box = panel.Add<DailyRewardButton>(hub, reward);
    calendar.rewardButtons.emplace_back(box);

    const bool isCar = reward.rewardVehicle;
    if (isCar) AddBox(panel, Place::Fill(), kGold.WithAlpha(0.22f));
    AddLabel(panel, "Day " + std::to_string(day + 1), Colored(Sized(kCaption, 22), isCar ? kGold : kMuted),
             Place::Top(26, 4, 10), anchor::kLeft);
    box.img_icon = AddImage(panel, nullptr, isCar ? Place::Fill(10, 32, 10, 12) : Place::Fill(44, 26, 44, 36));
    // Cash decides the colour, so a reward with both cash and gold is shown in the cash colour.
    box.txt_rewardAmount =
        AddLabel(panel, "", Colored(kCaption, reward.rewardCash > 0 ? kCash : kGold), Place::Bottom(32, 4));
    box.cashSprite = week.GetEngine().pictures.Get("icons/cash");
    box.goldSprite = week.GetEngine().pictures.Get("icons/gold");
    box.img_claimed = AddMark(panel, "check", kCash);
    box.img_missed = AddMark(panel, "close", kMuted);

    Box& next = AddBox(panel, Place::Fill(), kAccent);
    next.outline = 3;
    // daysClaimed is also the index of the next box: after 3 claims the outline is on index 3,
    // captioned "Day 4".
    panel.Add<EachFrame>([&next, &calendar, day] { next.GetWidget().hidden = calendar.daysClaimed != day; });
}

void BuildCalendar(Object& page, PersistentPlayer& hub, const std::vector<DailyReward>& days, View& failed) {
    auto& calendar = page.Add<DailyRewardCalendar>(hub);
    calendar.onFailed.Listen(failed, &View::Show);
    Object& weeks = AddColumn(page, Place::Fill(0, 0, 0, kFooter + kBoxGap), kBoxGap);
    // The list has to hold whole weeks, since the inner loop takes seven days from each start: 14
    // days give starts 0 and 7.
    for (size_t first = 0; first < days.size(); first += kDaysInWeek) {
        Object& week = AddRow(weeks, Place::Top(0), kBoxGap);
        // The rows begin with no height and grow equally, so that they share the column however
        // many weeks there are.
        week.Get<Widget>()->grow = 1;
        for (size_t day = first; day < first + kDaysInWeek; ++day) AddDay(week, calendar, hub, days[day]);
    }

    Object& footer = AddPanel(page, "Footer", Place::Bottom(kFooter));
    AddLabel(footer, "Cash and gold go to your inbox, cars to your warehouse.\nDays that you miss come off the end.",
             kBody, Place::Fill(kMargin, 0, 540, 0), anchor::kLeft);
    AddIcon(footer, "clock", Place::At(anchor::kRight, {470, 0}, {44, 44}), kMuted);
    calendar.timerText =
        AddLabel(footer, "", kTitle, Place::At(anchor::kBottomRight, {296, 12}, {160, 56}), anchor::kLeft);
    // A bare count of hours would not say what it counts down to.
    Label& until =
        AddLabel(footer, "Next box in", kNote, Place::At(anchor::kTopRight, {296, 10}, {160, 24}), anchor::kLeft);
    until.GetObject().Add<EachFrame>([&until, &calendar] { until.GetWidget().hidden = calendar.TimeRemaining() <= 0; });
    Button& claim = AddButton(footer, "Claim", Place::Right(270, kGap, kGap), Emphasis::Primary);
    // Added ahead of ClaimReward so that it looks at the timer before a claim can change it; a
    // press that comes too early stays silent.
    claim.onClick.Listen([&calendar] {
        if (calendar.TimeRemaining() <= 0) PlayRewardSound(calendar.GetEngine());
    });
    claim.onClick.Listen(calendar, &DailyRewardCalendar::ClaimReward);
    // It only looks disabled: an early press is the calendar's to refuse.
    footer.Add<EachFrame>([&claim, &calendar] { claim.GetWidget().alpha = calendar.TimeRemaining() <= 0 ? 1 : 0.35f; });
}

}  // namespace

void AddCalendarScreen(const Menu& menu, Button& entry) {
    PersistentPlayer& hub = menu.shell.hub;
    // Made outside the builder, so that building the page adds no notice of its own.
    View& failed = menu.AddClaimFailedNotice();
    menu.AddScreen(
        entry, "Daily rewards", Menu::Framing::WholeScreen,
        [&hub, &days = menu.content.calendar, &failed](Object& page) { BuildCalendar(page, hub, days, failed); });
    menu.AddBadge(entry, [&hub] { return IsDailyRewardWaiting(hub.GetPlayer(), hub.GetEngine().clock.UnixSeconds()); });
}

}  // namespace holeshot
