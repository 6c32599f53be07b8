/*
 * Takes a drag race from a staged strip to a paid result. SetupRace clears the last race, loads
 * the active event and stages the cars; ThrottleInit then starts the Countdown coroutine, which
 * ends in StartRace. From there OnFrame polls positions through TrackRacers, and the player's
 * crossing leads to CompleteRace, which gathers stage, prize and payout into one ledger deal. The
 * flags throttlePressed, raceStarted and raceCompleted gate these steps, and SetupRace clears them
 * together.
 */
#include "racing/drag_race_handler.h"

#include "engine/base/log.h"
#include "racing/race_payout.h"

namespace holeshot {
namespace {

constexpr int kQuarterMile = 400, kHalfMile = 800;
// Turns a car's speed into the miles an hour of the result rows: 50 gives 111.85, which ShowRow
// prints as 112MPH.
constexpr float kMphPerUnit = 2.2369363f;
const Vec3 kPlayerStart{0, 0.8f, -6};
/// From the handler's own place.
constexpr float kOpponentUp = 0.4f, kOpponentAcross = 4;

}  // namespace

// Counts down before it looks up the sprite, so a countdownTime of 3 shows entry 2. Must not be
// called at 0: the index would wrap round and at() would throw.
void CountdownDisplay::Tick() {
    countdownImage->sprite = countdownSprites.at(--countdownTime);
    countdownAnimator->Play();
}

void DragRaceHandler::SetupRace() {
    Log("Setting up race");
    // A countdown still running from the last race would otherwise call StartRace on the newly
    // staged cars.
    countdown.Stop();
    countdownEmitter->Stop();
    countdownView->Hide();
    dragLightControl->Start();
    DestroyRacers();
    ResetRace();
    raceStarted = throttlePressed = raceCompleted = false;

    eventSeriesObject = &eventSeriesHandler->LoadActiveEvent(persistent.GetPlayer().CurrentActiveEventSlotID);
    eventObject = &eventSeriesHandler->SetSeries(*eventSeriesObject);
    // Spawning the opponent reads eventObject, so the event has to be loaded before this.
    SetRaceType(eventObject->raceType);
    onSetUp();
}

void DragRaceHandler::ResetRace() {
    view_raceEnded->Hide();
    raceEndScreen->Clear();
    finishedRacers.clear();
    finishSpeeds.clear();
    finishTimes.clear();
    spawnedRacerPositionsX.clear();
    everyoneFinished = false;
    playerPositionX = 0;
    slider_racerA->SetValue(0);
    slider_racerB->SetValue(0);
    txt_timer->SetText("0.00");
}

void DragRaceHandler::DestroyRacers() {
    // The list is emptied before the first racer goes, so nothing that runs during DestroyNow can
    // find a dying racer in it.
    for (Object* racer : std::exchange(spawnedRacers, {})) racer->DestroyNow();
}

void DragRaceHandler::SetRaceType(RaceType type) {
    raceType = type;
    if (type == RaceType::Drag1320 || type == RaceType::Drag2640) SetRaceTypeClassic();
}

void DragRaceHandler::SetRaceTypeClassic() {
    Log("Setting up classic");
    finishpointX = raceType == RaceType::Drag1320 ? kQuarterMile : kHalfMile;
    StagePlayer();
    SpawnOpponent();
}

void DragRaceHandler::StagePlayer() {
    EnginePhys_Main& engine = *playerEnginePhys;
    // A bottle left open from the last run would empty itself on the line.
    engine.StopNitrous();
    // Moving the car alone would leave it rolling off the line with the speed of its last run.
    engine.rb->velocity = engine.rb->angularVelocity = Vec3(0);
    playerCar->SetPosition(kPlayerStart);
    playerVehicleData->Init();
    engine.currentGear = 0;
    engine.raceModeOn = true;
    engine.raceStarted = false;
    Log("Player setup");
}

void DragRaceHandler::SpawnOpponent() {
    const Object& here = GetObject();
    const Vec3 position = here.Position() + here.Up() * kOpponentUp + here.Forward() * kOpponentAcross;
    Object& racer = GetObject().Parent()->Instantiate(racerTemplate, position, playerCar->Rotation());
    spawnedRacers.emplace_back(racer);
    spawnedRacerPositionsX.push_back(position.x);
    Log("Added AI Racer to list");

    VehicleDataDragRacer& data = *racer.Get<VehicleDataDragRacer>();
    const auto& pool = eventObject->opponentVehicleIndex;
    Log("{}", pool.empty() ? "EventObject not contain preset racer" : "EventObject contains preset racers");
    // An event that lists opponents limits the draw to them; an empty list draws from the racer's
    // own preset database.
    data.racerPresetObject =
        pool.empty() ? &GetRandom().Pick(data.racerPresetDatabase.racerObjects) : GetRandom().Pick(pool);
    data.raceMode = true;
    Log("{}", data.racerPresetObject->racerName);

    EnginePhys_Main& engine = *data.enginePhys;
    engine.horsepower = static_cast<float>(eventObject->opponentHorsepower);
    engine.tireGrip = static_cast<float>(eventObject->opponentGrip);
    Log("Opponent has horsepower of {}", engine.horsepower);
    engine.boostMultiplier = 0;
    engine.raceModeOn = engine.autoGears = true;
    engine.raceStarted = false;
    data.Init();
}

void DragRaceHandler::ThrottleInit() {
    // The exchange returns the old flag, so later presses change nothing until SetupRace clears
    // it.
    if (!std::exchange(throttlePressed, true)) countdown = Countdown();
}

// Timed from the press: the view and first light come at about 1 second, further lights at 2 and
// 3, the start at 4, and the view goes at 6. Tick's last call takes countdownTime to 0 and shows
// the start signal.
Task<> DragRaceHandler::Countdown() {
    co_await Wait(1);
    countdownTime = 3;
    countdownImage->sprite = countdownSprites.back();
    countdownAnimator->Play();
    countdownView->Show();
    countdownEmitter->Play();
    dragLightControl->Start();
    while (countdownTime > 0) {
        ++dragLightControl->setCount;
        dragLightControl->Set();
        Log("{}", countdownTime);
        co_await Wait(1);
        Tick();
    }
    dragLightControl->StartRace();
    StartRace();
    Log("Go!");
    co_await Wait(2);
    countdownView->Hide();
    Log("Countdown Reset");
}

void DragRaceHandler::StartRace() {
    const auto launch = [](EnginePhys_Main& engine) {
        engine.raceStarted = true;
        engine.HandleDragLaunch();
    };
    launch(*playerEnginePhys);
    raceStartTime = GetClock().Time();
    raceStarted = true;
    for (const Object* racer : spawnedRacers) launch(*racer->Get<EnginePhys_Main>());
}

void DragRaceHandler::OnFrame() {
    if (!raceStarted) return;
    if (!everyoneFinished) TrackRacers();
    for (size_t position = 0; position < finishedRacers.size(); ++position) RacerFinished(position);
}

// Subtracts in double and narrows only the small result; a float clock would lose precision as it
// grows.
float DragRaceHandler::RaceTime() const { return static_cast<float>(GetClock().Time() - raceStartTime); }

void DragRaceHandler::TrackRacers() {
    if (spawnedRacers.empty()) return;
    spawnedRacerPositionsX.resize(spawnedRacers.size());
    // The sliders take a fraction of the strip, 200 of 400 giving 0.5, and run one frame behind,
    // since the positions are read further down.
    slider_racerA->SetValue(spawnedRacerPositionsX.front() / static_cast<float>(finishpointX));
    slider_racerB->SetValue(playerPositionX / static_cast<float>(finishpointX));
    txt_timer->SetText(fmt::format("{:.2f}", RaceTime()));

    // Opponents first: a dead heat is theirs.
    for (size_t i = 0; i < spawnedRacers.size(); ++i) {
        spawnedRacerPositionsX[i] = spawnedRacers[i]->Position().x;
        NoteFinish(*spawnedRacers[i]);
    }
    playerPositionX = playerCar->Position().x;
    if (NoteFinish(*playerCar)) {
        const bool won = finishedRacers.front() == playerCar;
        CompleteRace(won);
        Log("{}", won ? "Race finished, and player is first" : "Race finished, but player was NOT first");
    }
    // With one opponent this turns true at two finishers. NoteFinish adds a car only once, so the
    // count cannot run ahead.
    everyoneFinished = finishedRacers.size() > spawnedRacers.size();
}

bool DragRaceHandler::NoteFinish(Object& car) {
    const bool hasFinished = std::ranges::count(finishedRacers, &car, &Ref<Object>::Get) > 0;
    // A car must be past the line: at exactly 400 of 400 it has not finished.
    if (hasFinished || car.Position().x <= static_cast<float>(finishpointX)) return false;
    // The three lists grow together, so that one index gives a car, its time and its speed.
    finishedRacers.emplace_back(car);
    finishTimes.push_back(RaceTime());
    finishSpeeds.push_back(car.Get<RigidBody>()->Speed() * kMphPerUnit);
    return true;
}

void DragRaceHandler::RacerFinished(size_t position) {
    const Object* car = finishedRacers[position];
    if (!car) return;
    // A car without a VehicleDataDragRacer is taken for the player's and gets the player's name.
    const auto* opponent = car->Get<VehicleDataDragRacer>();
    raceEndScreen->ShowRow(position, opponent ? opponent->racerPresetObject->racerName : persistent.GetPlayer().Name,
                           finishTimes[position], finishSpeeds[position]);
}

void DragRaceHandler::CompleteRace(bool won) {
    // EventEndHandler calls this too; whichever call comes second must neither pay nor advance
    // again.
    if (std::exchange(raceCompleted, true)) return;
    view_raceEnded->Show();
    Log("CompleteRace(): Invoked");
    ProgressSlot* slot = persistent.progressInventory.FindObjectInInventory(eventSeriesObject->data.Id);
    Log("CompleteRace(): Slot:{}", Describe(slot));

    // The stage, the payout and any prize car are one deal, so that a prize is never won twice.
    Deal deal("Raced in " + eventSeriesObject->eventName);
    RaceOutcome outcome{.won = won};
    if (won && slot) {
        // AdvanceSeries works on a copy. The inventory's record changes only inside the deal,
        // which looks it up again by id.
        EventSeries advanced = slot->series;
        AdvanceSeries(deal, advanced, outcome);
        ProgressInventory& progress = persistent.progressInventory;
        deal.Touches(progress).Does([&progress, advanced] {
            if (ProgressSlot* record = progress.FindObjectInInventory(advanced.Id)) record->series = advanced;
        });
    }
    Pay(deal, won);
    Task<bool> commit = persistent.ledger.Run(std::move(deal));
    // Listeners hear the outcome before the ledger's answer is awaited, so onUnpaid may still
    // follow.
    onCompleted(outcome);
    TellIfUnpaid(std::move(commit));
}

Task<> DragRaceHandler::TellIfUnpaid(Task<bool> commit) {
    const bool written = co_await commit;
    if (!written) onUnpaid();
}

void DragRaceHandler::AdvanceSeries(Deal& deal, EventSeries& record, RaceOutcome& outcome) {
    AdvanceStage(record, *eventSeriesObject);
    // With LastStage() at 3, a win at stage 1 moves to 2 and returns here. A win at stage 2
    // reaches 3, the spare entry, so the series is complete and its record starts over with only
    // the id kept.
    if (record.seriesStage < eventSeriesObject->LastStage()) return;
    Log("Series{} completed", eventSeriesObject->eventName);
    record = {.Id = record.Id};
    outcome.completedSeries = true;
    outcome.prize = eventSeriesObject->vehicleReward;
    if (outcome.prize) GiveCar(deal, *outcome.prize);
}

void DragRaceHandler::GiveCar(Deal& deal, const VehicleObject& model) {
    Log("Received {}!", model.data.Name);
    // Free slot or not, the same GivesCar call follows; the count only picks the log text.
    Log("{}", persistent.warehouse.EmptySlotCount() > 0
                  ? "There are empty warehouse slots, so selecting the free slot"
                  : "No empty slots, so the rewarded car will be in the final inventory slot");
    deal.GivesCar(persistent.stores, GetRandom(), model, "Reward", /*becomesCurrent=*/true);
}

void DragRaceHandler::Pay(Deal& deal, bool won) {
    const RacePayout payout = DrawPayout(*eventObject, won, GetRandom());
    deal.Pays(payout.paid);
    raceEndScreen->bonusText->SetText(payout.bonusCash >= 1 ? fmt::format("Includes a bonus of {}", payout.bonusCash)
                                                            : "");
    // The cash paid already includes the bonus, so it is taken out here and LerpToNumber adds it
    // back: 1200 with a bonus of 200 is passed as 1000 and 200.
    raceEndScreen->LerpToNumber(SaturatingAdd(-payout.bonusCash, payout.paid.cash), payout.bonusCash,
                                SaturatingAdd(0, payout.paid.gold), payout.shownExperience);
}

}  // namespace holeshot
