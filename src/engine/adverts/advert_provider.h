#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace holeshot {

struct AdReward {
    std::string type;
    int amount = 0;
};

/// What showing an advert earned.
struct AdValue {
    /// In millionths of the currency.
    int64_t micros = 0;
    std::string currencyCode;
};

/// A loaded advert, which can be shown once.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual bool CanShow() const = 0;
    /// Reports `onShowFailed` unless it can be shown. The showing goes on if this is destroyed.
    /// `onReward` is called only when it was watched to the end, and may be left empty.
    virtual void Show(std::function<void(const AdReward&)> onReward) = 0;
    virtual std::string ResponseInfo() const = 0;

    Event<AdValue> onPaid;
    /// Once it is on screen.
    Event<> onImpression, onClicked, onOpened, onClosed;
    /// The reason.
    Event<std::string> onShowFailed;
};

/// An advert, or the reason that there is none.
struct AdLoad {
    std::shared_ptr<RewardedAd> ad;
    std::string error;
    /// Of the failure, which the provider numbers; 0 with an advert.
    int errorCode = 0;
    /// What the provider said of the request, whether or not it brought an advert.
    std::string responseInfo;
};

/// A source of rewarded adverts. Everything that it reports arrives on the main thread.
class AdvertProvider : public Component {
public:
    virtual void Initialize() = 0;
    virtual Task<AdLoad> Load(std::string unitId) = 0;
};

}  // namespace holeshot
