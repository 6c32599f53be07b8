/*
 * Builds the drag race scene: the player's car, the strip with its light tree and finish, the
 * driving controls, and the panels shown before, during and after a race. The DragRaceHandler is
 * the centre: the builders fill its fields with widgets and parts, and listen to its events.
 * onSetUp readies the finish, the staging notice and the controls for a race, onCompleted fills in
 * the result, and onUnpaid withdraws the prize from it. The same objects serve a retry, so these
 * handlers set their state afresh and do not rely on how it was built.
 */
#include <fmt/core.h>

#include "engine/engine.h"
#include "racing/camera_drag_race.h"
#include "racing/drag_race_handler.h"
#include "racing/event_card.h"
#include "scenes/driving_controls.h"
#include "scenes/racing/racing_scenes.h"
#include "scenes/scene_shell.h"
#include "scenes/sets/drag_strip.h"
#include "vehicle/car_templates.h"

namespace holeshot {
namespace {

using namespace theme;
using Places = DEBUG_SceneLoaderButtons;

constexpr const char* kRaceScreen = "Strip/Race";
// Lanes lie along the z axis, while the race runs along x, as the finish at finishpointX shows.
// The car, the handler and the camera's start all use this value.
constexpr float kPlayerLane = -6;
/// The opponent never lifts, so the ground goes on long after the scenery.
constexpr float kGroundEnd = 30'000;

void AddFollowCamera(Scene& scene, Object& car) {
    Object& holder = AddCamera(scene, {}, 13.5f).GetObject();
    auto& follow = holder.Add<Camera_DragRace>();
    follow.playerObject = car;
    follow.CameraHolder = holder;
    follow.basicOffset = {1.5f, 3.4f, -11.6f};
    // The start is the follow offset added to the spot where the player's car is placed, so the
    // camera begins where it would follow: z is -11.6 - 6 = -17.6. If the car's starting place
    // moves, this must move with it.
    follow.startOffset = follow.basicOffset + Vec3(0, kRideHeight, kPlayerLane);
    follow.shakeMultiplier = 0.09f;
    follow.shakeSpeed = 7;
    // Slack enough that the car creeps up the screen as it gathers speed.
    follow.trackSpeed = 42;
}

void AddTrack(Scene& scene, DragRaceHandler& race) {
    Object& strip = scene.Add("Strip");
    BuildDragStrip(strip);
    AddRoadCollider(strip, -50, kGroundEnd);
    race.dragLightControl = strip.Add<DragLightControl>(BuildLightTree(strip));
    Object& finish = strip.AddChild("Finish");
    BuildFinishGantry(finish);
    // The finish is placed at set-up and not here, because finishpointX is read from the race
    // being set up and may differ for the next one.
    race.onSetUp.Listen([&race, &finish] { finish.SetLocalPosition({race.finishpointX, 0, 0}); });
}

void AddProgress(Object& screen, DragRaceHandler& race) {
    Object& panel = AddPanel(screen, "Progress", Place::At(anchor::kTopLeft, {kMargin + 92, kMargin}, {690, kControl}));
    race.txt_timer = AddLabel(panel, "", kTitle, Place::Left(112, 18), anchor::kLeft);
    // The top and bottom insets of the two bars are swapped, 17 and 37, so they have the same
    // height and the second lies 20 below the first.
    race.slider_racerA = AddBar(panel, Place::Fill(140, 17, 62, 37), kMuted);
    race.slider_racerB = AddBar(panel, Place::Fill(140, 37, 62, 17), kAccent);
    AddIcon(panel, "race", Place::At(anchor::kRight, {14, 0}, {36, 36}));
}

void AddCountdown(Object& screen, DragRaceHandler& race) {
    Object& overlay = AddWidget(screen, "Countdown", Place::At(anchor::kTop, {0, kTopBar - 8}, {170, 170}));
    race.countdownView = overlay.Add<View>();
    race.countdownImage = AddImage(overlay, nullptr);
    race.countdownAnimator = race.countdownImage->GetObject().Add<UiAnimator>();
    // With "go" first, the index of a sprite equals the number it shows: 0 is go and 3 is
    // "countdown_3". Reordering the list would break that match.
    for (const char* number : {"go", "1", "2", "3"}) {
        race.countdownSprites.push_back(screen.GetEngine().pictures.Get(std::string("icons/countdown_") + number));
    }
    race.countdownEmitter = race.GetObject().Add<SoundEmitter>("race/countdown");
}

/// Names the race and says how to start it, until the throttle is pressed.
void AddStagingNotice(Object& screen, DragRaceHandler& race, Button& throttle) {
    Object& panel = AddPanel(screen, "Staging", Place::At(anchor::kTopLeft, {kMargin + 92, kTopBar}, {690, 84}));
    View& view = panel.Add<View>();
    Label& heading = AddLabel(panel, "", kCaption, Place::Top(36, 8, 12));
    AddLabel(panel, "Tap the throttle to start the lights, and press it again at the green", Colored(kBody, kGold),
             Place::Bottom(30, 10));
    throttle.onPress.Listen(view, &View::Hide);
    // The notice was hidden by the throttle in the last race, so set-up shows it again with a new
    // heading. The series and the event must be set before onSetUp fires, as both are read here.
    race.onSetUp.Listen([&race, &view, &heading] {
        heading.SetText(fmt::format("{}  -  {}  -  {}", race.eventSeriesObject->eventName, race.eventObject->name,
                                    RaceTypeLabel(race.raceType)));
        view.Show();
    });
}

void AddResultRows(Object& panel, RaceEndScreen& result) {
    for (int position = 1; position <= 2; ++position) {
        // Position 1 lands at 60 + 52 = 112 and position 2 at 164; with rows 46 tall the last one
        // ends at 210, above the rewards at 226.
        Object& row = AddBox(panel, Place::Top(46, 60 + 52 * static_cast<float>(position), 20), kRaised).GetObject();
        AddLabel(row, std::to_string(position), Colored(kCaption, position == 1 ? kGold : kMuted), Place::Left(40));
        // Rows are added in finishing order, so entry 0 of the three lists belongs to first place.
        result.txt_racerNames.emplace_back(AddLabel(row, "", kStrong, Place::Fill(42, 0, 190, 0), anchor::kLeft));
        result.txt_racerTimes.emplace_back(AddLabel(row, "", kStrong, Place::Right(90, 96), anchor::kRight));
        result.txt_racerSpeeds.emplace_back(
            AddLabel(row, "", Colored(kCaption, kMuted), Place::Right(80, 12), anchor::kRight));
    }
}

void AddResultRewards(Object& panel, RaceEndScreen& result) {
    Object& row = AddWidget(panel, "Rewards", Place::Top(56, 226, 28));
    result.currencyIcon = AddIcon(row, "cash", Place::Left(48));
    // One icon serves two currencies. The cash picture it starts with is kept beside the gold one,
    // so that the result can set either.
    result.cashSprite = result.currencyIcon->sprite;
    result.goldSprite = panel.GetEngine().pictures.Get("icons/gold");
    result.cashText = AddLabel(row, "", Colored(kTitle, kCash), Place::Left(150, 60), anchor::kLeft);
    AddIcon(row, "xp", Place::Right(44, 112));
    result.xpText = AddLabel(row, "", kTitle, Place::Right(102), anchor::kLeft);
    result.bonusText = AddLabel(panel, "", kNote, Place::Top(26, 282, 28), anchor::kLeft);
}

void AddResultScreen(SceneShell& shell, Object& screen, DragRaceHandler& race) {
    // The panel is 476 tall, or 596 with a prize. The buttons hang from its bottom edge, so the
    // extra 120 opens up between the bonus line, which ends at 308, and the first button.
    constexpr float kHeight = 476, kPrizeHeight = 120;
    Object& panel = AddPanel(screen, "Result", Place::At(anchor::kTopRight, {kMargin, kTopBar}, {440, kHeight}));
    race.view_raceEnded = panel.Add<View>();
    race.view_raceEnded->slideFrom = {80, 0};
    auto& result = panel.Add<RaceEndScreen>(shell.hub);
    race.raceEndScreen = result;
    Label& headline = AddLabel(panel, "", Sized(kTitle, 64), Place::Top(64, 14));
    result.playerName = AddLabel(panel, "", Colored(kStrong, kMuted), Place::Top(28, 76, 20));
    AddResultRows(panel, result);
    AddResultRewards(panel, result);

    Object& prize = AddBox(panel, Place::Top(kPrizeHeight - kGap, 314, 20), kGold.WithAlpha(0.14f)).GetObject();
    Image& prizePicture = AddImage(prize, nullptr, Place::Left(200, 8, 8));
    Label& prizeText = AddLabel(prize, "", Colored(kStrong, kGold), Place::Fill(216, 4, 8, 4));
    prizeText.wraps = true;

    Button& again = AddButton(panel, "Again", Place::Bottom(kControl, 96, 20), Emphasis::Primary);
    again.key = Key::Enter;
    again.onClick.Listen(race, &DragRaceHandler::ContinueAndRetry);
    AddButton(panel, "Events", Place::At(anchor::kBottomLeft, {20, 20}, {194, kControl}), Emphasis::Plain, "pin")
        .onClick.Listen(shell.places, &Places::LoadEventBrowser);
    AddButton(panel, "Home", Place::At(anchor::kBottomRight, {20, 20}, {194, kControl}), Emphasis::Plain, "home")
        .onClick.Listen(shell.places, &Places::LoadMainMenu);

    // Runs for every completed race, so it sets the prize box and the height both ways and not
    // just when a prize is won. The return guards the lines below it, which read through
    // outcome.prize.
    race.onCompleted.Listen([&](const RaceOutcome& outcome) {
        headline.SetText(outcome.won ? "You win!" : "You lose");
        headline.color = outcome.won ? kGold : kText;
        // A completed series takes precedence over the win: it gives "Race again", while a win
        // before the series is complete gives "Continue" and a loss "Retry".
        CaptionOf(again).SetText(outcome.completedSeries ? "Race again" : outcome.won ? "Continue" : "Retry");
        prize.SetActive(outcome.prize != nullptr);
        panel.Get<Widget>()->size.y = kHeight + (outcome.prize ? kPrizeHeight : 0);
        if (!outcome.prize) return;
        prizePicture.sprite = outcome.prize->icon;
        prizeText.SetText("Series won! The " + outcome.prize->data.Name + " is yours.");
    });
    View& unpaid = AddNotice(screen, "Could not save: race not counted", "close", kAccent);
    // Beside the result, which stands where notices do.
    unpaid.GetObject().Get<Widget>()->SetPlace(Place::At(anchor::kTopLeft, {kMargin, kTopBar}, {460, 48}));
    race.onUnpaid.Listen(unpaid, &View::Show);
    // Takes back what onCompleted may have shown, from a height of 596 to 476. It has to come
    // after that handler for the same race, which would otherwise switch the prize on again.
    race.onUnpaid.Listen([&prize, &panel] {
        prize.SetActive(false);
        panel.Get<Widget>()->size.y = kHeight;
    });
}

}  // namespace

void BuildDragStripScene(Scene& scene, GameState& game) {
    SceneShell shell(scene, game, PlayType::Racing, kRaceScreen);
    VehicleData& car =
        BuildPlayerCar(scene.Add("PlayerCar", {0, kRideHeight, kPlayerLane}), shell.hub, UserType::Player);
    AddFollowCamera(scene, car.GetObject());

    auto& race = scene.Add("DragRace", {0, 0, kPlayerLane}).Add<DragRaceHandler>(shell.hub);
    race.playerVehicleData = car;
    race.playerEnginePhys = car.enginePhys;
    race.playerCar = car.GetObject();
    // The opponent is built later, when the handler runs this template, so it captures the
    // catalogues, not the shell, which is a local here.
    race.racerTemplate = [&catalogues = shell.hub.catalogues](Object& racer) { BuildOpponentCar(racer, catalogues); };
    race.eventSeriesHandler = shell.AddHandler<EventSeriesHandler>(shell.hub);
    AddTrack(scene, race);

    Object& screen = shell.AddScreen(kRaceScreen);
    AddBackButton(screen, "").onClick.Listen(shell.places, &Places::LoadEventBrowser);
    // The controls act on the car's engine directly, while the throttle also tells the race
    // handler of a press and hides the staging notice.
    const DrivingControls controls = AddDrivingControls(screen, *car.enginePhys);
    controls.throttle.onPress.Listen(race, &DragRaceHandler::ThrottleInit);
    AddProgress(screen, race);
    AddStagingNotice(screen, race, controls.throttle);
    AddCountdown(screen, race);
    AddResultScreen(shell, screen, race);

    // Must follow AddResultScreen, which sets view_raceEnded. The controls are captured by value
    // because the struct is a local of this function.
    race.view_raceEnded->onShow.Listen([controls] { controls.root.SetActive(false); });
    race.onSetUp.Listen([controls, &car] {
        // The result view hid the controls, so a new race has to bring them back. Nitrous can be
        // pressed only if the car has it fitted, checked at each set-up.
        controls.root.SetActive(true);
        controls.nitrous.interactable = car.nitrousObject != nullptr;
        // Dressing the car has put its lights out.
        car.lightsOn = false;
        // With the flag cleared first, the toggle ends with the lights on, whatever the flag held
        // before.
        car.ToggleLights();
    });
}

}  // namespace holeshot
