/*
 * Holds the settings as a record with update hooks, in a container that a store keeps in one file.
 */
#pragma once

#include "persistence/store.h"

namespace holeshot {

struct SettingData : UpdateHooks<SettingData> {
    void Serialise(Archive& archive);
    void UpdateSettings(int q, int fps, float resMult, float raceMult, float volMas, float volMus);

    int quality = 0;
    int maxFPS = 0;
    float resolutionMultiplier = 0;
    float raceResolutionMultiplier = 0;
    float masterVolume = 0;
    float musicVolume = 0;
};

struct SettingsContainer {
    void Serialise(Archive& archive) { SAVED_FIELD(Settings); }
    // A fresh record comes without hooks, so clearing drops those that were set.
    void CreateData() { Settings = {}; }
    void Clear() { CreateData(); }

    SettingData Settings;
};

// Keeps the inherited Adopt, so a load also replaces the record together with its hooks.
class SettingsData : public StoreOf<SettingsContainer> {
public:
    using StoreOf::StoreOf;

    SettingData& Record() { return Container.Settings; }
};

}  // namespace holeshot
