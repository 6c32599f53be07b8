/*
 * Small components around the drag race: position sliders, a countdown that runs by itself, the
 * won and lost views, a scripted opponent and a completion stamp. Most read DragRaceHandler's
 * public state each frame or call its StartRace, SetupRace and CompleteRace.
 */
#include "racing/race_extras.h"

#include "engine/base/log.h"

namespace holeshot {

Task<> PositionSliders::SetRanges() {
    // Leaves time for the race to be set up, as the racers and the finish are read only once.
    co_await Wait(0.5f);
    opponents = raceHandler->spawnedRacers;
    opponentCount = std::min(opponents.size(), opponentSliders.size());
    const auto span = [this](Slider& slider) {
        slider.minValue = static_cast<float>(raceHandler->startpointX);
        slider.maxValue = static_cast<float>(raceHandler->finishpointX);
    };
    span(*playerSlider);
    for (size_t i = 0; i < opponentCount; ++i) span(*opponentSliders[i]);
}

void PositionSliders::OnFrame() {
    const std::vector<float>& positions = raceHandler->spawnedRacerPositionsX;
    playerSlider->SetValue(raceHandler->playerPositionX);
    // The positions are cleared on a reset, so their number is checked again each frame.
    for (size_t i = 0; i < std::min(opponentCount, positions.size()); ++i) opponentSliders[i]->SetValue(positions[i]);
}

Task<> RaceCountdown::Countdown() {
    co_await Wait(2);
    countdownView->Show();
    // Tick is the loop's step, so the sprites change to entries 2, 1 and 0, a second apart, and
    // the race starts about 5 seconds after the call.
    for (countdownTime = 3; countdownTime > 0; Tick()) {
        Log("{}", countdownTime);
        co_await Wait(1);
    }
    dragRaceHandler->StartRace();
    Log("Go!");
    countdownView->Hide();
    countdownImage->sprite = countdownSprites.back();
    Log("Countdown Reset");
}

void EventEndHandler::RetryOrContinue() {
    raceHandler->SetupRace();
    playerWonView->Hide();
    playerLostView->Hide();
}

void EventEndHandler::OnFrame() {
    if (raceHandler->finishedRacers.empty()) return;
    // The first finisher settles the result, so a loss is completed before the player reaches the
    // line.
    playerWon = raceHandler->finishedRacers.front() == player;
    if (std::exchange(handledEventEnd, true)) return;
    (playerWon ? playerWonView : playerLostView)->Show();
    raceHandler->CompleteRace(playerWon);
}

void DragOppHandler::Race() {
    Vec3 position = GetObject().Position();
    // Covers a share of the remaining way each frame, so the car slows as it goes. Aiming at twice
    // the distance keeps it moving at the line: for 400 it heads for 800.
    position.x = Lerp(position.x, 2 * static_cast<float>(quarterMileDistanceMetric), FrameTime() * 0.2f);
    GetObject().SetPosition(position);
}

void DragOppHandler::ResetPosition() {
    isRacing = false;
    GetObject().SetPosition(Vec3(0));
}

void EventsV2::SetCompletionTime() {
    completionTimeUnix = GetClock().UnixSeconds();
    ProgressSlot* slot = progressInventory.SlotAt(currentSeriesInventoryIndex);
    if (!slot) return;
    Deal deal("Stamped a series");
    deal.Touches(progressInventory).Does([slot, time = completionTimeUnix] { slot->series.timeCompleted = time; });
    persistent.ledger.Run(std::move(deal));
}

void EventsV2::IsCooldownElapsed() {
    Log("Time elapsed since completion: {}", GetClock().UnixSeconds() - completionTimeUnix);
}

}  // namespace holeshot
