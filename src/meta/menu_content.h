#pragma once

#include "engine/adverts/house_adverts.h"
#include "meta/adverts/ad_card.h"
#include "meta/calendar/daily_reward_button.h"

namespace holeshot {

/// A library or a font that the game is made with.
struct Credit {
    std::string name, use, copyright, licence;
};

/// What the main menu's screens offer.
struct MenuContent {
    HouseAdvertStock houseAdverts;
    std::string androidAppKey, appleAppKey;
    std::vector<AdOffer> adCards;
    std::vector<DailyReward> calendar;
    /// Cards that lie in every player's inbox until they are claimed.
    std::vector<InboxItem> gifts;
    std::string giftCarName;
    std::string webAddress;
    std::vector<Credit> credits;
};

}  // namespace holeshot
