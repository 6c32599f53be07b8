#pragma once

#include "engine/adverts/advert_provider.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/view.h"

namespace holeshot {

struct HouseAdvert {
    std::string headline, slogan;
    TexturePtr picture;
    float seconds = 5;
};

struct HouseAdvertStock {
    /// The units that it answers to.
    std::vector<std::string> unitIds;
    std::vector<HouseAdvert> adverts;
};

/// Shows the game's own adverts in turn, on a screen that it is handed.
class HouseAdverts : public AdvertProvider {
public:
    explicit HouseAdverts(HouseAdvertStock stock) : stock(std::move(stock)) {}

    void Initialize() override { initialized = true; }
    /// Fails before Initialize, for an unknown unit, and when there is nothing in stock.
    Task<AdLoad> Load(std::string unitId) override;

    /// Before the countdown's end, this forfeits the reward.
    void Close();
    void Click();

    HouseAdvertStock stock;
    Ref<View> view;
    Ref<Image> picture;
    Ref<Label> headline, slogan, countdown;
    Ref<Slider> progress;

private:
    class Loaded;

    Task<> Play(HouseAdvert advert);

    bool initialized = false;
    size_t served = 0;
    /// The advert that is on screen, and what it pays with.
    std::shared_ptr<Loaded> showing;
    std::function<void(const AdReward&)> onReward;
    Task<> playing;
};

}  // namespace holeshot
