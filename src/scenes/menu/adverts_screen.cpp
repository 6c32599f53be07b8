/*
 * Builds the menu's screen of free rewards, where a player watches adverts for currency, and the
 * full-screen player that shows the house adverts. AddAdvertsScreen makes that player first,
 * because the SDK handlers and the reward cards all take it as an argument. A press on a card's
 * Watch button goes to its AdCard, which was given the player as its provider, and a failure comes
 * back through onFailed to one notice shared by the cards. The footer's button asks the second SDK
 * handler for an advert directly, without a card.
 */
#include "engine/engine.h"
#include "meta/adverts/ad_startup.h"
#include "meta/interface/drop_shadow.h"
#include "scenes/menu/menu_screens.h"

namespace holeshot {
namespace {

using namespace theme;

HouseAdverts& AddAdvertPlayer(Scene& scene, const HouseAdvertStock& stock) {
    // On the popup canvas and filling it, so that the backdrop covers the menu and keeps touches
    // from reaching the buttons beneath.
    Box& backdrop = AddBox(AddCanvas(scene, kPopupOrder), Place::Fill(), kNight, 0);
    backdrop.blocksTouches = true;
    auto& house = backdrop.GetObject().Add<HouseAdverts>(stock);
    house.view = backdrop.GetObject().Add<View>();
    Object& screen = AddSafeArea(backdrop.GetObject());

    Object& poster = AddWidget(screen, "Poster", Place::Fill(kMargin, kTopBar + kGap, kMargin, 140));
    poster.Add<TouchArea>().onRelease.Listen(house, &HouseAdverts::Click);
    // The picture and the texts start empty, for HouseAdverts to fill in.
    house.picture = AddImage(poster, nullptr);
    house.headline = AddLabel(screen, "", Colored(Sized(kTitle, 64), kGold), Place::Bottom(70, 62, kMargin));
    house.slogan = AddLabel(screen, "", Sized(kBody, 26), Place::Bottom(36, 24, kMargin));
    house.progress = AddBar(screen, Place::Top(8), kGold);
    house.countdown =
        AddLabel(screen, "", kHeading, Place::At(anchor::kTopRight, Vec2(kMargin), {400, kControl}), anchor::kRight);
    Button& close = AddButton(screen, "Close", Place::At(anchor::kTopLeft, Vec2(kMargin), {170, kControl}),
                              Emphasis::Plain, "close");
    close.key = Key::Escape;
    close.onClick.Listen(house, &HouseAdverts::Close);
    return house;
}

void AddAdCard(Object& row, PersistentPlayer& hub, AdvertProvider& provider, const AdOffer& offer, View& failed) {
    constexpr Color kTints[] = {kCash, kGold, kInfo, kText};
    // The reward type is the index, so kTints must follow the enum's order and have an entry for
    // each of its values.
    const Color tint = kTints[static_cast<int>(offer.rewardType)];
    const std::string currency = NameOf(offer.rewardType);
    Object& panel = AddCard(row, currency);
    auto& card = panel.Add<AdCard>(hub, provider, offer);
    card.onFailed.Listen(failed, &View::Show);

    AddIcon(panel, "spark", Place::Fill(8, 40, 8, 190), tint.WithAlpha(0.2f));
    AddLabel(panel, "Free " + currency, kHeading, Place::Top(44, kGap));
    card.image = AddFittedImage(panel, Place::Fill(56, 64, 56, 232));
    card.image->GetObject().Add<DropShadow>().EffectDistance = {6, -10};
    // AddFittedImage, unlike a plain image, brings the fitter that the card takes hold of here.
    card.aspectRatio = card.image->GetObject().Get<AspectRatioFitter>();
    // The lower rows are stacked by hand, measured from the bottom: the bar covers 108 to 118, the
    // notes 124 to 150, the amount 156 to 224, and the picture starts at 232. Moving one means
    // moving those above it.
    card.amountText = AddLabel(panel, "", Colored(Sized(kTitle, 64), tint), Place::Bottom(68, 156));
    card.rewardProgressText = AddLabel(panel, "", kNote, Place::Bottom(26, 124, kMargin), anchor::kLeft);
    AddLabel(panel, "+" + std::to_string(offer.persistenceBonus) + " each time", Colored(kNote, tint),
             Place::Bottom(26, 124, kMargin), anchor::kRight);
    card.rewardProgress = AddBar(panel, Place::Bottom(10, 108, kMargin), tint);
    Button& watch = AddButton(panel, "Watch", Place::Bottom(72, kMargin, kMargin), Emphasis::Primary, "advert");
    // Each card's button has the same caption, so the currency in the name tells them apart.
    watch.GetObject().name = "Watch for " + currency;
    watch.onClick.Listen(card, &AdCard::ShowRewardedAd);
}

}  // namespace

void AddAdvertsScreen(const Menu& menu, Button& entry) {
    constexpr float kFooter = 88;
    SceneShell& shell = menu.shell;
    HouseAdverts& house = AddAdvertPlayer(shell.scene, menu.content.houseAdverts);
    shell.AddHandler<AdSdkStartup>(house);
    // The inner handler is made first, from the house player, and is then passed to the outer one.
    auto& videos = shell.AddHandler<SecondAdSdkStartup>(shell.AddHandler<RewardedVideos>(house));
    videos.androidAppKey = menu.content.androidAppKey;
    videos.appleAppKey = menu.content.appleAppKey;

    Object& area = menu.AddScreen(entry, "Free rewards", Menu::Framing::WholeScreen);
    // Leaves the footer's 88 and one gap free below the cards.
    Object& row = AddRow(area, Place::Fill(0, 0, 0, kFooter + kGap));
    View& failed = menu.AddClaimFailedNotice();
    for (const AdOffer& offer : menu.content.adCards) AddAdCard(row, shell.hub, house, offer, failed);

    Object& footer = AddPanel(area, "Footer", Place::Bottom(kFooter));
    AddLabel(footer, "Watch an advert to its end to be paid. Each one in a streak pays more.", kBody,
             Place::Fill(kMargin, 0, 400, 0), anchor::kLeft);
    AddLabel(footer, "No reward", kNote, Place::Right(110, 250), anchor::kRight);
    AddButton(footer, "Harbour TV", Place::Right(220, kGap, kGap), Emphasis::Plain, "advert")
        .onClick.Listen(videos, &SecondAdSdkStartup::CheckForAd);
}

}  // namespace holeshot
