#pragma once

#include "vehicle/car_dresser.h"
#include "vehicle/physics/engine_phys_main.h"

// Cars that are dressed from a model or a preset instead of a saved record.

namespace holeshot {

/// The steps that the showroom car and the computer's racers go through.
class PresetCar : public CarDresser {
public:
    using CarDresser::CarDresser;

    void LoadVehicle();
    void LoadVehicleBody();
    void UpdateRenderTextures() { DressPanels(); }
    void LoadVehicleWheelData();
    void LoadVehicleSchemeData() { DressColors(); }
    void UpdateRendererCaliperTextures() { DressBrakes(brakeCaliperObject, brakeDiskObject); }
    void UpdateRenderers() { vehicleRenderer->Refresh(); }

protected:
    /// Dresses it with its lights out.
    void Dress();

    const BoltOnObject* intercoolerObject = nullptr;
    const BoltOnObject* brakeCaliperObject = nullptr;
    const BoltOnObject* brakeDiskObject = nullptr;
};

/// The dealership's car: a model as it leaves the factory.
class VehicleDataDealer : public PresetCar {
public:
    explicit VehicleDataDealer(const Catalogues& catalogues) : PresetCar(kShowroomRules, catalogues) {}

    /// Draws a new stock livery each time.
    void Init(const VehicleObject& model);
    /// Chooses the parts that Init dresses the car in, and dresses nothing.
    void ChooseStockParts(const VehicleObject& model);
    void SetTuneData();
    static void UpdateWheelPoses(const WheelCollider& collider, WheelRenderer& wheel);

protected:
    void OnPhysicsStep() override;
};

class RacerCar : public PresetCar {
public:
    using PresetCar::PresetCar;

    void GetDependencies();

    const RacerPresetDatabase& racerPresetDatabase = catalogues.racers;
    const RacerPresetObject* racerPresetObject = nullptr;
    Ref<EnginePhys_Main> enginePhys;

protected:
    void DrawPreset() { racerPresetObject = &GetRandom().Pick(racerPresetDatabase.racerObjects); }
};

/// The drag race's opponent.
class VehicleDataDragRacer : public RacerCar {
public:
    explicit VehicleDataDragRacer(const Catalogues& catalogues) : RacerCar(kOpponentRules, catalogues) {}

    void Init();

    /// The race has chosen the preset; otherwise each Init draws one.
    bool raceMode = false;
};

/// A racer out on the street.
class VehicleDataRacer : public RacerCar {
public:
    explicit VehicleDataRacer(const Catalogues& catalogues) : RacerCar(kRacerRules, catalogues) {}

    /// Draws a preset, whichever it is given.
    void Init(const RacerPresetObject* = nullptr);
    void SetPerformanceData(int horsepower, int boostMultiplier, const AnimationCurve& boostCurve);
};

/// A police car, dressed once, at its first frame.
class Police_Data : public CarDresser {
public:
    Police_Data(const Catalogues& catalogues, const PolicePresetObject& policePresetObject)
        : CarDresser(kPoliceRules, catalogues), policePresetObject(policePresetObject) {}

    void Init();
    void GetDependencies();
    void InitBody();
    void LoadBody() { DressShell(); }
    void UpdateRenderTextures();
    void LoadColors() { DressColors(); }
    void InitWheels();
    void LoadWheels() { UpdateWheelRendererData(); }

    const PolicePresetObject& policePresetObject;
    Ref<EnginePhys_Main> enginePhysMain;

protected:
    void OnStart() override { Init(); }
};

}  // namespace holeshot
