#pragma once

#include "core/persistent_player.h"
#include "engine/scene/event.h"
#include "vehicle/car_performance.h"

namespace holeshot {

/// A copy of the current car without a body, on a fixed tune, for timing its acceleration.
class VehicleDataSimulated : public Component, public CarPerformance {
public:
    /// In seconds; each is the time of the last frame before its mark.
    struct Times {
        float quarterMile = 0, halfMile = 0, to60 = 0, to100 = 0;
    };

    VehicleDataSimulated(PersistentPlayer& persistent, EnginePhys_Main& enginePhys)
        : persistent(persistent), enginePhys(enginePhys) {}

    void Init();
    /// One run to the half mile, with time going this many times as fast.
    Task<> TriggerSimulations(int TIME_MULT);
    /// The physics step grows with it.
    void SetTimeScale(int multiplier);

    void GetDependencies();
    void LoadTireObjects();
    void InitPerformance();
    void LoadPerformanceObjects() { FitParts(vehicle, persistent.catalogues); }
    Task<> LoadInitTune();
    void LoadTuneData();
    void SetTuneData() { FeedTune(*enginePhys, vehicle.GearRatios); }
    void CalculatePerformance();
    void SendDataToEnginePhys();
    void UpdateWheelColliders();

    Event<const Times&> onRunFinished;

protected:
    void OnStart() override { Init(); }
    /// Leaving in the middle of a run must not leave the game running fast.
    void OnDestroy() override { SetTimeScale(1); }

private:
    PersistentPlayer& persistent;
    Ref<EnginePhys_Main> enginePhys;
    Vehicle vehicle;
    const VehicleObject* vehicleObject = nullptr;
    const TireDesignObject* frontTireDesignObject = nullptr;
    const TireDesignObject* rearTireDesignObject = nullptr;
};

}  // namespace holeshot
