/*
 * Builds the crates screen: one card for each crate on sale, and two popups that the cards share,
 * one for the odds and one for the prize. Pressing Open buys through the card's CrateHandler and
 * sets a fresh crate over the prize, which lifts to uncover it. The popups are made first because
 * each card is wired to both. The row of cards is active only while its view is shown, whereas the
 * badge sits on the menu entry and so stays outside that switch.
 */
#include "engine/engine.h"
#include "meta/crates/crate_button_notifs.h"
#include "meta/crates/crate_opening.h"
#include "meta/interface/bindings.h"
#include "meta/interface/drop_shadow.h"
#include "scenes/menu/menu_screens.h"

namespace holeshot {
namespace {

using namespace theme;

void AddCloseButton(const Popup& popup, const char* caption, Emphasis emphasis) {
    Button& close = AddButton(popup.panel, caption, Place::At(anchor::kBottom, {0, 24}, {300, 72}), emphasis);
    close.key = Key::Escape;
    close.onClick.Listen(popup.view, &View::Hide);
}

// Built once with an empty description; each card's Odds button passes its own handler to
// ShowCrateRewards.
CheckCrateRewards& AddOddsPopup(Scene& scene) {
    const Popup popup = AddPopup(scene, "Odds", {560, 400});
    auto& odds = popup.panel.Add<CheckCrateRewards>();
    odds.popUpView = popup.view;
    AddLabel(popup.panel, "The odds", kTitle, Place::Top(56, 24));
    odds.descriptionText = AddLabel(popup.panel, "", Sized(kBody, 30), Place::Top(140, 92));
    AddLabel(popup.panel, "Within a tier, every prize is as likely as the next.", kNote, Place::Bottom(28, 118));
    AddCloseButton(popup, "Close", Emphasis::Plain);
    return odds;
}

// The two parts of the prize popup that a card needs: the handler is given the component, and
// LiftCrate works on the cover. Both are references to scene objects, so the struct can be copied
// freely.
struct Unboxing {
    CrateUnboxCard& card;
    /// Holds the crate that hides the prize at first.
    Object& cover;
};

Unboxing AddUnboxPopup(Scene& scene, const ItemRaritySO& looks) {
    const Popup popup = AddPopup(scene, "Prize", {680, 580});
    auto& card = popup.panel.Add<CrateUnboxCard>(looks);
    card.view = popup.view;
    Object& stage = AddWidget(popup.panel, "Stage", Place::Top(360, 2, 2));
    // Cuts the crate off at the stage's edge as it rises, instead of letting it pass over the rest
    // of the popup.
    stage.Get<Widget>()->clips = true;
    card.backgroundGlowOne = AddIcon(stage, "rays");
    card.backgroundGlowOne->keepsAspect = false;
    card.rewardImage = AddImage(stage, nullptr, Place::Sized(440, 192));

    Object& strip = AddWidget(popup.panel, "Strip", Place::Bottom(88, 116, 90));
    AddBox(strip, Place::Fill(), kRaised);
    card.rarityBackgroundSmall = AddImage(strip, nullptr, Place::Left(112, 6, 6));
    card.rarityBackgroundSmall->keepsAspect = false;
    card.rewardImageSmall = AddImage(card.rarityBackgroundSmall->GetObject(), nullptr, Place::Fill(4));
    card.itemName = AddLabel(strip, "", Sized(kTitle, 40), Place::Fill(134, 8, kGap, 34), anchor::kLeft);
    card.itemCategory = AddLabel(strip, "", Colored(kBody, kMuted), Place::Fill(134, 52, kGap, 8), anchor::kLeft);
    AddCloseButton(popup, "Take it", Emphasis::Primary);
    // Added to the stage after the glow and the prize, so that the crate lies over them.
    Object& cover = AddWidget(stage, "Cover");
    // The name waits until the crate is off the prize.
    strip.Add<EachFrame>([&strip, &cover] {
        // The name fades in with the crate's height: hidden up to y = 1, half visible at 1.5 and
        // full from 2. With no crate on the cover, the alpha stays as it was.
        if (cover.ChildCount() > 0) strip.Get<Widget>()->alpha = Clamp01(cover.Child(0).LocalPosition().y - 1);
    });
    return {card, cover};
}

// Replaces whatever the last opening left on the cover and starts the new crate moving.
void LiftCrate(Object& cover, const CrateObject& crate) {
    // Removed at once, because the prize popup reads Child(0): an old crate still there, already
    // lifted, would show the name too early.
    cover.DestroyChildrenNow();
    Object& model = AddImage(cover, crate.crateDesign, Place::Sized(480, 360)).GetObject();
    model.Add<PoseBinding>(150.0f);
    auto& opening = model.Add<CrateOpening>();
    opening.Crate = model;
    opening.openTime = 1.1f;
    opening.maxRotationAngle = 60;
    // The curve stays at 0 until 0.45 and then climbs to 1, so the crate waits a moment before it
    // moves.
    opening.CrateLerp = {{0, 0}, {0.45f, 0}, {1, 1}};
    // Called last, once the model, the time, the angle and the curve are set.
    opening.OpenCrate();
}

void AddCrateCard(const Menu& menu, Object& row, const CrateObject& crate, CheckCrateRewards& odds, Unboxing unboxing,
                  View& failed) {
    Object& panel = AddCard(row, crate.name);
    auto& card = panel.Add<CrateHandler>(menu.shell.hub, crate);
    card.onFailed.Listen(failed, &View::Show);
    card.vehicleData = menu.car;
    card.crateUnboxCard = unboxing.card;
    card.goldPrice = crate.goldCost;

    AddIcon(panel, "spark", Place::Fill(8, 60, 8, 170), kGold.WithAlpha(0.16f));
    AddImage(panel, crate.crateDesign, Place::At(anchor::kTopLeft, {kMargin, 14}, {80, 60}));
    AddLabel(panel, crate.name, kTitle, Place::At(anchor::kTopLeft, {116, 18}, {270, 56}), anchor::kLeft);
    card.showcaseImage = AddFittedImage(panel, Place::Fill(40, 88, 40, 200));
    card.showcaseImage->GetObject().Add<DropShadow>().EffectDistance = {6, -10};
    AddIcon(panel, "gold", Place::At(anchor::kBottom, {-64, 122}, {52, 52}));
    card.goldPriceText = AddLabel(panel, "", Colored(Sized(kTitle, 60), kGold),
                                  Place::At(anchor::kBottom, {52, 114}, {160, 68}), anchor::kLeft);

    Object& buttons = AddWidget(panel, "Buttons", Place::Bottom(76, kMargin, kMargin));
    Button& showOdds = AddButton(buttons, "Odds", Place::Left(104));
    // The captions are the same on every card, so the crate's name goes into the object names.
    showOdds.GetObject().name = "Odds of " + crate.name;
    showOdds.onClick.Listen([&odds, &card] { odds.ShowCrateRewards(card); });
    Button& buy = AddButton(buttons, "Open", Place::Fill(104 + kGap, 0, 0, 0), Emphasis::Primary);
    buy.GetObject().name = "Open " + crate.name;
    buy.onClick.Listen(card, &CrateHandler::BuyCrate);
    // The cover is shared, so each press puts this card's own crate there in place of the one
    // before.
    buy.onClick.Listen([&cover = unboxing.cover, &crate] { LiftCrate(cover, crate); });
    // Asked again each frame, so the button follows CanBuy without being told of a change in the
    // player's gold.
    panel.Add<EachFrame>([&buy, &card] { buy.interactable = card.CanBuy(); });
}

}  // namespace

void AddCratesScreen(const Menu& menu, Button& entry) {
    SceneShell& shell = menu.shell;
    const Catalogues& catalogues = shell.hub.catalogues;
    CheckCrateRewards& odds = AddOddsPopup(shell.scene);
    const Unboxing unboxing = AddUnboxPopup(shell.scene, catalogues.rarityLooks);
    // Tied to the popup and not to the Open button, so the sound comes when a prize is shown.
    unboxing.card.view->onShow.Listen([&engine = shell.engine] { PlayRewardSound(engine); });

    Object& row = AddRow(menu.AddScreen(entry, "Crates", Menu::Framing::WholeScreen), Place::Fill());
    View& failed = AddPurchaseFailedNotice(shell.ui);
    // Starts at 1 and so leaves out entry 0: a count of 4 gives cards for crates 1, 2 and 3.
    for (int id = 1; id < catalogues.crates.Count(); ++id) {
        AddCrateCard(menu, row, catalogues.crates[id], odds, unboxing, failed);
    }

    // The previews run only while they can be seen.
    View& view = *row.GetInParents<View>();
    // The view is looked up first and carries the listeners, since it is what is shown and hidden;
    // the row starts asleep until the first onShow.
    row.SetActive(false);
    view.onShow.Listen([&row] { row.SetActive(true); });
    view.onHide.Listen([&row] { row.SetActive(false); });

    auto& badge = AddWidget(entry.GetObject(), "Badge").Add<CrateButtonNotifs>(shell.hub);
    DressBadge(badge);
    badge.CONTENT_CONTAINER = row;
    // Run whenever the home view shows, which is where the entry and its badge are seen.
    menu.home.onShow.Listen(badge, &CrateButtonNotifs::GrabCrateItems);
}

}  // namespace holeshot
