#pragma once

#include "core/persistent_player.h"

namespace holeshot {

class EventCard;

/// Which series is being raced, and which of its races comes next.
class EventSeriesHandler : public Component {
public:
    explicit EventSeriesHandler(PersistentPlayer& persistent)
        : persistent(persistent), progressInventory(persistent.progressInventory) {}

    /// The id is in the player's record at once; then the progress is saved.
    Task<int> SetActiveEventID(const EventSeriesObject* active);
    /// The placeholder series for an id that names none.
    const EventSeriesObject& LoadActiveEvent(int id) const { return progressInventory.database[id]; }

    /// Makes it current, registering it if need be, and gives its next race. Its record is then in `series`.
    const EventObject& SetSeries(const EventSeriesObject& wanted);
    Task<const EventObject*> SetSeriesASYNC(const EventSeriesObject* wanted);

    void IncrementSeriesStage(const EventSeriesObject& wanted);
    /// True, with the record reset, once the stage has passed the last race.
    bool CheckSeriesIsCompleted(const EventSeriesObject& wanted);
    int CalculateCooldown(const EventSeriesObject&) const { return 0; }
    bool CheckSeriesIsReady(const EventSeriesObject&) const { return false; }

    std::vector<Ref<EventCard>> eventCard;
    const EventSeriesObject* seriesObject = nullptr;
    EventSeries series;
    const EventObject* currentEvent = nullptr;

protected:
    void OnStart() override;

private:
    PersistentPlayer& persistent;
    ProgressInventory& progressInventory;
};

/// The record of a series that the player is entering: registered if it is new, and with a stage that has a race.
/// `firstTimePrefix` begins the log line of a first entry.
EventSeries& EnterSeries(ProgressInventory& progress, const EventSeriesObject& series,
                         std::string_view firstTimePrefix = "");

/// Moves on to the next race, if there is one.
bool AdvanceStage(EventSeries& record, const EventSeriesObject& series);

}  // namespace holeshot
