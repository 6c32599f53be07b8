#pragma once

#include "core/persistent_player.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "vehicle/vehicle_data.h"

namespace holeshot {

/// The tuning screen. Undo takes a group of sliders back to the saved tune, and LoadStock to the model's.
class Tuning_Handler : public Component {
public:
    explicit Tuning_Handler(PersistentPlayer& persistent) : persistent(persistent) {}

    void EnterExitMode();
    /// Saves first.
    void ExitTuningMode();
    void LoadTuneSettings();
    void SaveTuneSettings();
    /// Every group to stock. Does not save.
    void ResetTuneSettings();
    /// Applies the sliders to the car; gearing acts only once it is saved.
    void SetTuningValues();

    void TirePressureUndo() { Set(*sliderTirePressure, Record().TirePressure); }
    void TirePressureLoadStock() { Set(*sliderTirePressure, Model().stockTirePressure); }
    void SuspensionUndo() { Set(*sliderSuspension, Record().SuspensionStiffness); }
    void SuspensionLoadStock() { Set(*sliderSuspension, Model().stockSuspensionStiffness); }
    void RideHeightUndo() { SetHeights(Record().FrontSuspensionHeight, Record().RearSuspensionHeight); }
    void RideHeightLoadStock() { SetHeights(Model().stockFrontSuspensionHeight, Model().stockRearSuspensionHeight); }
    void NitrousUndo() { Set(*sliderNitrous, Record().NosPressure); }
    void NitrousLoadStock() { Set(*sliderNitrous, kNeutral); }
    void GearingUndo();
    void GearingLoadStock() { SetGearing(Model().stockGearRatios, Model().stockFinalDrive); }
    void BalanceUndo() { SetBalance(Record().Balance); }
    void BalanceLoadStock() { SetBalance(kNeutral); }

    void SaveGears();
    void GearingDisplays();
    void BalanceDisplays();

    Ref<VehicleData> vehicleData;
    Ref<Slider> sliderTirePressure, sliderSuspension, sliderHeightFront, sliderHeightRear;
    Ref<Slider> sliderNitrous, sliderBalance, sliderFinalDrive;
    /// One for each gear that a car may have.
    std::vector<Ref<Slider>> gearSlider;
    std::vector<Ref<Label>> gearText;
    Ref<Label> nosBHP, nosDuration, balanceWheelie, balanceDownforce, txt_FinalDriveValue;
    bool isTuningMode = false;

protected:
    void OnStart() override { LoadTuneSettings(); }
    void OnFrame() override {
        if (isTuningMode) SetTuningValues();
    }

private:
    static constexpr float kNeutral = 0.5f;

    Vehicle& Record() const { return vehicleData->GetVehicle(); }
    const VehicleObject& Model() const { return persistent.catalogues.vehicles[Record().Id]; }
    size_t GearCount() const { return std::min(Record().GearRatios.size(), gearSlider.size()); }
    void Set(Slider& slider, float value);
    void SetHeights(float front, float rear);
    void SetGearing(const std::vector<float>& ratios, float finalDrive);
    void SetBalance(float balance);

    PersistentPlayer& persistent;
};

}  // namespace holeshot
