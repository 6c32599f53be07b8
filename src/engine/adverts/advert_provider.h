#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace holeshot {

struct AdReward {
    std::string type;
    int amount = 0;
};

/// A loaded advert, which can be shown once.
class RewardedAd {
public:
    /// Each may be left empty.
    struct Callbacks {
        /// Only when it was watched to the end.
        std::function<void(const AdReward&)> onReward = {};
        std::function<void()> onClick = {};
        std::function<void()> onClose = {};
    };

    virtual ~RewardedAd() = default;
    virtual bool CanShow() const = 0;
    /// Does nothing unless it can be shown. The showing goes on if this is destroyed.
    virtual void Show(Callbacks callbacks) = 0;
    virtual std::string ResponseInfo() const = 0;
};

/// An advert, or the reason that there is none.
struct AdLoad {
    std::shared_ptr<RewardedAd> ad;
    std::string error;
};

/// A source of rewarded adverts. Everything that it reports arrives on the main thread.
class AdvertProvider : public Component {
public:
    virtual void Initialize() = 0;
    virtual Task<AdLoad> Load(std::string unitId) = 0;
};

}  // namespace holeshot
