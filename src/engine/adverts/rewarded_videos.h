#pragma once

#include "engine/adverts/advert_provider.h"
#include "engine/scene/event.h"

namespace holeshot {

/// The other way to ask for adverts: by an application key, with one video kept ready and events for all that happens.
class RewardedVideos : public Component {
public:
    explicit RewardedVideos(AdvertProvider& provider) : provider(provider) {}

    /// Also loads the first video.
    void Init(std::string applicationKey);
    /// Logs whether there is a key and a provider.
    void ValidateIntegration() const;
    /// Nothing can be shown while it is paused.
    void SetPaused(bool value) { paused = value; }
    bool IsAvailable() const { return !paused && video && video->CanShow(); }
    void Load();
    void Show();

    Event<> onInitialized, onUnavailable;
    /// These carry the advert's information.
    Event<std::string> onAvailable, onOpened, onClosed;
    /// The advert's information and the placement.
    Event<std::string, std::string> onRewarded, onClicked;
    /// The error and the advert's information.
    Event<std::string, std::string> onShowFailed;

private:
    Task<> Fetch();

    Ref<AdvertProvider> provider;
    std::string key;
    std::shared_ptr<RewardedAd> video;
    Task<> fetching;
    bool paused = false;
};

}  // namespace holeshot
