/*
 * Builds the booth's two paint screens, one for the body and one for the rims. Both have the same
 * frame from AddSwatchScreen, which gives the handler its container for swatches and returns the
 * row for the tabs below. The handlers make their swatches from a template by Swatch, and the two
 * templates differ only in the method that a click calls. Tabs from AddChoice then set the order
 * of the body paints, or the wheel and the colour that a rim paint goes to.
 */
#include "garage/paint/paint_screens.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "scenes/garage/garage_screens.h"
#include "scenes/paint_booth/paint_booth_scene.h"

namespace holeshot {
namespace {

using namespace theme;

constexpr float kSwatchHeight = 96;

// Gives a builder that can run once for each paint. `select` is copied into it, so one look serves
// both handlers: a click calls SelectButton for the body and SelectButtonRim for the rims.
Template Swatch(void (UI_PaintButton::*select)()) {
    return [select](Object& tile) {
        tile.Add<Widget>(Place::Left(146));
        AddBox(tile, Place::Fill(), kRaised);
        auto& swatch = tile.Add<UI_PaintButton>();
        // The chip ends 32 above the tile's bottom, just clear of the name, which reaches up to 3
        // + 28 = 31.
        Object& chip = AddWidget(tile, "Chip", Place::Fill(7, 7, 7, 32));
        swatch.paintShadow = AddBox(chip, Place::Fill(), kWhite, 5);
        // Stops 14 above the chip's bottom, so that a strip of the shadow colour shows below it.
        swatch.paintHighlight = AddBox(chip, Place::Fill(0, 0, 0, 14), kWhite, 5);
        swatch.paintPearl = AddBox(chip, Place::Right(40), kClear, 5);
        swatch.paintGloss = AddBox(chip, Place::Top(12, 5, 6), kWhite.WithAlpha(0.2f), 5);
        swatch.nameText = AddLabel(tile, "", Sized(kCaption, 22), Place::Bottom(28, 3, 4));

        Box& outline = AddBox(tile, Place::Fill(), kAccent);
        outline.outline = 3;
        auto& button = tile.Add<Button>();
        button.selectedMark = outline.GetObject();
        button.onPress.Listen([&audio = tile.GetEngine().GetAudio()] { audio.PlayOneShot("ui/tap"); });
        button.onClick.Listen(swatch, select);
    };
}

/// Gives the row below the swatches.
Object& AddSwatchScreen(SceneShell& shell, Object& tiles, SwatchScreen& handler, const char* title, const char* icon) {
    // The id comes from the title, as in "Booth/Body paint", so a new title also changes the id
    // that the flow uses.
    const std::string id = std::string("Booth/") + title;
    Object& screen = shell.AddTitledScreen(id, kBoothHome, title);
    shell.Opens(AddTile(tiles, title, icon, kHomeTile), id);
    // The swatches begin kControl + 28 up and are 96 high, which leaves 14 of the deck above them.
    AddDeck(screen, kSwatchHeight + kControl + 42);
    const Place place = Place::Bottom(kSwatchHeight, kControl + 28, kMargin);
    handler.buttonContainer = ContentOf(AddScrollList(screen, "Swatches", place, Layout::Kind::Row, 8));
    handler.onFailed.Listen(AddSaveFailedNotice(screen), &View::Show);
    return AddRow(screen, kTabRow, 40);
}

/// Two tabs, of which one is on.
void AddChoice(Object& row, const char* first, std::function<void()> chooseFirst, const char* second,
               std::function<void()> chooseSecond, bool startsOnFirst = true) {
    // Two tabs of 200 and the gap of 8 make 408.
    Object& pair = AddRow(row, Place::Left(408), 8);
    Toggle& firstTab = AddTab(pair, first, Place::Left(200));
    // Copied and not moved, because it may be called once more below.
    firstTab.onClick.Listen(chooseFirst);
    AddTab(pair, second, Place::Left(200)).onClick.Listen(std::move(chooseSecond));
    firstTab.SetOn(startsOnFirst);
    // Puts the handler in step with the tab that is lit. When the choice starts on the second tab,
    // neither callback runs here and the handler keeps the state it already has.
    if (startsOnFirst) chooseFirst();
}

}  // namespace

void AddPaintScreens(SceneShell& shell, Object& tiles, VehicleData& car) {
    const PaintDatabase& paints = shell.hub.catalogues.paints;

    auto& body = shell.AddHandler<UI_PaintSelection>(shell.hub);
    body.vehicleData = car;
    body.buttonTemplate = Swatch(&UI_PaintButton::SelectButton);
    // The booth mixes its own plain colours for nothing. Every paint of the parts shop is bought there.
    for (const PaintObject& paint : paints.objects) {
        // The list holds pointers into the catalogue, so the catalogue's paints must stay where
        // they are in memory.
        if (IsBoothColour(paint)) body.PAINTS.push_back(&paint);
    }
    // Makes the callback for one tab. Sort takes no argument, so the type is stored before the
    // call.
    const auto sortBy = [&body](SortType type) {
        return [&body, type] {
            body.sortType = type;
            body.Sort();
        };
    };
    AddChoice(AddSwatchScreen(shell, tiles, body, "Body paint", "paint"), "By rarity", sortBy(SortType::RarityHi),
              "By price", sortBy(SortType::PriceHi), /*startsOnFirst=*/false);

    auto& rims = shell.AddHandler<RimPaintHandler>(shell.hub);
    rims.vehicleData = car;
    rims.rimPaintDatabase = &paints;
    rims.buttonTemplate = Swatch(&UI_PaintButton::SelectButtonRim);
    Object& row = AddSwatchScreen(shell, tiles, rims, "Rim paint", "rim");
    // The two choices are independent, which gives four targets, such as the rear wheels'
    // secondary colour. Both start on their first tab, so SetFrontWheel and SelectPrimaryColor run
    // during building. By then the handler has its car, paints, template and container.
    AddChoice(
        row, "Front", [&rims] { rims.SetFrontWheel(); }, "Rear", [&rims] { rims.SetRearWheel(); });
    AddChoice(
        row, "Primary", [&rims] { rims.SelectPrimaryColor(); }, "Secondary", [&rims] { rims.SelectSecondaryColor(); });
}

}  // namespace holeshot
