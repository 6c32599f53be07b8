#pragma once

#include "racing/event_series_handler.h"

namespace holeshot {

/// One race's badge on a series' card.
class EventReward : public Component {
public:
    /// Shows the race's cash; failing that its gold; failing that its car.
    void SetReward();

    const EventObject* eventObject = nullptr;
    Ref<Image> rewardImage;
    Ref<Label> amountText, raceNumberText;
    TexturePtr cashSprite, goldSprite;
};

/// Describes a series. Showing one registers it, makes it the active series and saves.
class EventCard : public Component {
public:
    explicit EventCard(PersistentPlayer& persistent) : persistent(persistent) {}

    void SetEventCardData(const EventSeriesObject& series);
    ProgressSlot* FindObjectInInventory(int seriesId) {
        return persistent.progressInventory.FindObjectInInventory(seriesId);
    }
    void CheckRaceType(RaceType raceType);
    void GetRewards();

    Ref<EventSeriesHandler> eventSeriesHandler;
    Ref<Label> eventName, eventDesc, raceTypeText;
    Ref<Image> cardBackground, seriesRewardImage;
    Ref<Object> rewardContainer, SeriesRewardImageParent;
    /// Each gives its object an EventReward.
    Template currentRewardTemplate, otherRewardTemplate;
    int seriesRewardIndex = 0;

    const EventSeriesObject* eventSeriesObject = nullptr;
    const EventObject* currentEvent = nullptr;
    std::vector<Ref<Object>> spawnedIcons;
    std::vector<TexturePtr> seriesRewardSprites;

private:
    void ShowSeriesRewards();
    Task<> ImageCarousel(float holdTime, Ref<Image> image, std::vector<TexturePtr> pictures, int index);
    Task<> Fade(Ref<Image> image, float from, float to);

    PersistentPlayer& persistent;
    Task<> carousel;
};

/// Passes a series from its button to the card.
class EventLoader : public Component {
public:
    void SetCardInfo(const EventSeriesObject& series) { eventCard->SetEventCardData(series); }

    Ref<EventCard> eventCard;
};

const char* RaceTypeLabel(RaceType raceType);

}  // namespace holeshot
