#pragma once

#include "engine/adverts/rewarded_videos.h"

namespace holeshot {

/// Starts the provider whose adverts the cards pay for.
class AdSdkStartup : public Component {
public:
    explicit AdSdkStartup(AdvertProvider& provider) : provider(provider) {}

protected:
    void OnStart() override { provider->Initialize(); }

private:
    Ref<AdvertProvider> provider;
};

/// Starts the rewarded videos and shows them on request. They are logged, and pay nothing.
class SecondAdSdkStartup : public Component {
public:
    explicit SecondAdSdkStartup(RewardedVideos& videos) : videos(videos) {}

    void CheckForAd();

    /// Android's serves on every device.
    std::string androidAppKey, appleAppKey;

protected:
    void OnCreate() override;
    void OnStart() override { videos->Init(androidAppKey); }
    void OnFrame() override;

private:
    /// Whether a video is ready. If not, it asks for one.
    bool RequestAd();

    Ref<RewardedVideos> videos;
    int adLoadIndex = 0;
};

}  // namespace holeshot
