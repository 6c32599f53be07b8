#pragma once

#include "core/persistent_player.h"
#include "vehicle/car_dresser.h"
#include "vehicle/car_performance.h"

namespace holeshot {

/// A neon's object, and the two projectors on it.
struct NeonLight {
    Ref<Object> object;
    Ref<DecalProjector> main, reflect;
};

/// A car from the player's warehouse: dressed from its record, with its stats fed to its engine.
class VehicleData : public CarDresser, public CarPerformance {
public:
    explicit VehicleData(PersistentPlayer& persistentPlayer)
        : CarDresser(kPlayerRules, persistentPlayer.catalogues), persistentPlayer(persistentPlayer) {}

    /// Rebuilds everything from the record, which ends any preview.
    void Init();
    /// Puts the parts, the stats and the dressing back as the record has them, for the next preview to change one.
    /// The body is baked again only by the preview's refresh, and then only if its layers changed.
    void EndPreview();
    void GetDependencies();
    /// The record in the warehouse. Its address changes when the warehouse grows or loads, so do not keep it.
    Vehicle& GetVehicle();
    int SlotID() const { return slotID; }

    void InitPerformance();
    void LoadPerformanceObjects();
    void UpdateVisualPerformance();
    void SetIntercoolerTextures();
    void SetBrakeTextures();
    void LoadTuneData();
    void LoadInitTune() { LoadTuneData(); }
    /// Applies the tuned values, and the record's gears.
    void SetTuneData();
    void CalculatePerformance();
    void SetNitrousValues();
    void GetNitrousValues(float& POWER, float& DURATION);
    void SendDataToEnginePhys();

    void InitBody();
    void LoadBody();
    const KitObject* LoadKitObject(int id, int stockID, const KitObject*& outKit) const;
    void LoadAccessoryObjects();
    /// Shows the body parts and the colours as they stand.
    void UpdateRenderTextures();
    void LoadColors();

    void InitWheels();
    void LoadWheels();
    void LoadTireObjects();
    void LoadRimObjects();
    void LoadStoredWheelColor();
    void LoadStockWheelColor();
    void SaveWheelColors();

    void LoadNeonsData();

    PersistentPlayer& persistentPlayer;
    Ref<EnginePhys_Main> enginePhys;
    NeonLight NeonFront, NeonRear, NeonMid;
    /// Builds the body only.
    bool editorMode = false;
    bool inMenus = false;
    bool isDisplayCar = false;
    /// The warehouse slot that a display car shows; -1 for the current car.
    int displayIndex = -1;

    KitInventory* kitInventory = nullptr;
    const KitDatabase* kitDatabase = nullptr;
    const NeonObject* frontNeon = nullptr;
    const NeonObject* rearNeon = nullptr;
    const NeonObject* midNeon = nullptr;
    /// The weight that the physics uses.
    int nerfedWeight = 0;
    float nitrousPowerMod = 1;
    float nitrousDurationMod = 1;
    bool initFinished = false;

protected:
    /// A car on show dresses itself; one that is driven waits for its scene's handler.
    void OnStart() override;

private:
    TexturePtr LoadCustomLivery();

    int slotID = 0;
    /// Stands in for a slot that is gone.
    Vehicle noVehicle;
};

}  // namespace holeshot
