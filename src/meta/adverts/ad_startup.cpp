/*
 * Writes the life of the rewarded videos to the log and shows one on request. The listeners are
 * attached in OnCreate, while Init is called from OnStart. A press that finds no video ready only
 * asks for one: it is not shown when it arrives, so the player has to press again.
 */
#include "meta/adverts/ad_startup.h"

#include "engine/base/log.h"
#include "engine/engine.h"

namespace holeshot {

void SecondAdSdkStartup::OnCreate() {
    // The placeholders in a line stand for the event's arguments by position, so a line with {1}
    // needs an event with at least two. The lines are runtime formats, so the compiler does not
    // check this.
    const auto logs = [this](auto& event, const char* line) {
        event.Listen(*this, [line](const auto&... details) { Log(fmt::runtime(line), details...); });
    };
    videos->onInitialized.Listen(*this, [this] {
        Log("Ads | The SDK finished initialising.");
        videos->ValidateIntegration();
    });
    logs(videos->onAvailable, "Ads | Rewarded Ad Available: ⬇\n{0}");
    logs(videos->onUnavailable, "Ads | Rewarded Ad Not Available.");
    logs(videos->onOpened, "Ads | ✅ Rewarded Ad Opened: \n{0}");
    logs(videos->onClosed, "Ads | Rewarded Ad Closed: \n{0}");
    logs(videos->onRewarded, "Ads | Player should be rewarded: \n{0}\n{1}");
    logs(videos->onShowFailed, "Ads | Ad Could not be shown: {0}\n{1}");
    logs(videos->onClicked, "Ads | Ad Clicked: \n{0}\n{1}");
}

void SecondAdSdkStartup::OnFrame() { videos->SetPaused(GetEngine().platform->IsPaused()); }

void SecondAdSdkStartup::CheckForAd() {
    constexpr int kTries = 3;
    if (RequestAd()) return videos->Show();
    if (adLoadIndex > kTries) return Log("Ads | Rewarded video is not available after {} tries.", kTries);
    Log("Ads | Rewarded video is not available.");
    RequestAd();
}

bool SecondAdSdkStartup::RequestAd() {
    if (videos->IsAvailable()) return true;
    videos->Load();
    ++adLoadIndex;
    return false;
}

}  // namespace holeshot
