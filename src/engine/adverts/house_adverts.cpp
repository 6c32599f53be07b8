/*
 * Plays the game's own adverts as a provider. Load hands out a Loaded advert or a numbered error,
 * and Loaded::Show then passes the advert and its reward callback to the house. From there Play
 * runs the countdown and pays the reward, and the advert holds the screen until Close.
 */
#include "engine/adverts/house_adverts.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/engine.h"

namespace holeshot {

/// The game's own adverts earn nothing, so they never report `onPaid`.
class HouseAdverts::Loaded : public RewardedAd, public std::enable_shared_from_this<Loaded> {
public:
    Loaded(HouseAdverts& house, HouseAdvert advert) : house(house), advert(std::move(advert)) {}

    // The house shows one advert at a time, so a loaded advert can become showable again once
    // another has been closed.
    bool CanShow() const override { return !spent && house && !house->showing; }
    std::string ResponseInfo() const override { return "House advert: " + advert.headline; }

    void Show(std::function<void(const AdReward&)> reward) override {
        if (!CanShow()) {
            return onShowFailed(spent   ? "it was shown already"
                                : house ? "another advert is on screen"
                                        : "its provider is gone");
        }
        spent = true;
        // The house now shares ownership, so the showing goes on if the caller lets go of the
        // advert. This needs the advert to be held by a shared_ptr, as Load makes it.
        house->showing = shared_from_this();
        house->onReward = std::move(reward);
        house->playing = house->Play(advert);
        onOpened();
        onImpression();
    }

private:
    Ref<HouseAdverts> house;
    HouseAdvert advert;
    bool spent = false;
};

Task<AdLoad> HouseAdverts::Load(std::string unitId) {
    // Makes even a failure arrive after the call has returned. An Initialize call made during the
    // wait still counts.
    co_await NextFrame();
    AdLoad result;
    if (!initialized) {
        result = {.error = "the provider is not initialised", .errorCode = 1};
    } else if (std::ranges::count(stock.unitIds, unitId) == 0) {
        result = {.error = fmt::format("there is no unit \"{}\"", unitId), .errorCode = 2};
    } else if (stock.adverts.empty()) {
        result = {.error = "no fill", .errorCode = 3};
    } else {
        // Counts adverts handed out, not shown: with three in stock, the loads get 0, 1, 2 and
        // then 0 again.
        result.ad = std::make_shared<Loaded>(*this, stock.adverts[served++ % stock.adverts.size()]);
    }
    // Set last, because the error branches replace the whole result.
    result.responseInfo = fmt::format("House adverts, unit \"{}\"", unitId);
    co_return result;
}

void HouseAdverts::Close() {
    // Stopping the countdown first means that no reward can follow.
    playing.Stop();
    view->Hide();
    onReward = nullptr;
    // The screen is freed before onClosed is reported, so a listener can show another advert at
    // once. The local pointer keeps this one alive meanwhile, and a second Close reports nothing.
    if (const auto closed = std::move(showing)) closed->onClosed();
}

void HouseAdverts::Click() {
    if (showing) showing->onClicked();
}

Task<> HouseAdverts::Play(HouseAdvert advert) {
    picture->sprite = advert.picture;
    headline->SetText(advert.headline);
    slogan->SetText(advert.slogan);
    view->Show();
    // Time spent paused does not count. With 5 seconds and 1.5 watched, the label says 4 and the
    // bar stands at 0.3. An advert of 0 seconds pays at once.
    for (float watched = 0; watched < advert.seconds;) {
        countdown->SetText(fmt::format("Ends in {}", std::ceil(advert.seconds - watched)));
        progress->SetValue(watched / advert.seconds);
        co_await NextFrame();
        if (!GetEngine().platform->IsPaused()) watched += GetClock().RealFrameTime();
    }
    countdown->SetText("Thanks for watching");
    progress->SetValue(1);
    if (onReward) onReward({"Reward", 1});
}

}  // namespace holeshot
