/*
 * Writes the player's identity, level and totals into labels once, when each panel is created or
 * starts, and holds text helpers that the achievement list uses too. Profile keeps its play time
 * in seconds and ProfileStats in minutes, but both pass seconds to PlayTimeText.
 */
#include "meta/profile/profile.h"

#include "core/number_text.h"
#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/engine.h"

namespace holeshot {

// Each remainder feeds the next smaller unit: 93780 seconds give 1 day, 2 hours and 3 minutes.
// Seconds left over are dropped.
std::string PlayTimeText(int64_t seconds) {
    const int64_t days = seconds / kSecondsPerDay, hours = seconds % kSecondsPerDay / kSecondsPerHour;
    const int64_t minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
    return days != 0 ? fmt::format("{0}d {1}h {2}m", days, hours, minutes) : fmt::format("{0}h {1}m", hours, minutes);
}

void ShowIdentity(const Player& player, Label& name, Label& id) {
    name.SetText(player.Name);
    id.SetText("#" + player.Id);
}

void CopyToClipboard::CopyClipboard() {
    // Copies the label as shown, so the "#" that ShowIdentity puts in front goes along.
    GetEngine().platform->SetClipboard(userID->Text());
    Log("Copied to clipboard: {}", userID->Text());
}

void Profile::OnStart() {
    constexpr float kKilometresPerMile = 1.609f;
    const Player& player = persistentPlayer.GetPlayer();
    time = persistentPlayer.playerData.CalculateTotalPlayTime();
    Log("time = {}", time);
    ShowIdentity(player, *userName, *userID);
    ShowLevel();
    // The distance is recorded in kilometres, so 1609 of them read as about 1000 miles.
    totalDistance->SetText(measurement == Measurement::Metric
                               ? ToStringWithSpaces(player.DistanceDriven) + "km"
                               : ToStringWithSpaces(static_cast<float>(player.DistanceDriven) / kKilometresPerMile) +
                                     "mi");
    playTime->SetText(PlayTimeText(time));
    totalEarnings->SetText(ToStringWithSpaces(player.TotalCashEarned));
}

// Level n runs from thresholds[n - 1] to thresholds[n], and level 0 starts at 0. With thresholds
// of 100 and 250, level 1 spans 100 to 250 and is labelled 2.
void Profile::ShowLevel() {
    const int level = persistentPlayer.CalculateLevel();
    levelText->SetText(ToStringWithSpaces(level + 1));
    const std::vector<int64_t>& thresholds = persistentPlayer.playerData.levelAlgo.totalXpArray;
    // Beyond the last threshold there is no upper bound to read, so the slider stays as it was.
    if (level >= std::ssize(thresholds)) return;
    xpSlider->minValue = level == 0 ? 0 : static_cast<float>(thresholds[level - 1]);
    xpSlider->maxValue = static_cast<float>(thresholds[level]);
    xpSlider->SetValue(static_cast<float>(persistentPlayer.GetPlayer().Experience));
}

void ProfileStats::OnCreate() {
    const Player& player = playerData.Record();
    // Left at 0, the strip would contradict the profile's own play time beside it.
    time = static_cast<int>(playerData.CalculateTotalPlayTime() / kSecondsPerMinute);
    playTime->SetText(PlayTimeText(int64_t{time} * kSecondsPerMinute));
    totalEarnings->SetText("$" + ToStringWithCommas(player.TotalCashEarned));
    totalDistance->SetText(ToStringWithCommas(player.DistanceDriven) +
                           (measurement == Measurement::Metric ? "km" : "mi"));
}

void Profile_BannerAspectRatio::OnStart() {
    profileBanner->sprite = profileBannerTexture;
    // One side alone gives no shape, so if either is 0, both come from the texture.
    if (profileBannerHeight == 0 || profileBannerWidth == 0) {
        profileBannerHeight = static_cast<float>(profileBannerTexture->Height());
        profileBannerWidth = static_cast<float>(profileBannerTexture->Width());
    }
    profileBannerAspectRatio->aspectRatio = textureAspectRatio = profileBannerWidth / profileBannerHeight;
}

}  // namespace holeshot
