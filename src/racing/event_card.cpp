/*
 * Fills a card with one series: its texts, the label of its next race, a badge for each race and a
 * picture of the series' own rewards. SetEventCardData drives it all and must enter the series
 * first, because GetRewards reads the inventory slot without checking that there is one. With two
 * series rewards, a coroutine held in `carousel` fades between their pictures until it is stopped.
 */
#include "racing/event_card.h"

#include "engine/base/log.h"

namespace holeshot {
namespace {

// At 4 a second a full fade takes a quarter of a second, so each picture's turn lasts about 3
// seconds.
constexpr float kCarouselHoldSeconds = 2.5f, kFadePerSecond = 4;

}  // namespace

const char* RaceTypeLabel(RaceType raceType) {
    switch (raceType) {
        case RaceType::Drag1320: return "1/4 MILE";
        case RaceType::Drag2640: return "1/2 MILE";
        case RaceType::Drag5280: return "1 MILE";
        case RaceType::MultiCar: return "MULTIPLE OPPONENTS";
        case RaceType::Daily: return "DAILY RACE";
    }
    // Reached by a value that has no case above.
    return "RACE";
}

void EventReward::SetReward() {
    const EventObject& race = *eventObject;
    // Only the first match shows: a race with 500 cash and 10 gold reads 500. With no reward at
    // all, the badge keeps what its template holds.
    if (race.cashReward > 0) {
        amountText->SetText(race.cashReward);
        rewardImage->sprite = cashSprite;
    } else if (race.goldReward > 0) {
        amountText->SetText(race.goldReward);
        rewardImage->sprite = goldSprite;
    } else if (race.vehicleReward) {
        amountText->SetText("");
        rewardImage->sprite = race.vehicleReward->icon;
    }
}

void EventCard::SetEventCardData(const EventSeriesObject& series) {
    eventSeriesObject = &series;
    eventName->SetText(series.eventName);
    eventDesc->SetText(series.eventDescription);
    cardBackground->sprite = series.eventImage;

    // EnterSeries gives back a stage that has an event, which makes the index valid.
    currentEvent = &series.events[EnterSeries(persistent.progressInventory, series, "4) ").seriesStage];
    eventSeriesHandler->SetActiveEventID(&series);

    CheckRaceType(currentEvent->raceType);
    GetRewards();
    ShowSeriesRewards();
}

void EventCard::CheckRaceType(RaceType raceType) {
    if (raceType == currentEvent->raceType) raceTypeText->SetText(RaceTypeLabel(raceType));
}

void EventCard::GetRewards() {
    for (Object* badge : std::exchange(spawnedIcons, {})) badge->DestroyNow();
    const int stage = FindObjectInInventory(eventSeriesObject->data.Id)->series.seriesStage;
    // At stage 1 with LastStage() at 3, badges #1 to #4 are made, #2 from the current template,
    // and #4 is then hidden.
    for (int i = 0; i <= eventSeriesObject->LastStage(); ++i) {
        Object& badge = rewardContainer->Instantiate(i == stage ? currentRewardTemplate : otherRewardTemplate);
        EventReward& reward = *badge.Get<EventReward>();
        reward.eventObject = &eventSeriesObject->events[i];
        reward.raceNumberText->SetText(fmt::format("RACE #{}", i + 1));
        reward.SetReward();
        spawnedIcons.emplace_back(badge);
    }
    Log("GetRewards got slot with series ID {}", stage);
    // The last entry is the spare that is never run.
    spawnedIcons.back()->SetActive(false);
}

void EventCard::ShowSeriesRewards() {
    // The old carousel would go on writing its own pictures to the same image.
    carousel.Stop();
    seriesRewardSprites.clear();
    Log("EventSeriesHandler: Checking for Series Rewards...");
    const auto add = [this](const TexturePtr& icon, const std::string& name) {
        seriesRewardSprites.push_back(icon);
        Log("EventSeriesHandler: Found {0} as a reward.", name);
    };
    if (const EngineObject* engine = eventSeriesObject->engineReward) add(engine->icon, engine->partName);
    if (const VehicleObject* car = eventSeriesObject->vehicleReward) add(car->icon, car->data.Name);

    const bool hasReward = !seriesRewardSprites.empty();
    SeriesRewardImageParent->SetActive(hasReward);
    seriesRewardImage->GetObject().SetActive(hasReward);
    if (!hasReward) return Log("EventSeriesHandler: No rewards found for this series. ADD SOME!!!");
    seriesRewardImage->sprite = seriesRewardSprites[seriesRewardIndex];
    // A carousel stopped in mid-fade leaves the image partly transparent, and a single reward
    // starts no new fade to bring it back.
    seriesRewardImage->color = kWhite;
    if (seriesRewardSprites.size() > 1) {
        carousel = ImageCarousel(kCarouselHoldSeconds, seriesRewardImage, seriesRewardSprites, seriesRewardIndex);
    }
}

// Takes its arguments by value, as it outlives the call and seriesRewardSprites may be refilled
// meanwhile. `pictures` must not be empty, or the modulo would divide by zero.
Task<> EventCard::ImageCarousel(float holdTime, Ref<Image> image, std::vector<TexturePtr> pictures, int index) {
    while (true) {
        co_await Fade(image, 0, 1);
        co_await Wait(holdTime);
        co_await Fade(image, 1, 0);
        index = (index + 1) % static_cast<int>(pictures.size());
        image->sprite = pictures[index];
    }
}

Task<> EventCard::Fade(Ref<Image> image, float from, float to) {
    // Ends because MoveTowards stops exactly on `to`: frames of 0.02 seconds step by 0.08, and the
    // thirteenth step lands on 1.
    for (float alpha = from; alpha != to;) {
        alpha = MoveTowards(alpha, to, kFadePerSecond * FrameTime());
        image->color = kWhite.WithAlpha(alpha);
        co_await NextFrame();
    }
}

}  // namespace holeshot
