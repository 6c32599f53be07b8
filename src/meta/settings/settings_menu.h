#pragma once

#include <array>

#include "engine/ui/control.h"
#include "persistence/settings_data.h"

namespace holeshot {

/// Choices apply at once. Choosing a quality or a frame rate saves them, the sliders' included.
class SettingsMenu : public Component {
public:
    enum class QualityLevel { Potato, Low, Medium, High };
    enum class FPSLimit { TwentyFour = 24, Thirty = 30, Sixty = 60, Unlocked = -1 };

    explicit SettingsMenu(SettingsData& settingsData) : settingsData(settingsData) {}

    void SetQuality();
    void SetFPS();

    /// Both in the order of their enumeration.
    std::array<Ref<Toggle>, 4> qualityToggles, fpsToggles;
    Ref<Slider> slider_mainRes, slider_masterVolume;
    QualityLevel selectedQuality = QualityLevel::Potato;
    FPSLimit selectedFPS = FPSLimit::Unlocked;

protected:
    void OnStart() override { LoadSettings(); }
    void OnFrame() override;

private:
    Task<> LoadSettings();
    void SaveSettings();

    SettingsData& settingsData;
    /// Until then the sliders hold nothing that the player chose.
    bool storedValuesShown = false;
};

}  // namespace holeshot
