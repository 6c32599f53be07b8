#include "meta/interface/button_helpers.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/engine.h"

namespace holeshot {

Task<> ActualButtonDelay::CooldownClick() {
    Button& button = *GetObject().Get<Button>();
    button.interactable = false;
    co_await Wait(delay);
    button.interactable = true;
}

void OpenLink::OpenURL() {
    const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
    const bool isOneWord = std::ranges::none_of(url, [](unsigned char character) { return character <= ' '; });
    if (!isWeb || !isOneWord) return LogError("Not a web address: {}", url);
    GetEngine().platform->OpenUrl(url);
}

}  // namespace holeshot
