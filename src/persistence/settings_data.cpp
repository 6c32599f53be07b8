/*
 * Names the saved settings and changes all six in one update, so the hooks run once around the
 * whole set.
 */
#include "persistence/settings_data.h"

namespace holeshot {

void SettingData::Serialise(Archive& archive) {
    SAVED_FIELD(quality);
    SAVED_FIELD(maxFPS);
    SAVED_FIELD(resolutionMultiplier);
    SAVED_FIELD(raceResolutionMultiplier);
    SAVED_FIELD(masterVolume);
    SAVED_FIELD(musicVolume);
}

void SettingData::UpdateSettings(int q, int fps, float resMult, float raceMult, float volMas, float volMus) {
    // The first hook still sees the old values, the second the new ones.
    Update([&] {
        quality = q;
        maxFPS = fps;
        resolutionMultiplier = resMult;
        raceResolutionMultiplier = raceMult;
        masterVolume = volMas;
        musicVolume = volMus;
    });
}

}  // namespace holeshot
