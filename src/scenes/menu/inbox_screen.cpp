/*
 * Builds the inbox screen beside the car: a scrolling list of message cards, a notice for when it
 * is empty, and a panel of tips. Cards come from two sources. BuildInbox makes those for the gifts
 * in the menu content itself, while InboxHandler is given the player's inbox, the list to fill and
 * a builder for each kind of message. Both use the same card frame, so claims and failures are
 * wired alike.
 */
#include "engine/engine.h"
#include "meta/inbox/inbox_handler.h"
#include "meta/interface/bindings.h"
#include "meta/interface/show_tips.h"
#include "scenes/menu/menu_screens.h"

namespace holeshot {
namespace {

using namespace theme;

constexpr float kCardHeight = 148, kClaimWidth = 132;
// The places divide a card's 148: the title takes 8 to 44, the text 48 to 98, and the amounts the
// 38 that end 10 above the bottom. The text's right inset of 160 clears the Claim button, which is
// 132 wide and 16 from the edge.
const Place kTitlePlace = Place::Fill(16, 8, 16, kCardHeight - 44);
const Place kTextPlace = Place::Fill(16, 48, kClaimWidth + 28, 50);

// Expects a bare object, to which it gives the Widget that the rest of the card is laid out in.
InboxCard& AddCardFrame(Object& object, PersistentPlayer& hub, const MenuContent& content, View& failed) {
    object.Add<Widget>(Place::Top(kCardHeight));
    AddBox(object, Place::Fill(), kRaised);
    auto& card = object.Add<InboxCard>(hub, content.giftCarName);
    Button& claim =
        AddButton(object, "Claim", Place::At(anchor::kRight, {16, 0}, {kClaimWidth, 72}), Emphasis::Primary);
    claim.onClick.Listen(card, &InboxCard::ClaimInboxCard);
    claim.onClick.Listen([&hub] { PlayRewardSound(hub.GetEngine()); });
    card.onFailed.Listen(failed, &View::Show);
    return card;
}

// Hands the parts back through the last three parameters, which are the card's own fields, so that
// one function serves both cash and gold.
void AddAmount(Object& row, const char* icon, Color color, Ref<Object>& container, Ref<Object>& picture,
               Ref<Label>& amount) {
    container = AddWidget(row, icon, Place::Left(150));
    picture = AddIcon(*container, icon, Place::Left(36)).GetObject();
    amount = AddLabel(*container, "", Colored(kHeading, color), Place::Fill(44, 0, 0, 0), anchor::kLeft);
}

InboxCard& BuildMoneyCard(Object& object, PersistentPlayer& hub, const MenuContent& content, View& failed) {
    InboxCard& card = AddCardFrame(object, hub, content, failed);
    card.title = AddLabel(object, "", kHeading, kTitlePlace, anchor::kLeft);
    card.desc = AddParagraph(object, "", kNote, kTextPlace);
    Object& amounts = AddRow(object, Place::Bottom(38, 10, 16), kGap, anchor::kLeft);
    AddAmount(amounts, "cash", kCash, card.container_cash, card.icon_cash, card.cashAmount);
    AddAmount(amounts, "gold", kGold, card.container_gold, card.icon_gold, card.goldAmount);
    return card;
}

// The wording is fixed, so the card's title, text and amount fields stay unset, unlike those of a
// money card.
void BuildCarCard(Object& object, PersistentPlayer& hub, const MenuContent& content, View& failed) {
    AddCardFrame(object, hub, content, failed);
    AddLabel(object, "A new car", kHeading, kTitlePlace, anchor::kLeft);
    AddParagraph(object, "Someone has left you a set of keys. Claim them, and the car goes to your warehouse.", kNote,
                 kTextPlace);
    AddIcon(object, "car", Place::At(anchor::kBottomLeft, {16, 0}, {56, 56}), kGold);
}

void BuildInbox(Object& page, PersistentPlayer& hub, const MenuContent& content, View& failed) {
    Object& panel = AddPanel(page, "Messages", Place::Fill());
    Object& cards = ContentOf(AddScrollList(panel, "Messages", Place::Fill(16), Layout::Kind::Column));
    // Gifts are added before the handler exists, so they come first in the list. Each card is
    // given its item here, since the handler does not build it.
    for (const InboxItem& gift : content.gifts) {
        InboxCard& card = BuildMoneyCard(cards.AddChild("Gift"), hub, content, failed);
        card.isGift = true;
        card.inboxItem = gift;
        card.inboxSlotOnt = gift.Ont;
    }
    auto& handler = page.Add<InboxHandler>(hub.inbox);
    handler.cardContainer = cards;
    // The builders outlive this function. Capturing by reference works because hub, content and
    // failed are themselves references to longer-lived objects; a local value must not be captured
    // this way.
    handler.vehicleCard = [&](Object& card) { BuildCarCard(card, hub, content, failed); };
    handler.currencyCard =
        handler.multiCurrencyCard = [&](Object& card) { BuildMoneyCard(card, hub, content, failed); };

    Object& empty = AddWidget(panel, "Empty", Place::Sized(440, 230));
    AddIcon(empty, "inbox", Place::Top(120), kLine);
    AddLabel(empty, "All caught up", kTitle, Place::Top(56, 124));
    AddLabel(empty, "Daily rewards arrive here.", Colored(kBody, kMuted), Place::Bottom(36));
    // Counts the cards themselves, so gifts and messages alike keep the notice hidden, and it
    // appears once the last card has gone.
    empty.Add<EachFrame>([&empty, &cards] { empty.Get<Widget>()->hidden = cards.ChildCount() > 0; });
}

void AddTips(Object& area, const std::vector<TipContainer>& containers) {
    Object& panel =
        AddPanel(AddWidget(area, "Tips", Place::Fill(0, 0, kSidePanelWidth + kGap, 0)), "Tip", Place::Bottom(96));
    auto& tips = panel.Add<ShowTips>();
    // Joins the containers' tips into one list in their given order; an empty container adds
    // nothing.
    for (const TipContainer& container : containers)
        tips.tips.insert(tips.tips.end(), container.tips.begin(), container.tips.end());
    AddIcon(panel, "info", Place::At(anchor::kLeft, {kMargin, 0}, {40, 40}), kInfo);
    tips.tipText = AddParagraph(panel, "", Colored(kNote, kText), Place::Fill(76, 8, 96, 8));
    tips.tipText->alignment = anchor::kLeft;
    tips.nextTipButton = AddIconButton(panel, "Next tip", "forward", Place::Right(kControl, 16, 16));
}

}  // namespace

void AddInboxScreen(const Menu& menu, Button& entry) {
    PersistentPlayer& hub = menu.shell.hub;
    const MenuContent& content = menu.content;
    View& failed = menu.AddClaimFailedNotice();
    Object& side = menu.AddScreen(entry, "Inbox", Menu::Framing::BesideCar,
                                  [&hub, &content, &failed](Object& page) { BuildInbox(page, hub, content, failed); });
    // The tips go into the parent of the side panel, because they fill the space to its left.
    AddTips(*side.Parent(), menu.shell.game.content.tips);
    // Reads the hub and the gifts, not the cards, so the count does not depend on the page having
    // been built.
    menu.AddBadge(entry, [&hub, &content] { return CountWaitingMessages(hub, content.gifts); });
}

}  // namespace holeshot
