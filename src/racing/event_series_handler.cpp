/*
 * Keeps track of the series being raced and the player's stage in it. EnterSeries is the common
 * way in, for the card and for SetSeries alike: it finds or registers the record and makes sure
 * that its stage has an event. AdvanceStage is the single step forward, shared with the race
 * handler. Changes of stage after a race go through ledger deals, while EnterSeries edits the
 * inventory directly and relies on a later deal to write it.
 */
#include "racing/event_series_handler.h"

#include "engine/base/log.h"
#include "racing/event_card.h"

namespace holeshot {

EventSeries& EnterSeries(ProgressInventory& progress, const EventSeriesObject& series,
                         std::string_view firstTimePrefix) {
    ProgressSlot* slot = progress.FindObjectInInventory(series.data.Id);
    if (!slot) {
        progress.AddRemoveItem(series.data);
        Log("{}EventSeriesHandler: This is the first time entering the {} series, adding to inventory.",
            firstTimePrefix, series.eventName);
        // Looked up again because the slot did not exist before AddRemoveItem.
        return progress.FindObjectInInventory(series.data.Id)->series;
    }
    // With 4 events, a stored stage of 4 has no entry and goes back to 0; otherwise the log below
    // and the callers would index past the end.
    if (!FindAt(series.events, slot->series.seriesStage)) {
        Log("EventSeriesHandler: This event has been previously started, but the current stage is higher than the "
            "total "
            "number of stages, resetting to stage 0.");
        slot->series.seriesStage = 0;
    }
    Log("EventSeriesHandler: This event has been previously started, updating current Event Stage to {}",
        series.events[slot->series.seriesStage].name);
    return slot->series;
}

bool AdvanceStage(EventSeries& record, const EventSeriesObject& series) {
    if (record.seriesStage < series.LastStage()) {
        // The increment is inside the log call, so removing this line would stop the series from
        // advancing. At LastStage() the stage stays where it is.
        Log("EventSeriesHandler: Incremented Event Stage to: {}", ++record.seriesStage);
        return true;
    }
    if (!record.completed) Log("EventSeriesHandler: Stage count has been reached, final race completed");
    return false;
}

void EventSeriesHandler::OnStart() {
    for (EventCard* card : GetObject().GetAllInChildren<EventCard>()) {
        eventCard.emplace_back(card);
        // Cards call back through this pointer in SetEventCardData, so it must be set before one
        // is shown.
        card->eventSeriesHandler = this;
    }
}

Task<int> EventSeriesHandler::SetActiveEventID(const EventSeriesObject* active) {
    // The series that the card may just have registered is written with the choice.
    Deal deal("Chose a series");
    // The id is copied, so the deal does not depend on `active` once it is built.
    deal.Touches(progressInventory).Does([&player = persistent.GetPlayer(), id = active->data.Id] {
        player.CurrentActiveEventSlotID = id;
    });
    co_await persistent.ledger.Run(std::move(deal));
    co_return 0;
}

const EventObject& EventSeriesHandler::SetSeries(const EventSeriesObject& wanted) {
    Log("EventSeriesHandler: Setting event series to: {}", wanted.eventName);
    // `series` is a copy: a stage advanced later in the inventory does not show here until
    // SetSeries runs again.
    series = EnterSeries(progressInventory, wanted);
    // Only the address is kept, so `wanted` must outlive its time as the current series.
    seriesObject = &wanted;
    currentEvent = &wanted.events[series.seriesStage];
    Log("Returned slot contains series ID {}", series.Id);
    return *currentEvent;
}

Task<const EventObject*> EventSeriesHandler::SetSeriesASYNC(const EventSeriesObject* wanted) {
    // The choice is complete before the wait; the awaited slot only feeds the log line.
    SetSeries(*wanted);
    const ProgressSlot* slot = co_await progressInventory.FindObjectInInventoryAsync(wanted->data);
    Log("{}", Describe(slot));
    co_return currentEvent;
}

void EventSeriesHandler::IncrementSeriesStage(const EventSeriesObject& wanted) {
    ProgressSlot* slot = progressInventory.FindObjectInInventory(wanted.data.Id);
    if (!slot) return;
    Deal deal("Advanced " + wanted.eventName);
    // The deal holds `slot` and `wanted` by address, so both must stay in place until the ledger
    // has run it.
    deal.Touches(progressInventory).Does([slot, &wanted] {
        if (!AdvanceStage(slot->series, wanted) && slot->series.completed) {
            Log("EventSeriesHandler: This event has alraedy been completed, cannot increment Stage count.");
        }
    });
    persistent.ledger.Run(std::move(deal));
}

bool EventSeriesHandler::CheckSeriesIsCompleted(const EventSeriesObject& wanted) {
    ProgressSlot* slot = progressInventory.FindObjectInInventory(wanted.data.Id);
    if (!slot || slot->series.seriesStage <= wanted.LastStage()) return false;
    Log("Series{} completed", wanted.eventName);
    Log("EventSeriesHandler: The event has been completed at: {} seconds. The event cooldown is {} seconds. The event "
        "will be ready again in {} seconds. (Assuming it can be repeated)",
        slot->series.timeCompleted, wanted.eventCooldown, CalculateCooldown(wanted));
    Deal deal("Completed " + wanted.eventName);
    // Rebuilds the record from its id alone, which puts the other fields back to their defaults.
    deal.Touches(progressInventory).Does([slot, id = wanted.data.Id] { slot->series = {.Id = id}; });
    persistent.ledger.Run(std::move(deal));
    return true;
}

}  // namespace holeshot
