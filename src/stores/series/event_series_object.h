#pragma once

#include "stores/achievements/achievement_object.h"
#include "stores/dialogs/dialog_objects.h"
#include "stores/series/presets.h"

namespace holeshot {

enum class RaceType { Drag1320, Drag2640, Drag5280, MultiCar, Daily };

/// One race of a series.
struct EventObject {
    std::string name;
    RaceType raceType = RaceType::Drag1320;
    int cashReward = 0;
    int goldReward = 0;
    int keyReward = 0;
    int xpReward = 0;
    /// Only pictured on the race's badge: cars are won by whole series.
    const VehicleObject* vehicleReward = nullptr;
    const EngineObject* engineReward = nullptr;
    int opponentHorsepower = 500;
    int opponentGrip = 100;
    /// Who may turn up; anyone, when it is empty.
    std::vector<const RacerPresetObject*> opponentVehicleIndex;
    const RacerPresetObject* playerCarLoan = nullptr;
    const DialogGroupObject* preRaceDialog = nullptr;
    const DialogGroupObject* raceWinDialog = nullptr;
    const DialogGroupObject* raceLoseDialog = nullptr;
};

/// The saved progress of one series. The order of the fields is the order in the file.
struct EventSeries {
    void Serialise(Archive& archive);

    int Id = 0;
    /// The race to run next.
    int seriesStage = 0;
    bool completed = false;
    bool rewardClaimed = false;
    int64_t timeCompleted = 0;
};

struct EventSeriesObject {
    EventSeries CreateEvent() const { return data; }
    int LastStage() const { return static_cast<int>(events.size()) - 1; }

    std::string eventName = "New Event";
    std::string eventDescription = "New event description.";
    /// Reaching the last entry completes the series, so of two or more the last is a spare that is never run.
    std::vector<EventObject> events;
    TexturePtr eventImage;
    /// Where its marker stands on the city map, as fractions from the top left corner.
    Vec2 mapPosition{0.5f};
    bool singleUse = true;
    bool dailyRace = false;
    int eventCooldown = 60;
    std::vector<const VehicleObject*> reqAllowedVehicles;
    int reqMinRating = 0, reqMaxRating = 0, reqMinPower = 0, reqMaxPower = 0;
    int reqLevel = 1;
    int cashReward = 0, goldReward = 0, keyReward = 0, xpReward = 0;
    const AchievementObject* achievementReward = nullptr;
    const VehicleObject* vehicleReward = nullptr;
    const EngineObject* engineReward = nullptr;
    EventSeries data;
};

using ProgressDatabase = Database<EventSeriesObject>;

}  // namespace holeshot
