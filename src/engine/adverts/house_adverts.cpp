#include "engine/adverts/house_adverts.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/engine.h"

namespace holeshot {

class HouseAdverts::Loaded : public RewardedAd {
public:
    Loaded(HouseAdverts& house, HouseAdvert advert) : house(house), advert(std::move(advert)) {}

    bool CanShow() const override { return !spent && house && !house->showing; }
    std::string ResponseInfo() const override { return "House advert: " + advert.headline; }

    void Show(Callbacks callbacks) override {
        if (!CanShow()) return;
        spent = true;
        house->showing = std::move(callbacks);
        house->playing = house->Play(advert);
    }

private:
    Ref<HouseAdverts> house;
    HouseAdvert advert;
    bool spent = false;
};

Task<AdLoad> HouseAdverts::Load(std::string unitId) {
    co_await NextFrame();
    AdLoad result;
    if (!initialized) {
        result.error = "the provider is not initialised";
    } else if (std::ranges::count(stock.unitIds, unitId) == 0) {
        result.error = fmt::format("there is no unit \"{}\"", unitId);
    } else if (stock.adverts.empty()) {
        result.error = "no fill";
    } else {
        result.ad = std::make_shared<Loaded>(*this, stock.adverts[served++ % stock.adverts.size()]);
    }
    co_return result;
}

void HouseAdverts::Close() {
    playing.Stop();
    view->Hide();
    const auto closed = std::exchange(showing, std::nullopt);
    if (closed && closed->onClose) closed->onClose();
}

void HouseAdverts::Click() {
    if (showing && showing->onClick) showing->onClick();
}

Task<> HouseAdverts::Play(HouseAdvert advert) {
    picture->sprite = advert.picture;
    headline->SetText(advert.headline);
    slogan->SetText(advert.slogan);
    view->Show();
    for (float watched = 0; watched < advert.seconds;) {
        countdown->SetText(fmt::format("Ends in {}", std::ceil(advert.seconds - watched)));
        progress->SetValue(watched / advert.seconds);
        co_await NextFrame();
        if (!GetEngine().platform->IsPaused()) watched += GetClock().RealFrameTime();
    }
    countdown->SetText("Thanks for watching");
    progress->SetValue(1);
    if (showing->onReward) showing->onReward({"Reward", 1});
}

}  // namespace holeshot
