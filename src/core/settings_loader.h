#pragma once

#include "core/persistent_player.h"
#include "engine/ui/flow.h"

namespace holeshot {

class VolumeControl;

inline const Signal kNewUserSignal{"PersistentData", "NewUser"};

/// Loads the settings, or writes the defaults, and applies them. The first step of starting up.
class SettingsLoader : public Component {
public:
    static constexpr int DEFAULT_FPS = 30;
    static constexpr int DEFAULT_GRAPHICS_QUALITY = 2;
    static constexpr float DEFAULT_RESOLUTION_MULTIPLIER = 0.8f;

    explicit SettingsLoader(PersistentPlayer& persistent) : settings(persistent.settingsData) {}

    /// Moves the flow on, once the settings are in place.
    void ProceedToInit();
    void SetLogMessage(const std::string& msg);

    Task<> CheckSettingsExist();
    void SetLoadedSettings();
    Task<> SetDefaultSettings();
    Task<> SaveDefaultSettings();

    Ref<Label> txt_asyncInfo;
    bool settingInitialized = false;

protected:
    void OnStart() override { Initialize(); }

private:
    Task<> Initialize();
    Task<> LoadSettings();
    void Report(const char* line);
    void ApplyGraphicsSettings();

    SettingsData& settings;
    VolumeControl* masterVCA = nullptr;
};

}  // namespace holeshot
