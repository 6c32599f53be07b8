/*
 * Holds the building blocks that the garage's screens share: decks and side panels, amounts with
 * an icon, stat sheets and the questions asked before something is bought, sold or renamed. Each
 * function builds its widgets under the parent it is given and hands back the parts that a caller
 * has to fill or listen to. The questions build on one another: AddQuestion makes the popup and
 * its two answers, and the ones for names and sales add their content and the button that opens
 * them.
 */
#include "scenes/garage/garage_widgets.h"

#include "engine/engine.h"
#include "engine/ui/text_field.h"
#include "garage/garage_rules.h"
#include "vehicle/vehicle_data.h"

namespace holeshot {
namespace {

using namespace theme;

StatSheet::Row AddStatRow(Object& column, float height, const char* caption, const char* icon, float most,
                          bool lessIsBetter) {
    Object& row = AddWidget(column, caption, Place::Top(height));
    AddIcon(row, icon, Place::At(anchor::kTopLeft, {0, 4}, {22, 22}), kMuted);
    AddLabel(row, caption, kNote, Place::At(anchor::kTopLeft, {30, 0}, {110, 30}), anchor::kLeft);
    Label& value = AddLabel(row, "", kCaption, Place::At(anchor::kTopRight, {0, 0}, {70, 30}), anchor::kRight);
    // The track starts 34 down and is 8 high, so a row needs a height of 42 to show its bars in
    // full.
    return {value, AddWidget(row, "Bars", Place::Top(8, 34)), most, lessIsBetter};
}

}  // namespace

void AddTopShade(Object& ui) {
    Box& shade = AddBox(ui, Place::Top(kTopBar - kGap), kNight.WithAlpha(0.92f), 0);
    shade.shade = kWhite.WithAlpha(0.7f);
    // Begins where the first box ends and takes that box's colour times its shade, so no seam
    // shows, then fades to nothing over 40 units.
    AddBox(ui, Place::Top(40, kTopBar - kGap), shade.color * shade.shade, 0).shade = kWhite.WithAlpha(0);
}

void AddDeck(Object& screen, float height) {
    // It reaches below the screen, so that no gap opens as the screen slides in.
    constexpr float kSpare = 60;
    // The part in view keeps the height asked for: for 200 the box is 260 high, with 60 of it
    // below the edge. It sticks out by the same amount at the sides.
    Box& deck = AddBox(screen, Place::Bottom(height + kSpare, -kSpare, -kSpare), kPanel, 0);
    deck.blocksTouches = true;
    AddBox(deck.GetObject(), Place::Top(2), kLine, 0);
}

Object& AddSidePanel(Object& screen, Vec2 corner, float height) {
    Object& panel = AddPanel(screen, "Side panel", Place::At(corner, {kMargin, kTopBar}, {kSidePanelWidth, height}));
    // Callers get the column, not the panel; the panel is the column's parent.
    return AddColumn(panel, Place::Fill(kGap), 6);
}

// Has no height of its own but takes up what the column has left, which pushes whatever is added
// after it to the bottom.
void AddSpacer(Object& column) { AddWidget(column, "Spacer", Place::Top(0)).Get<Widget>()->grow = 1; }

View& AddPage(Object& parent, std::string name) { return AddWidget(parent, std::move(name)).Add<View>(); }

Label& AddAmount(Object& parent, const std::string& icon, Color color, const Place& place) {
    Object& amount = AddWidget(parent, icon, place);
    AddIcon(amount, icon, Place::At(anchor::kLeft, {0, 0}, {32, 32}));
    return AddLabel(amount, "", Colored(kHeading, color), Place::Fill(40, 0, 0, 0), anchor::kLeft);
}

SellButton AddSellButton(Object& column) {
    Button& sell = AddButton(column, "Sell", Place::Top(kControl));
    // The caption is narrowed to the left 60 units to make room for the price, which starts at 68.
    CaptionOf(sell).GetWidget().SetPlace(Place::Left(60, 6));
    Label& price = AddAmount(sell.GetObject(), "cash", kCash, Place::Fill(68, 0, 4, 0));
    price.fontSize = kCaption.size;
    return {sell, price};
}

Question AddQuestion(Scene& scene, const std::string& title, const std::string& answer, Vec2 size) {
    const Popup popup = AddPopup(scene, title, size);
    AddLabel(popup.panel, title, kTitle, Place::Top(56, 16));
    Object& body = AddWidget(popup.panel, "Body", Place::Fill(28, 84, 28, 108));
    Object& row = AddRow(popup.panel, Place::Bottom(kControl, 24));
    Button& no = AddButton(row, "Cancel", Place::Left(220));
    Button& yes = AddButton(row, answer, Place::Left(220), Emphasis::Primary);
    no.key = Key::Escape;
    yes.key = Key::Enter;
    // Either answer closes the popup. Cancel does nothing else, so only the other button is
    // returned for callers to listen to.
    for (Button* button : {&no, &yes}) button->onClick.Listen(popup.view, &View::Hide);
    return {popup.view, body, yes};
}

NameQuestion AddRenameQuestion(Scene& scene, Button& opener) {
    const Question question = AddQuestion(scene, "Name your car", "Confirm", {560, 264});
    TextField& field = AddTextField(question.body, "Car name", "A new name", Place::Fill());
    field.characterLimit = 20;
    // The order matters: the popup has to show, and the layout has to be brought up to date,
    // before the field can take the focus. The text is cleared so that an earlier name does not
    // come back.
    opener.onClick.Listen([&field, &view = question.view] {
        view.Show();
        field.SetText("");
        // Only a field that shows can keep the keyboard.
        field.GetEngine().ui.UpdateLayout();
        field.Focus();
    });
    // An empty name can't be confirmed: the button is switched off in each frame in which the
    // field has no text.
    question.body.Add<EachFrame>([&field, &yes = question.yes] { yes.interactable = !field.Text().empty(); });
    // Submitting from the keyboard runs the button's own listeners, so it renames and closes just
    // as a click does. Calling them directly passes over the button's state, hence the test.
    field.onSubmit.Listen(question.yes, [&yes = question.yes] {
        if (yes.interactable) yes.onClick();
    });
    return {field, question.yes};
}

SaleQuestion AddSaleQuestion(Scene& scene, Button& opener) {
    const Question question = AddQuestion(scene, "Sell this car?", "Confirm", {560, 340});
    AddParagraph(question.body,
                 "Most fitted parts go back to My parts. The intercooler, light tints, bulbs, paint and wrap go with "
                 "the car.",
                 kBody, Place::Top(92))
        .alignment = anchor::kTop;
    Label& price = AddAmount(question.body, "cash", kCash, Place::At(anchor::kBottom, {10, 0}, {160, 40}));
    opener.onClick.Listen(question.view, &View::Show);
    return {price, question.yes};
}

StatSheet AddStatSheet(Object& column, float rowHeight) {
    constexpr int kStars = 6;
    Object& heading = AddWidget(column, "Rating", Place::Top(56));
    Label& tier = AddLabel(AddBox(heading, Place::Left(56), kText).GetObject(), "", Colored(kTitle, kNight));
    Label& rating = AddLabel(heading, "", kHeading, Place::Fill(66, 0, 0, 22), anchor::kLeft);
    Object& stars = AddRow(heading, Place::Fill(66, 34, 0, 0), 1, anchor::kLeft);
    for (int i = 0; i < kStars; ++i) AddImage(stars, nullptr, Place::Sized(22, 22));
    // Callers pick the rows by index, so a new one belongs at the end. The number is the full
    // length of the row's bars, and the last value marks figures where less is better.
    return {tier,
            rating,
            stars,
            {AddStatRow(column, rowHeight, "Power hp", "power", 1200, false),
             AddStatRow(column, rowHeight, "Grip", "grip", 1000, false),
             AddStatRow(column, rowHeight, "Shift ms", "shift", 500, true),
             AddStatRow(column, rowHeight, "Weight kg", "weight", 2100, true)}};
}

Slider& AddStatBar(const StatSheet::Row& row, Color color) {
    // Several bars can lie on one track. Only the first keeps its background; on later ones it is
    // made clear, as it would cover the bars beneath.
    const bool isFirst = row.track.ChildCount() == 0;
    Slider& bar = AddBar(row.track, Place::Fill(), color);
    if (!isFirst) bar.GetObject().Get<Box>()->color = kClear;
    bar.maxValue = row.most;
    return bar;
}

void ShowStars(Object& stars, VehicleData& car) {
    // Until the car is set up its vehicleObject can't be relied on, so the stars are left as they
    // are. Callers that run in every frame catch up by themselves.
    if (!car.initFinished) return;
    Pictures& pictures = stars.GetEngine().pictures;
    const TexturePtr gold = pictures.Get("icons/star_gold"), diamond = pictures.Get("icons/star_diamond");
    ShowRarityStars(stars, car.vehicleObject->rarity, gold, diamond);
}

}  // namespace holeshot
