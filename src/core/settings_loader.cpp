/*
 * Brings the settings into force at start-up. Initialize puts fallback values in the record and
 * finds the volume control, then CheckSettingsExist either loads the file or fills in and saves
 * the defaults. The outcome is kept in settingInitialized, which decides whether ProceedToInit may
 * move the flow on.
 */
#include "core/settings_loader.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/engine.h"

namespace holeshot {
namespace {

constexpr const char* InitializingMessage = "SettingsLoader: Initializing...";
constexpr const char* CheckingForDataMessage = "SettingsLoader: Checking for setting data...";
constexpr const char* SettingsDataFoundMessage = "SettingsLoader: Settings data found, loading...";
constexpr const char* SettingsDataLoadedMessage = "SettingsLoader: Settings data loaded...";
constexpr const char* SettingsDataNotFoundMessage = "SettingsLoader: Settings data not found, setting to defaults...";
constexpr const char* DefaultSettingsSavedMessage = "SettingsLoader: Default settings saved...";

// Serves both as the default and as the replacement for a stored volume that is too low.
constexpr float kDefaultVolume = 0.5f;

}  // namespace

// A call that comes before the settings are ready sends nothing and is not remembered, so it has
// to be made again.
void SettingsLoader::ProceedToInit() {
    if (settingInitialized) GetEngine().flow.Send(kNewUserSignal);
}

void SettingsLoader::SetLogMessage(const std::string& msg) {
    if (txt_asyncInfo) txt_asyncInfo->SetText(msg);
}

Task<> SettingsLoader::Initialize() {
    SetLogMessage("Checking settings...");
    Log(InitializingMessage);
    // Modest values, which stay if the file turns out to be unreadable.
    settings.Record().resolutionMultiplier = 0.65f;
    settings.Record().quality = 1;
    settings.Record().maxFPS = DEFAULT_FPS;
    // Must be found before CheckSettingsExist runs, because SetLoadedSettings uses the pointer
    // without testing it.
    masterVCA = GetEngine().GetAudio().FindVolumeControl("vca:/Master");
    masterVCA->SetVolume(1);
    // OnStart drops this task, so an exception has to be caught and logged here.
    try {
        co_await CheckSettingsExist();
    } catch (const std::exception& error) {
        LogError("SettingsLoader: Error during initialization: {}", error.what());
    }
}

Task<> SettingsLoader::CheckSettingsExist() {
    Report(CheckingForDataMessage);
    const bool exists = settings.HasFile();
    Log("Do Setings exist: {}", exists ? "True" : "False");
    if (exists) {
        co_await LoadSettings();
        co_return;
    }
    co_await SetDefaultSettings();
    SetLogMessage(SettingsDataNotFoundMessage);
    LogWarning(SettingsDataNotFoundMessage);
    // Also reached when the defaults could not be written, since SaveDefaultSettings keeps its
    // failures to itself. The defaults are in memory by then, so the game can go on.
    settingInitialized = true;
}

Task<> SettingsLoader::LoadSettings() {
    try {
        Report(SettingsDataFoundMessage);
        co_await settings.Load();
        Report(SettingsDataLoadedMessage);
        SettingData& record = settings.Record();
        // The corrections come before SetLoadedSettings, so that the corrected values are the ones
        // applied. They change the record in memory and are not saved here. A quality of 3 becomes
        // 1, not the maximum of 2.
        if (record.quality > 2) {
            SetLogMessage("Settings QUALITY exceeded maximum value, setting to 1");
            record.quality = 1;
        }
        // A volume of exactly 0.1 is replaced as well, and so is 0: a muted master volume does not
        // survive a restart.
        if (record.masterVolume <= 0.1f) {
            SetLogMessage("Settings VOLUME exceeded minimum value, setting to 0.5");
            record.masterVolume = kDefaultVolume;
        }
        SetLoadedSettings();
        settingInitialized = true;
    } catch (const std::exception& error) {
        LogError("SettingsLoader: Error loading settings: {}", error.what());
        // Keeps ProceedToInit from moving the flow on after a failed load.
        settingInitialized = false;
    }
}

void SettingsLoader::SetLoadedSettings() {
    ApplyGraphicsSettings();
    masterVCA->SetVolume(settings.Record().masterVolume);
}

Task<> SettingsLoader::SetDefaultSettings() {
    // The record is filled first, because applying and saving both read from it. Applying comes
    // before the wait for the file, so the graphics do not depend on the write.
    SettingData& record = settings.Record();
    record.resolutionMultiplier = DEFAULT_RESOLUTION_MULTIPLIER;
    record.quality = DEFAULT_GRAPHICS_QUALITY;
    record.maxFPS = DEFAULT_FPS;
    record.masterVolume = kDefaultVolume;
    ApplyGraphicsSettings();
    co_await SaveDefaultSettings();
}

// Ends normally whether the write succeeded, returned false or threw, so a caller cannot tell
// these apart.
Task<> SettingsLoader::SaveDefaultSettings() {
    try {
        const bool saved = co_await settings.Save();
        if (saved) LogWarning(DefaultSettingsSavedMessage);
    } catch (const std::exception& error) {
        LogError("SettingsLoader: Error saving default settings: {}", error.what());
    }
}

// Goes to both the label and the log, whereas SetLogMessage reaches the label alone.
void SettingsLoader::Report(const char* line) {
    SetLogMessage(line);
    WriteLog(LogLevel::Info, line);
}

void SettingsLoader::ApplyGraphicsSettings() {
    Engine& engine = GetEngine();
    engine.graphics.SetRenderScale(settings.Record().resolutionMultiplier);
    engine.graphics.SetQualityLevel(settings.Record().quality);
    engine.targetFrameRate = settings.Record().maxFPS;
}

}  // namespace holeshot
