#pragma once

#include "core/persistent_player.h"
#include "engine/ui/control.h"
#include "engine/ui/layout.h"

namespace holeshot {

/// As "3h 20m", with the days in front once there are any.
std::string PlayTimeText(int64_t seconds);
void ShowIdentity(const Player& player, Label& name, Label& id);

enum class Measurement { Metric, Imperial };

class CopyToClipboard : public Component {
public:
    void CopyClipboard();

    Ref<Label> userID;
};

/// The player's name, level and totals, as they stand when it starts.
class Profile : public CopyToClipboard {
public:
    explicit Profile(PersistentPlayer& persistentPlayer) : persistentPlayer(persistentPlayer) {}

    Ref<Label> userName, playTime, totalEarnings, totalDistance, levelText;
    Ref<Slider> xpSlider;
    Measurement measurement = Measurement::Metric;
    /// In seconds.
    int time = 0;

protected:
    void OnStart() override;

private:
    void ShowLevel();

    PersistentPlayer& persistentPlayer;
};

/// A plainer panel of the totals, which names the distance's unit without converting it.
class ProfileStats : public Component {
public:
    explicit ProfileStats(PlayerData& playerData) : playerData(playerData) {}

    Measurement measurement = Measurement::Metric;
    Ref<Label> playTime, totalEarnings, totalDistance;
    /// In minutes, from the player's record.
    int time = 0;

protected:
    void OnCreate() override;

private:
    PlayerData& playerData;
};

/// Gives the banner its picture's shape, unless both sides are set.
class Profile_BannerAspectRatio : public Component {
public:
    Ref<Image> profileBanner;
    TexturePtr profileBannerTexture;
    Ref<AspectRatioFitter> profileBannerAspectRatio;
    float textureAspectRatio = 0;
    float profileBannerHeight = 0, profileBannerWidth = 0;

protected:
    void OnStart() override;
};

}  // namespace holeshot
