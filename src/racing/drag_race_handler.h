#pragma once

#include "engine/audio/sound_emitter.h"
#include "engine/ui/control.h"
#include "engine/ui/view.h"
#include "racing/drag_light_control.h"
#include "racing/event_series_handler.h"
#include "racing/race_end_screen.h"
#include "vehicle/preset_cars.h"
#include "vehicle/vehicle_data.h"

namespace holeshot {

/// The numbers that count a start down.
struct CountdownDisplay {
    /// Shows the next number.
    void Tick();

    Ref<View> countdownView;
    Ref<Image> countdownImage;
    /// By the seconds that are left once it shows; entry 0 is the start signal.
    std::vector<TexturePtr> countdownSprites;
    Ref<UiAnimator> countdownAnimator;
    int countdownTime = 3;
};

struct RaceOutcome {
    bool won = false;
    bool completedSeries = false;
    const VehicleObject* prize = nullptr;
};

/// Runs the drag strip: sets a race up, counts it down, tracks it to the line, and pays out.
class DragRaceHandler : public Component, public CountdownDisplay {
public:
    explicit DragRaceHandler(PersistentPlayer& persistent) : persistent(persistent) {}

    /// Clears away the last race, and stages the active series' next one.
    void SetupRace();
    void SetRaceType(RaceType type);
    void ContinueAndRetry() { SetupRace(); }
    void ResetRace();
    void DestroyRacers();

    /// The first press of the throttle starts the countdown.
    void ThrottleInit();
    void StartRace();
    void TrackRacers();
    void RacerFinished(size_t position);
    /// Does nothing a second time, until the next set-up.
    void CompleteRace(bool won);

    Ref<VehicleData> playerVehicleData;
    Ref<EnginePhys_Main> playerEnginePhys;
    Ref<Object> playerCar;
    /// Gives its object a VehicleDataDragRacer.
    Template racerTemplate;
    Ref<EventSeriesHandler> eventSeriesHandler;
    Ref<RaceEndScreen> raceEndScreen;
    Ref<View> view_raceEnded;
    Ref<SoundEmitter> countdownEmitter;
    Ref<DragLightControl> dragLightControl;
    /// The opponent's progress, and the player's.
    Ref<Slider> slider_racerA, slider_racerB;
    Ref<Label> txt_timer;

    Event<> onSetUp;
    Event<const RaceOutcome&> onCompleted;
    /// The race's payout, stage and prize could not be written, and are undone.
    Event<> onUnpaid;

    const EventSeriesObject* eventSeriesObject = nullptr;
    const EventObject* eventObject = nullptr;
    RaceType raceType = RaceType::Drag1320;
    int startpointX = 0;
    int finishpointX = 400;
    float playerPositionX = 0;
    std::vector<Ref<Object>> spawnedRacers;
    std::vector<float> spawnedRacerPositionsX;
    /// In finishing order, with their seconds and their miles an hour.
    std::vector<Ref<Object>> finishedRacers;
    std::vector<float> finishTimes, finishSpeeds;
    bool throttlePressed = false;
    bool raceStarted = false;
    bool everyoneFinished = false;
    double raceStartTime = 0;

protected:
    void OnStart() override { SetupRace(); }
    void OnFrame() override;

private:
    void SetRaceTypeClassic();
    void StagePlayer();
    void SpawnOpponent();
    Task<> Countdown();
    float RaceTime() const;
    /// True in the frame in which the car is first seen past the line.
    bool NoteFinish(Object& car);
    void AdvanceSeries(Deal& deal, EventSeries& record, RaceOutcome& outcome);
    void GiveCar(Deal& deal, const VehicleObject& model);
    void Pay(Deal& deal, bool won);
    Task<> TellIfUnpaid(Task<bool> commit);

    PersistentPlayer& persistent;
    Task<> countdown;
    bool raceCompleted = false;
};

}  // namespace holeshot
