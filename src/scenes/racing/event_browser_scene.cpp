/*
 * Builds the scene where the player picks a race series: a flat map in the world under a camera
 * that looks straight down, and over it a screen with markers, a card and a top bar. Turning a
 * marker on passes its series to the loader, which holds the card. The shell has to come first,
 * because its hub supplies both the series and the player's current slot.
 */
#include "engine/engine.h"
#include "engine/gfx/renderer.h"
#include "meta/gestures/map_camera_control.h"
#include "racing/event_card.h"
#include "scenes/racing/racing_scenes.h"
#include "scenes/scene_shell.h"

namespace holeshot {
namespace {

using namespace theme;
using Places = DEBUG_SceneLoaderButtons;

constexpr const char* kBrowserScreen = "Events/Map";
/// The map lies on the ground, centred on the origin, and a world unit is a unit of the interface.
const Vec2 kMapSize{1536, 1024};
constexpr float kCardWidth = 480;

// Fractions count from the map's top left corner. Their y runs down while world z runs up the
// screen, hence the flip: {0, 0} gives x = -768, z = 512, and {0.5, 0.5} gives the origin.
Vec3 OnMap(Vec2 fraction) { return {(fraction.x - 0.5f) * kMapSize.x, 0, (0.5f - fraction.y) * kMapSize.y}; }

Camera& AddMap(SceneShell& shell, Vec3 focus) {
    Engine& engine = shell.engine;
    shell.scene.Add("Map").Add<MeshRenderer>(Mesh::Floor(kMapSize), engine.graphics.SharedMaterial("Sprite/Opaque"),
                                             engine.pictures.Get("places/map"));
    Object& holder = shell.scene.Add("MapHolder", {0, 10, 0});
    Camera& camera = AddCamera(shell.scene, {}, 90);
    camera.GetObject().SetParent(holder);
    camera.orthographic = true;
    // Half the reference height makes a world unit as large as an interface unit, so the card's
    // width and the top bar serve as world distances below.
    camera.orthographicSize = Ui::kReferenceSize.y / 2;

    // The card and the top bar hide part of the screen, so the map may slide that much further.
    auto& pan = holder.Add<MapCameraControl>();
    // In x this may go negative on a wide screen, since the card covers the surplus. With a half
    // view of 960 it is 768 - 960 = -192, so x runs from 192 to 288, and at 288 the map's right
    // edge meets the card's left one (288 + 960 - 480 = 768). In y it stops at 0, which keeps minZ
    // from passing maxZ.
    const Vec2 slack = glm::max(kMapSize / 2.0f - camera.HalfView(), Vec2(-kInfinity, 0));
    pan.sensitivity = 1 / engine.ui.PixelsPerUnit();
    pan.minX = -slack.x;
    pan.maxX = slack.x + kCardWidth;
    pan.minZ = -slack.y;
    pan.maxZ = slack.y + kTopBar;
    // Half a card to the right puts the focus in the middle of the width that the card leaves
    // free; the shift in z puts it lower on the screen, clear of the top bar.
    pan.MoveTo(focus + Vec3(kCardWidth / 2, 0, 1.5f * kTopBar));
    return camera;
}

Toggle& AddMarker(SceneShell& shell, Object& markers, Camera& camera, const EventSeriesObject& series) {
    Toggle& marker = AddTab(markers, series.eventName, Place::Sized(216, kControl));
    Object& object = marker.GetObject();
    CaptionOf(marker).GetWidget().SetPlace(Place::Fill(54, 0, 8, 0));
    CaptionOf(marker).fontSize = 25;
    Box& disc = AddBox(object, Place::At(anchor::kLeft, {10, 0}, {40, 40}), kAccent, 20);
    AddLabel(disc.GetObject(), std::to_string(series.data.Id), kCaption);
    AddIcon(object, "pin", Place::At(anchor::kBottom, {0, -36}, {36, 36}), kGold);
    // The marker is a widget, so an object in the world holds its place on the map for it to
    // follow.
    shell.scene.Add("Marker", OnMap(series.mapPosition)).Add<Track3DPoint>(camera, marker.GetWidget());
    return marker;
}

Template Badge(bool isCurrent) {
    return [isCurrent](Object& badge) {
        // No width of its own and an equal share of the row, so the badges divide the container
        // evenly however many there are.
        badge.Add<Widget>(Place::Left(0)).grow = 1;
        AddBox(badge, Place::Fill(), kRaised);
        if (isCurrent) AddBox(badge, Place::Fill(), kAccent).outline = 3;
        auto& reward = badge.Add<EventReward>();
        reward.raceNumberText =
            AddLabel(badge, "", Sized(Colored(kCaption, isCurrent ? kAccent : kMuted), 21), Place::Top(28, 4));
        reward.rewardImage = AddImage(badge, nullptr, Place::Fill(6, 32, 6, 32));
        reward.amountText = AddLabel(badge, "", Sized(kCaption, 24), Place::Bottom(28, 4));
        reward.cashSprite = badge.GetEngine().pictures.Get("icons/cash");
        reward.goldSprite = badge.GetEngine().pictures.Get("icons/gold");
    };
}

EventCard& AddCard(SceneShell& shell, Object& screen) {
    Box& side = AddBox(screen, Place::Right(kCardWidth), kPanel.WithAlpha(1), 0);
    side.blocksTouches = true;
    AddBox(side.GetObject(), Place::Left(2), kLine, 0);
    Object& column = AddColumn(side.GetObject(), Place::Fill(kMargin, kTopBar, kMargin, kMargin), 10);
    auto& card = column.Add<EventCard>(shell.hub);
    card.eventSeriesHandler = side.GetObject().Add<EventSeriesHandler>(shell.hub);

    card.cardBackground = AddImage(column, nullptr, Place::Top(165));
    Object& heading = AddWidget(column, "Heading", Place::Top(38));
    card.eventName = AddLabel(heading, "", Sized(kTitle, 40), Place::Fill(0, 0, 110, 0), anchor::kLeft);
    card.raceTypeText = AddLabel(heading, "", Colored(kCaption, kAccent), Place::Right(110), anchor::kRight);
    card.eventDesc = AddParagraph(column, "", Colored(kNote, kText), Place::Top(62));
    // A badge shows only the race's own reward, which a player would otherwise take for the whole prize.
    AddLabel(column, "Each win pays prize money, and on top:", kNote, Place::Top(22), anchor::kLeft);
    card.rewardContainer = AddRow(column, Place::Top(96), 6);
    card.currentRewardTemplate = Badge(true);
    card.otherRewardTemplate = Badge(false);

    Box& prize = AddBox(column, Place::Top(0), kGold.WithAlpha(0.12f));
    // Takes whatever height the fixed rows of the column leave over.
    prize.GetWidget().grow = 1;
    card.SeriesRewardImageParent = prize.GetObject();
    AddLabel(prize.GetObject(), "Series\nprize", Colored(kCaption, kGold), Place::Left(110));
    card.seriesRewardImage = AddImage(prize.GetObject(), nullptr, Place::Fill(110, 8, 16, 8));

    Button& race = AddButton(column, "To the line", Place::Top(76), Emphasis::Primary);
    race.key = Key::Enter;
    race.onClick.Listen(shell.places, &Places::LoadDragstripJapan);
    return card;
}

}  // namespace

void BuildEventBrowser(Scene& scene, GameState& game) {
    SceneShell shell(scene, game, PlayType::Garage, kBrowserScreen);
    const ProgressDatabase& allSeries = shell.hub.catalogues.series;
    // Slot 0 falls back to series 1, because the loop below makes no marker for Id 0 and nothing
    // would be selected.
    const EventSeriesObject& first = allSeries[std::max(shell.hub.GetPlayer().CurrentActiveEventSlotID, 1)];
    Camera& camera = AddMap(shell, OnMap(first.mapPosition));

    Object& screen = shell.AddScreen(kBrowserScreen);
    // Replaces the slide that AddScreen sets: the map is in the world and would stand still while
    // the markers slid over it.
    screen.Get<View>()->slideFrom = {0, 0};
    // Under everything else, so that a script can drag the map by name; the camera reads the finger itself.
    AddWidget(screen, "Map", Place::Fill(0, 0, kCardWidth, 0)).Add<TouchArea>();
    Object& markers = AddWidget(screen, "Markers");
    auto& loader = markers.Add<EventLoader>();
    for (const EventSeriesObject& series : allSeries.objects) {
        if (series.data.Id == 0) continue;
        Toggle& marker = AddMarker(shell, markers, camera, series);
        // Holds references to the loader and to the catalogue's own entry, so both must outlive
        // the marker. Going off is ignored, which leaves the last chosen series on the card.
        marker.onChanged.Listen([&loader, &series](bool on) {
            if (on) loader.SetCardInfo(series);
        });
        // Matched by address, so `first` has to be the catalogue's entry and not a copy. Selection
        // waits for the screen to show, since the loader gets its card only after this loop.
        if (&series == &first) screen.Get<View>()->onShow.Listen([&marker] { marker.SetOn(true); });
    }
    AddBox(screen, Place::Top(kTopBar), kPanel.WithAlpha(1), 0).blocksTouches = true;
    Box& hint = AddBox(screen, Place::At(anchor::kBottomLeft, Vec2(kMargin), {300, 40}), kPanel);
    AddLabel(hint.GetObject(), "Drag the map for more series", kNote);
    loader.eventCard = AddCard(shell, screen);
    AddBackButton(screen, "Events").onClick.Listen(shell.places, &Places::LoadMainMenu);
}

}  // namespace holeshot
