/*
 * Builds the profile screen: a driver card with banner, level and statistics on the left, and the
 * list of achievements on the right. The builders make the widgets and hand them to components
 * such as Profile, ProfileStats and AchievementItem, whose fields they fill. BuildProfile runs
 * anew for each visit, while the notice for a failed claim is made once beside the screen and
 * outlives the pages. The player's data reaches every builder that needs it through one
 * PersistentPlayer.
 */
#include "core/number_text.h"
#include "engine/engine.h"
#include "meta/interface/bindings.h"
#include "meta/interface/button_helpers.h"
#include "meta/profile/achievement_item.h"
#include "meta/profile/achievement_progress.h"
#include "meta/profile/profile.h"
#include "scenes/menu/menu_screens.h"

namespace holeshot {
namespace {

using namespace theme;

constexpr float kCardWidth = 416;

// Gives back the empty value label on the right, for the caller to store or bind. The row has no
// height of its own; it grows, so the statistics split what the rest of the column leaves over.
Label& AddStatistic(Object& column, const char* icon, const char* name, Color tint) {
    Object& row = AddBox(column, Place::Top(0), kRaised.WithAlpha(0.6f)).GetObject();
    row.Get<Widget>()->grow = 1;
    AddIcon(row, icon, Place::At(anchor::kLeft, {kGap, 0}, {32, 32}), tint);
    AddLabel(row, name, Colored(kBody, kMuted), Place::Left(180, 56), anchor::kLeft);
    return AddLabel(row, "", kCaption, Place::Right(140, kGap), anchor::kRight);
}

/// The short form of the totals, across the sky of the banner.
void AddTotalsStrip(Object& banner, PersistentPlayer& hub) {
    Box& strip = AddBox(banner, Place::Top(34), kNight.WithAlpha(0.6f), 0);
    Object& row = AddRow(strip.GetObject(), Place::Fill(kGap, 0, kGap, 0), kGap);
    auto& stats = row.Add<ProfileStats>(hub.playerData);
    // The loop takes the addresses of the component's fields, so one body both makes a label and
    // stores it. The order here is the order in which the labels join the row.
    for (Ref<Label>* label : {&stats.playTime, &stats.totalEarnings, &stats.totalDistance}) {
        *label = AddLabel(row, "", Sized(kCaption, 22), Place::Left(0));
        (*label)->GetWidget().grow = 1;
    }
}

// The returned Profile lets BuildProfile pass the same name and id labels on to the achievement
// list.
Profile& AddDriverCard(Object& page, PersistentPlayer& hub) {
    Object& column = AddColumn(AddPanel(page, "Driver", Place::Left(kCardWidth)), Place::Fill(16), 8);
    auto& profile = column.Add<Profile>(hub);
    auto& banner = column.Add<Profile_BannerAspectRatio>();
    banner.profileBanner = AddFittedImage(column, Place::Top(144));
    banner.profileBannerAspectRatio = banner.profileBanner->GetObject().Get<AspectRatioFitter>();
    banner.profileBannerTexture = page.GetEngine().pictures.Get("rewards/banner");
    AddTotalsStrip(banner.profileBanner->GetObject(), hub);

    Object& identity = AddWidget(column, "Identity", Place::Top(80));
    profile.userName = AddLabel(identity, "", kTitle, Place::Fill(0, 2, 76, 28), anchor::kLeft);
    profile.userID = AddLabel(identity, "", kNote, Place::Fill(0, 54, 76, 0), anchor::kLeft);
    Button& copy = AddIconButton(identity, "Copy id", "copy", Place::At(anchor::kRight, {0, 0}, Vec2(kControl)));
    copy.onClick.Listen(profile, &Profile::CopyClipboard);
    // The second listener on the same click starts the cooldown, next to the copying itself.
    copy.onClick.Listen(copy.GetObject().Add<ActualButtonDelay>(), &ActualButtonDelay::CooldownClick);

    Object& level = AddWidget(column, "Level", Place::Top(56));
    AddIcon(level, "xp", Place::Left(48));
    profile.levelText = AddLabel(level, "", kTitle, Place::Left(60, 52));
    profile.xpSlider = AddBar(level, Place::Fill(120, 36, 0, 6), Color::Hex(0xa070ff));
    // The level has to be worked out before xpToNextLevel is read. The text below is set once,
    // which is enough because the page is rebuilt on each visit; zero or less reads as the highest
    // level.
    hub.CalculateLevel();
    const int64_t toNext = hub.xpToNextLevel;
    AddLabel(level, toNext > 0 ? ToStringWithSpaces(toNext) + " XP to the next level" : "The highest level", kNote,
             Place::Fill(120, 4, 0, 26), anchor::kLeft);

    profile.playTime = AddStatistic(column, "clock", "Time played", kText);
    profile.totalEarnings = AddStatistic(column, "cash", "Total earnings", kWhite);
    profile.totalDistance = AddStatistic(column, "highway", "Distance", kText);
    Label& keys = AddStatistic(column, "key", "Keys", kWhite);
    // Unlike the XP line, the keys are read on every frame, so a change made while the page is
    // open still shows.
    column.Add<EachFrame>([&keys, &hub] { keys.SetText(ToStringWithSpaces(hub.GetPlayer().CurrencyKeys)); });
    return profile;
}

// Run through rowTemplate to fill an empty row object. It creates the item first and then sets its
// widget fields, so a widget added to AchievementItem needs its place here too.
void BuildAchievementRow(Object& row, PersistentPlayer& hub, View& failed) {
    constexpr float kTextLeft = 104, kStatusWidth = 172;
    row.Add<Widget>(Place::Top(104));
    AddBox(row, Place::Fill(), kRaised);
    auto& item = row.Add<AchievementItem>(hub);
    Box& medal = AddBox(row, Place::At(anchor::kLeft, {kGap, 0}, {76, 76}), kNight, 38);
    AddBox(medal.GetObject(), Place::Fill(), kGold, 38).outline = 3;
    item.achievementIcon = AddImage(medal.GetObject(), nullptr, Place::Fill(16));
    item.achievementIcon->color = kGold;

    // The right inset leaves room for the status column: its width of 172, the gap between it and
    // the edge, and another gap between it and the text.
    Object& text = AddWidget(row, "Text", Place::Fill(kTextLeft, 8, kStatusWidth + 2 * kGap, kGap));
    item.achievementTitle = AddLabel(text, "", kHeading, Place::Top(38), anchor::kLeft);
    item.rewardText = AddLabel(text, "", Colored(kNote, kGold), Place::Top(38), anchor::kRight);
    item.achievementDescription = AddLabel(text, "", kNote, Place::Top(26, 40), anchor::kLeft);
    item.progressSlider = AddBar(text, Place::Bottom(8), kInfo);

    // The progress text, the claim button and the claimed block share this one space, so they are
    // meant to be shown in turn, not together.
    Object& status = AddWidget(row, "Status", Place::Right(kStatusWidth, kGap, 16));
    item.progressText = AddLabel(status, "", Colored(kCaption, kInfo));
    item.claimButton = AddButton(status, "Claim", Place::Fill(), Emphasis::Primary);
    item.claimButton->onClick.Listen(item, &AchievementItem::ClaimAchievement);
    item.claimButton->onClick.Listen([&hub] { PlayRewardSound(hub.GetEngine()); });
    // The notice belongs to the screen's builder and not to the row, so it can still show when the
    // list or the page has gone.
    item.onFailed.Listen(failed, &View::Show);
    item.claimedInfoParent = AddWidget(status, "Claimed");
    AddIcon(*item.claimedInfoParent, "check", Place::Left(40, 8), kCash);
    item.timeWhenClaimedText = AddLabel(*item.claimedInfoParent, "", kNote, Place::Fill(52, 0, 0, 0));
}

void BuildProfile(Object& page, PersistentPlayer& hub, View& failed) {
    const Profile& profile = AddDriverCard(page, hub);
    Object& panel = AddPanel(page, "Trophies", Place::Fill(kCardWidth + kGap, 0, 0, 0));
    AddIcon(panel, "trophy", Place::At(anchor::kTopLeft, {kMargin, 14}, {36, 36}), kGold);
    AddLabel(panel, "Achievements", kHeading, Place::Top(44, 10, 68), anchor::kLeft);
    auto& list = panel.Add<ProfileAchievements>(hub);
    // The list works on the very labels that the driver card made, so the card must be built
    // first.
    list.username = profile.userName;
    list.userID = profile.userID;
    list.achievementParent =
        ContentOf(AddScrollList(panel, "Achievements", Place::Fill(16, 62, 16, 16), Layout::Kind::Column, 8));
    // The template is kept and run later, so it captures the player and the notice, which outlive
    // the page, and none of this function's locals.
    list.rowTemplate = [&hub, &failed](Object& row) { BuildAchievementRow(row, hub, failed); };

    // The clipboard shows nothing of its own. Added last, so that it lies over both cards.
    View& copied = AddNotice(page, "Id copied");
    copied.GetObject().Get<Widget>()->position.y = 0;
    // The button is found by its object name, which must stay the same as the one given in
    // AddDriverCard; a renamed button would break this lookup.
    page.Find("Copy id")->Get<Button>()->onClick.Listen(copied, &View::Show);
}

}  // namespace

void AddProfileScreen(const Menu& menu, Button& entry) {
    PersistentPlayer& hub = menu.shell.hub;
    // Made here and not in the template, since the page's contents are destroyed at the next visit
    // and each visit would otherwise add another notice.
    View& failed = menu.AddClaimFailedNotice();
    menu.AddScreen(entry, "Profile", Menu::Framing::WholeScreen,
                   [&hub, &failed](Object& page) { BuildProfile(page, hub, failed); });
    menu.AddBadge(entry, [&hub] { return CountClaimableAchievements(hub.stores); });
}

}  // namespace holeshot
