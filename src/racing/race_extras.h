#pragma once

#include "racing/drag_race_handler.h"

// Other ways to present or try out a race. The drag strip runs without them.

namespace holeshot {

/// Progress in world units, with a slider for every opponent.
class PositionSliders : public Component {
public:
    Ref<DragRaceHandler> raceHandler;
    Ref<Slider> playerSlider;
    std::vector<Ref<Slider>> opponentSliders;
    std::vector<Ref<Object>> opponents;

protected:
    void OnStart() override { SetRanges(); }
    void OnFrame() override;

private:
    Task<> SetRanges();

    size_t opponentCount = 0;
};

/// A countdown that starts by itself and works no lights.
class RaceCountdown : public Component, public CountdownDisplay {
public:
    Task<> Countdown();

    Ref<DragRaceHandler> dragRaceHandler;
};

/// Ends the race as soon as anyone finishes, with a view for each result; once for each time the scene is loaded.
class EventEndHandler : public Component {
public:
    void RetryOrContinue();

    bool playerWon = false;
    Ref<View> playerWonView, playerLostView;
    Ref<DragRaceHandler> raceHandler;
    Ref<Object> player;

protected:
    void OnFrame() override;

private:
    bool handledEventEnd = false;
};

/// An opponent that glides down the strip without an engine.
class DragOppHandler : public Component {
public:
    void Race();
    void ResetPosition();

    int quarterMileDistanceMetric = 402;
    bool isRacing = false;

protected:
    void OnFrame() override {
        if (isRacing) Race();
    }
};

/// Dresses a racer anew in every frame, for trying out presets.
class RacerCreationHelper : public Component {
public:
    Ref<VehicleDataDragRacer> blahblahblah;

protected:
    void OnFrame() override { blahblahblah->Init(); }
};

/// Stamps a series with the time, for trying out cool-downs.
class EventsV2 : public Component {
public:
    explicit EventsV2(PersistentPlayer& persistent)
        : persistent(persistent), progressInventory(persistent.progressInventory) {}

    void GetSeriesInventorySlotIndex() {
        currentSeriesInventoryIndex = progressInventory.FindObjectSlotID(seriesObject->data);
    }
    void SetCompletionTime();
    void IsCooldownElapsed();

    const EventSeriesObject* seriesObject = nullptr;
    int currentSeriesInventoryIndex = 0;

private:
    PersistentPlayer& persistent;
    ProgressInventory& progressInventory;
    int64_t completionTimeUnix = 0;
};

}  // namespace holeshot
