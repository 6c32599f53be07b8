/*
 * Builds the paint booth's screen for the player's own liveries: a shelf with a buy button, a
 * scrolling list, and the Take off and Edit buttons. The selection handler gets BuildThumbnail as
 * the template for the list's cards, while the shop handler sells slots and saves. The shop refers
 * to the selection, so both are created and linked before the buttons are wired.
 */
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "livery/livery_buy_handler.h"
#include "scenes/livery/livery_scenes.h"
#include "scenes/paint_booth/paint_booth_scene.h"

namespace holeshot {
namespace {

using namespace theme;

constexpr const char* kScreen = "Booth/Liveries";
// Room for two stacked buttons with a gap above, between and below them, as Take off and Edit
// need.
constexpr float kShelfHeight = 2 * kControl + 3 * kGap, kActionWidth = 180;

void BuildThumbnail(Object& object) {
    object.Add<Widget>(Place::Left(204));
    Button& button = AddBlankButton(object, "", Place::Fill());
    Object& card = button.GetObject();
    auto& thumbnail = card.Add<UI_CustomLiveryButton>();
    thumbnail.button = button;
    thumbnail.paintBase = AddLiveryThumbnail(card, Place::At(anchor::kTop, {0, 8}, {188, 94}));
    // The name and "Fitted" share this strip, from opposite ends.
    const Place foot = Place::Bottom(34, 3, 10);
    thumbnail.liveryName = AddLabel(card, "", Sized(kCaption, 25), foot, anchor::kLeft);
    thumbnail.fittedMark = AddLabel(card, "Fitted", Colored(kStrong, kCash), foot, anchor::kRight).GetObject();
    button.onClick.Listen(thumbnail, &UI_CustomLiveryButton::SelectButton);
}

void AddBuyButton(Object& shelf, LiveryBuyHandler& shop, ScrollView& list) {
    Button& buy = AddBlankButton(shelf, "Buy slot", Place::Left(kActionWidth, kGap, kGap));
    Object& face = buy.GetObject();
    AddIcon(face, "plus", Place::At(anchor::kTop, {0, 12}, Vec2(44)), kText);
    AddLabel(face, "Buy slot", kCaption, Place::Top(32, 58));
    AddIcon(face, "gold", Place::At(anchor::kBottom, {-28, 14}, Vec2(28)));
    // The price is read once, when the button is built.
    AddLabel(face, std::to_string(shop.LiveryPrice), Colored(kHeading, kGold),
             Place::At(anchor::kBottom, {30, 10}, {76, 36}), anchor::kLeft);
    shop.buyButton = buy;
    buy.onClick.Listen(shop, &LiveryBuyHandler::BuyLivery);
    shop.onBought.Listen(list, [&list, &engine = shelf.GetEngine()] {
        engine.GetAudio().PlayOneShot("ui/purchase");
        // The layout is brought up to date before scrolling, so that position 1 is worked out with
        // the new slot in the list.
        engine.ui.UpdateLayout();
        list.SetPosition(1);
    });
}

void AddBuyFailure(Object& screen, LiveryBuyHandler& shop) {
    shop.onFailed.Listen(AddPurchaseFailedNotice(screen), &View::Show);
}

}  // namespace

// Returns the inner picture, which starts without a texture for the caller to set; `place`
// positions the checks behind it.
Image& AddLiveryThumbnail(Object& parent, const Place& place) {
    return AddImage(AddImage(parent, parent.GetEngine().pictures.Get("livery/checks"), place).GetObject(), nullptr);
}

void AddLiverySelection(SceneShell& shell, Object& tiles, VehicleData& car) {
    shell.Opens(AddTile(tiles, "Liveries", "brush", Place::Left(180)), kScreen);
    Object& screen = shell.AddTitledScreen(kScreen, kBoothHome, "Your liveries");
    // The editor's Back leads here, where the player came from.
    if (shell.engine.flow.ActiveNode() == kLiveryEditorScreen) {
        // Depends on the flow still naming the editor as active while the booth is built, and on a
        // FlowController being in the scene already.
        shell.scene.Root().GetInChildren<FlowController>()->startNode = kScreen;
    }

    auto& selection = shell.AddHandler<UI_CustomLiverySelection>(shell.hub);
    auto& shop = shell.AddHandler<LiveryBuyHandler>(shell.hub);
    shop.LierySelection = selection;
    // Hiding the screen saves the liveries, in addition to the save on Edit below.
    screen.Get<View>()->onHide.Listen(shop, &LiveryBuyHandler::SaveLiveries);

    Object& shelf = AddPanel(screen, "Shelf", Place::Bottom(kShelfHeight, kMargin, kMargin));
    const Place middle = Place::Fill(kActionWidth + 2 * kGap, kGap, kActionWidth + 2 * kGap, kGap);
    ScrollView& list = AddScrollList(shelf, "Livery list", middle, Layout::Kind::Row);
    AddBuyButton(shelf, shop, list);
    AddBuyFailure(shell.ui, shop);
    selection.vehicleData = car;
    selection.onFailed.Listen(AddSaveFailedNotice(shell.ui), &View::Show);
    selection.buttonContainer = ContentOf(list);
    selection.buttonTemplate = BuildThumbnail;
    // Takes up the same room as the list, so the two are not meant to be filled together.
    selection.emptyHint =
        AddLabel(shelf, "Buy a slot, and paint a livery of your own.", Colored(kBody, kMuted), middle).GetObject();

    const Vec2 actionSize{kActionWidth, kControl};
    Button& remove =
        AddButton(shelf, "Take off", Place::At(anchor::kTopRight, Vec2(kGap), actionSize), Emphasis::Plain, "close");
    remove.onClick.Listen(selection, &UI_CustomLiverySelection::HandleUnequip);
    selection.unequipButton = remove;

    Button& edit =
        AddButton(shelf, "Edit", Place::At(anchor::kBottomRight, Vec2(kGap), actionSize), Emphasis::Primary, "edit");
    // Keep the save registered ahead of the scene change, so that it is asked for first.
    edit.onClick.Listen(shop, &LiveryBuyHandler::SaveLiveries);
    edit.onClick.Listen(shell.places, &DEBUG_SceneLoaderButtons::LoadLiveryEditor);
    selection.editButton = edit;
}

}  // namespace holeshot
