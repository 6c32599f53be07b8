#pragma once

#include "engine/audio/sound_emitter.h"
#include "vehicle/physics/engine_companions.h"
#include "vehicle/preset_cars.h"

namespace holeshot {

enum class SirenPhase { Off, Wail, Yelp, Phase, Crazy };

/// For a draw from 0 to 1.
SirenPhase SirenPhaseFor(float draw);
SirenPhase WarningPhaseFor(float draw);

/// A cruiser's driver: works the pedals, surveys the road and sounds the siren.
class Police_Brain : public Component {
public:
    static constexpr float SIREN_OFF_VALUE = 0, SIREN_WAIL_VALUE = 0.1f, SIREN_YELP_VALUE = 0.3f,
                           SIREN_PHASE_VALUE = 0.5f;
    static constexpr float CAST_RADIUS = 100;
    static constexpr float RACER_SPEED_LIMIT = 90;

    void WakeUp();
    void ManageDriving();
    /// Leaves the pedals as they are when there is no car ahead.
    void ScanAheadBoxCast();
    void FindClearLane();
    Task<> LaneChangeCooldown();
    void CastScanSphere();
    void SetCruisePerformance();
    void SetPursuitPerformance();

    void ToggleSiren();
    void ToggleWarning();
    /// The horn counts as playing from the start, so the first call is silent.
    void ToggleHorn();
    void PlayRandomSiren() { SetPhase(SirenPhaseFor(GetRandom().Value())); }
    void PlayRandomWarn() { SetPhase(WarningPhaseFor(GetRandom().Value())); }
    void SirenPhaseSwitch();

    Ref<Police_Data> policeData;
    Ref<EnginePhys_HighwayNPC> enginePhys;
    Ref<RigidBody> rb;
    Ref<SoundEmitter> sirenEmitter;
    std::vector<float> laneArray;
    int currentLaneIndex = 0;
    int laneChangeCooldownLength = 5;
    bool isLaneChangeOnCooldown = false;
    bool findingLane = false;
    int targetSpeed = 0;
    std::vector<Ref<Police_Brain>> nearbyPolice;
    std::vector<Ref<EnginePhys_Main>> nearbyRacers, targetRacers;
    Ref<EnginePhys_Main> currentTarget;
    SirenPhase sirenPhase = SirenPhase::Off;
    float delayBetweenSounds = 5;
    float throttleInput = 0;
    float brakeInput = 0;

protected:
    void OnStart() override { WakeUp(); }
    void OnFrame() override;

private:
    std::optional<Hit> LookAhead() const;
    void SetPhase(SirenPhase phase);
    void Toggle(bool& isPlaying, Task<>& routine, Task<> (Police_Brain::*play)());
    Task<> Survey();
    Task<> Siren();
    Task<> Warning();
    Task<> Horn();

    bool isHornPlaying = true;
    bool isSirenPlaying = false;
    bool isWarnPlaying = false;
    Task<> survey, siren, warning, horn;
};

}  // namespace holeshot
