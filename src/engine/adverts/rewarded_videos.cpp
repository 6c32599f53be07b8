/*
 * Keeps one video loaded ahead and passes its events on. Init starts the first fetch, Fetch stores
 * what arrives and reports it, and Show plays the video and asks for the next.
 */
#include "engine/adverts/rewarded_videos.h"

#include "engine/base/log.h"

namespace holeshot {
namespace {

constexpr const char* kPlacement = "Default";

}  // namespace

void RewardedVideos::Init(std::string applicationKey) {
    key = std::move(applicationKey);
    provider->Initialize();
    onInitialized();
    Load();
}

void RewardedVideos::ValidateIntegration() const {
    if (key.empty() || !provider) return LogError("Rewarded videos need an application key and a provider");
    Log("Rewarded videos are set up");
}

void RewardedVideos::Load() {
    // Calls made during a fetch are dropped, so requests never overlap.
    if (!fetching.IsRunning()) fetching = Fetch();
}

Task<> RewardedVideos::Fetch() {
    const AdLoad loaded = co_await provider->Load(key);
    video = loaded.ad;
    video ? onAvailable(video->ResponseInfo()) : onUnavailable();
}

void RewardedVideos::Show() {
    // Copied into the handlers, because the next fetch replaces the video while this one may still
    // be playing.
    const std::string info = video ? video->ResponseInfo() : "";
    if (!IsAvailable()) return onShowFailed("no video is ready", info);
    video->onClicked.Listen(*this, [this, info] { onClicked(info, kPlacement); });
    video->onClosed.Listen(*this, [this, info] { onClosed(info); });
    // The reward can arrive after this component is gone, so the callback tests a reference
    // instead of capturing this.
    const Ref<RewardedVideos> self = *this;
    video->Show([self, info](const AdReward&) {
        if (self) self->onRewarded(info, kPlacement);
    });
    onOpened(info);
    Load();
}

}  // namespace holeshot
