/*
 * Builds the row of part tiles that snaps to one in the middle, and the panel that describes that
 * part and offers to buy, fit or sell it. AddPartCarousel gathers the widgets in a
 * PartScreenControls, which the part handlers fill and act on. One flag separates the shop from
 * the player's own parts: it decides on prices, the hint and the caption of the main button.
 * Callbacks that run each frame fit the row to the screen and hide what doesn't apply.
 */
#include "scenes/garage/part_carousel.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"

namespace holeshot {
namespace {

using namespace theme;

constexpr float kTileWidth = 176;

/// The fade effect sets every graphic's alpha, so nothing on a tile is translucent by itself.
void BuildPartTile(Object& tile, const ItemRaritySO& looks, bool showsPrice) {
    Engine& engine = tile.GetEngine();
    tile.Add<Widget>(Place::Sized(kTileWidth, kShelfHeight));
    auto& part = tile.Add<PartButton>();
    part.itemRaritySO = &looks;
    part.itemRarity = AddImage(tile, nullptr);
    part.itemRarity->keepsAspect = false;
    // Without a price line the icon starts 16 below the top and not 6, and the name sits 14 above
    // the bottom and not 32, so that the tile leaves no gap.
    part.itemIcon = AddIcon(tile, "wrench", Place::At(anchor::kTop, {0, showsPrice ? 6 : 16}, {128, 96}));
    part.nameText = AddLabel(tile, "", Sized(kCaption, 23), Place::Bottom(26, showsPrice ? 32 : 14, 6));
    // Outside the shop priceText stays unset.
    if (showsPrice) part.priceText = AddLabel(tile, "", Colored(Sized(kCaption, 23), kCash), Place::Bottom(26, 8));
    part.ownedAmountText = AddLabel(tile, "", kCaption, Place::At(anchor::kTopRight, {8, 4}, {60, 30}), anchor::kRight);

    part.paintMat = engine.graphics.SharedMaterial("Interface/PaintIcon");
    part.sprite_paintBasic = engine.pictures.Get("icons/paint_can");
    part.sprite_paintBasicMask = engine.pictures.Get("icons/paint_can_mask");
    part.sprite_paintRare = engine.pictures.Get("icons/paint_flask");
    part.sprite_paintRareMask = engine.pictures.Get("icons/paint_flask_mask");

    Box& outline = AddBox(tile, Place::Fill(), kText);
    outline.outline = 3;
    auto& button = tile.Add<Button>();
    button.selectedMark = outline.GetObject();
    // A new tile starts without its outline, until something selects it.
    button.SetSelected(false);
    button.onClick.Listen(part, &PartButton::OnPressed);
}

ScrollSnap& AddCarousel(Object& page) {
    Object& shelf = AddWidget(page, "Shelf", kShelf);
    // The room that an arrow and its gap take at each end of the shelf.
    const float inset = kControl + kGap;
    ScrollView& list = AddScrollList(shelf, "Carousel", Place::Fill(inset, 0, inset, 0), Layout::Kind::Row, 0);
    list.thumb->GetObject().SetActive(false);

    auto& snap = list.GetObject().Add<ScrollSnap>();
    auto scale = std::make_shared<ScaleEffect>();
    scale->selectedItemScale = Vec2(1);
    // The row has no spacing of its own; the gaps come from this scale. An unselected tile is
    // drawn about 151 wide in its slot of 176, which leaves some 25 between two of them.
    scale->unselectedItemScale = Vec2(0.86f);
    auto fade = std::make_shared<FadeEffect>();
    fade->fadeAlpha = 0.8f;
    snap.effects = {scale, fade};
    snap.OnItemSelected.Listen(snap, [&audio = page.GetEngine().GetAudio()] { audio.PlayOneShot("ui/tap"); });

    Button& previous = AddIconButton(shelf, "Previous", "back", Place::Left(kControl, 0, 11));
    previous.key = Key::Left;
    previous.onClick.Listen(snap, &ScrollSnap::SmoothScrollToPreviousItem);
    Button& next = AddIconButton(shelf, "Next", "forward", Place::Right(kControl, 0, 11));
    next.key = Key::Right;
    next.onClick.Listen(snap, &ScrollSnap::SmoothScrollToNextItem);
    Widget& window = *list.GetObject().Get<Widget>();
    Widget& room = *shelf.Get<Widget>();
    // `inset` is a local and is copied in; the other names used here are references to objects
    // that belong to the page.
    shelf.Add<EachFrame>([&, inset] {
        // An odd number of whole tiles about the selected one, so that no name is cut off at an edge.
        const int tiles = std::max(1, (Truncate((room.Size().x - 2 * inset) / kTileWidth) - 1) | 1);
        // With 1000 free, 5 tiles fit and (5 - 1) | 1 is 5. With 1100, 6 fit and (6 - 1) | 1 is 5
        // again, since an even count would put no tile in the middle. With room for none, (0 - 1)
        // | 1 is -1, which max raises to 1.
        window.SetPlace(Place::At(anchor::kCenter, {0, 0}, {static_cast<float>(tiles) * kTileWidth, kShelfHeight}));
        // Each arrow is off when there is no item on its side: at index 0 the one before would be
        // -1.
        previous.interactable = snap.IsIndexInRange(snap.SelectedItemIndex() - 1);
        next.interactable = snap.IsIndexInRange(snap.SelectedItemIndex() + 1);
    });
    return snap;
}

void AddPartPanel(Object& page, bool isShop, PartScreenControls& controls) {
    Object& column = AddSidePanel(page, anchor::kTopRight);
    column.Get<Layout>()->spacing = 4;
    const auto addLine = [&](const TextStyle& style, float height) -> Label& {
        return AddLabel(column, "", style, Place::Top(height), anchor::kLeft);
    };
    controls.txt_fittedPart = addLine(kNote, 22);
    controls.txt_partName = addLine(kHeading, 38);
    controls.txt_partStatA = addLine(Sized(kBody, 20), 24);
    Label& details = AddParagraph(column, "", Sized(kBody, 20), Place::Top(50));
    controls.txt_partStatB = details;
    controls.txt_partStatC = addLine(kNote, 0);
    // Its height of 0 grows to whatever the column has left, which pushes the price and the
    // buttons to the bottom.
    controls.txt_partStatC->GetWidget().grow = 1;

    Label& price = AddAmount(column, "cash", kCash, Place::Top(36));
    controls.txt_priceCash = price;
    // Added to the column's parent, so that it lies across the panel and doesn't take a place
    // among the column's lines.
    Label& hint = AddParagraph(*column.Parent(), "Tap a part to try it on, or look for more in the shop.",
                               Sized(kBody, 20), Place::Fill(kGap, 50, kGap, 100));
    column.Add<EachFrame>([&, isShop] {
        details.GetObject().SetActive(!details.Text().empty());
        // What the player owns has no price to pay.
        price.GetObject().Parent()->SetActive(isShop);
        // An empty price text serves as the sign that no part is being described. This works with
        // the price row hidden too, because only the text is read.
        hint.GetObject().SetActive(!isShop && price.Text().empty());
    });

    const SellButton sell = AddSellButton(column);
    controls.sellButton = sell.button;
    controls.txt_SellPriceBtn = sell.price;
    controls.commitButton = AddButton(column, isShop ? "Buy" : "Fit", Place::Top(kControl), Emphasis::Primary);
    controls.commitButton->key = Key::Enter;
}

}  // namespace

// The controls are returned by value, and the caller can add to them before it hands them to its
// handlers.
PartScreenControls AddPartCarousel(SceneShell& shell, Object& page, PartScreen::Role role) {
    const bool isShop = role == PartScreen::Role::Shop;
    PartScreenControls controls;
    controls.scrollSnap = AddCarousel(page);
    // The template runs later, whenever a tile is needed, so it copies the flag and refers to the
    // looks in the catalogue, which must outlive it.
    controls.buttonTemplate = [&looks = shell.hub.catalogues.rarityLooks, isShop](Object& tile) {
        BuildPartTile(tile, looks, isShop);
    };
    controls.stockIcon = shell.engine.pictures.Get("icons/stock_part");
    controls.deleteIcon = shell.engine.pictures.Get("icons/no_part");
    AddPartPanel(page, isShop, controls);
    return controls;
}

}  // namespace holeshot
