/*
 * Links the sliders and toggles of the settings screen to the stored record and the engine.
 * LoadSettings first fills the controls from the record; after that, OnFrame copies the sliders
 * into the record and the engine on every frame. SetQuality and SetFPS read the toggles, apply the
 * choice and save.
 */
#include "meta/settings/settings_menu.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/engine.h"

namespace holeshot {
namespace {

struct NamedLimit {
    SettingsMenu::FPSLimit limit;
    const char* name;
};

using enum SettingsMenu::FPSLimit;
// Must keep the order of fpsToggles, since an index into one is used for the other. Unlocked has
// to stay last, because both LoadSettings and SetFPS fall back to the last entry.
constexpr std::array<NamedLimit, 4> kLimits{
    {{TwentyFour, "TwentyFour"}, {Thirty, "Thirty"}, {Sixty, "Sixty"}, {Unlocked, "Unlocked"}}};

// The first toggle that is on wins; nothing is returned when none is.
std::optional<int> FirstSelected(const std::array<Ref<Toggle>, 4>& toggles) {
    const auto found = std::ranges::find_if(toggles, [](const Toggle* toggle) { return toggle->IsOn(); });
    return found == toggles.end() ? std::nullopt : std::optional<int>(found - toggles.begin());
}

}  // namespace

Task<> SettingsMenu::LoadSettings() {
    co_await settingsData.Load();
    const SettingData& settings = settingsData.Record();
    Log("{}", settings.quality);
    slider_masterVolume->SetValue(settings.masterVolume);
    slider_mainRes->SetValue(settings.resolutionMultiplier);
    // Set after both sliders are filled; any earlier, OnFrame could write their old values over
    // the loaded record.
    storedValuesShown = true;

    selectedQuality = static_cast<QualityLevel>(settings.quality);
    // A stored quality outside 0 to 3 has no toggle, so none is switched on.
    if (settings.quality >= 0 && settings.quality < std::ssize(qualityToggles))
        qualityToggles[settings.quality]->SetOn(true);

    selectedFPS = static_cast<FPSLimit>(settings.maxFPS);
    const auto known = std::ranges::find(kLimits, selectedFPS, &NamedLimit::limit);
    if (known == kLimits.end()) LogError("Unknown FPS limit setting: {}", settings.maxFPS);
    (known == kLimits.end() ? fpsToggles.back() : fpsToggles[known - kLimits.begin()])->SetOn(true);
}

void SettingsMenu::OnFrame() {
    if (!storedValuesShown) return;
    SettingData& settings = settingsData.Record();
    settings.resolutionMultiplier = slider_mainRes->Value();
    settings.masterVolume = slider_masterVolume->Value();
    GetEngine().GetAudio().FindVolumeControl("vca:/Master")->SetVolume(settings.masterVolume);
    GetEngine().graphics.SetRenderScale(settings.resolutionMultiplier);
}

void SettingsMenu::SetQuality() {
    // With no toggle on, the earlier quality stays.
    const int level = FirstSelected(qualityToggles).value_or(static_cast<int>(selectedQuality));
    selectedQuality = static_cast<QualityLevel>(level);
    settingsData.Record().quality = level;
    GetEngine().graphics.SetQualityLevel(level);
    Log("Settings | New Quality is {}", GetEngine().graphics.QualityLevel());
    SaveSettings();
}

void SettingsMenu::SetFPS() {
    const NamedLimit& chosen = kLimits[FirstSelected(fpsToggles).value_or(kLimits.size() - 1)];
    selectedFPS = chosen.limit;
    // The enumerators are the frame rates themselves, so Sixty is stored as 60 and Unlocked as -1.
    GetEngine().targetFrameRate = settingsData.Record().maxFPS = static_cast<int>(selectedFPS);
    Log("Settings | FPS Limit is currently {}", chosen.name);
    SaveSettings();
}

void SettingsMenu::SaveSettings() {
    Log("Saved settings");
    settingsData.Save();
}

}  // namespace holeshot
