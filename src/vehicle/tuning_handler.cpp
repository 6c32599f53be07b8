/*
 * Carries the tune between the sliders, the stored record and the car. Undo methods copy the
 * record into the sliders; in tuning mode each frame copies the sliders into the car's tuned
 * values, and saving writes them to the record through the ledger. Gear ratios and final drive
 * skip the frame step and reach the car by way of the record.
 */
#include "vehicle/tuning_handler.h"

#include "engine/base/log.h"

namespace holeshot {

void Tuning_Handler::EnterExitMode() {
    LoadTuneSettings();
    // Set after loading, so that no frame applies sliders that do not yet show this car's record.
    isTuningMode = true;
}

void Tuning_Handler::ExitTuningMode() {
    SaveTuneSettings();
    isTuningMode = false;
}

void Tuning_Handler::LoadTuneSettings() {
    TirePressureUndo();
    SuspensionUndo();
    RideHeightUndo();
    NitrousUndo();
    GearingUndo();
    BalanceUndo();
    // The Undo calls move only the sliders; this brings the car's own tuned values back to the
    // record.
    vehicleData->LoadTuneData();
    Log("Tuning_Handler: Tune settings loaded.");
}

void Tuning_Handler::SaveTuneSettings() {
    // In turn behind the deals before it, so that an older save of the warehouse never lands after this one.
    Deal deal("Tuned a car");
    // Sliders and record are read when the action runs, not when the deal is put together.
    deal.Touches(persistent.warehouse).Does([this] {
        Vehicle& car = Record();
        car.TirePressure = sliderTirePressure->Value();
        car.SuspensionStiffness = sliderSuspension->Value();
        car.FrontSuspensionHeight = sliderHeightFront->Value();
        car.RearSuspensionHeight = sliderHeightRear->Value();
        car.NosPressure = sliderNitrous->Value();
        SaveGears();
        car.Balance = sliderBalance->Value();
    });
    persistent.ledger.Run(std::move(deal));
    LoadTuneSettings();
    Log("Tuning_Handler: Tune settings saved.");
}

void Tuning_Handler::ResetTuneSettings() {
    TirePressureLoadStock();
    SuspensionLoadStock();
    RideHeightLoadStock();
    NitrousLoadStock();
    GearingLoadStock();
    BalanceLoadStock();
    Log("Tuning_Handler: Tune settings reset to stock.");
}

void Tuning_Handler::SetTuningValues() {
    VehicleData& car = *vehicleData;
    car.tunedTirePressure = sliderTirePressure->Value();
    car.tunedHeightFront = sliderHeightFront->Value();
    car.tunedHeightRear = sliderHeightRear->Value();
    car.tunedSuspension = sliderSuspension->Value();
    car.tunedNitrous = sliderNitrous->Value();
    car.tunedBalance = sliderBalance->Value();

    float power = 0, milliseconds = 0;
    // Has to follow the new `tunedNitrous`, from which it works out both figures. The duration
    // comes in milliseconds, so 3000 shows as 3.0 Sec.
    car.GetNitrousValues(power, milliseconds);
    nosBHP->SetText(fmt::format("{:.1f} HP", power));
    nosDuration->SetText(fmt::format("{:.1f} Sec", milliseconds * 0.001f));
    BalanceDisplays();
    GearingDisplays();
    car.SetTuneData();
}

void Tuning_Handler::GearingUndo() {
    for (size_t gear = 0; gear < gearSlider.size(); ++gear) {
        // With six sliders and a car of five gears, the sixth slider and its text are hidden.
        // `gearText` needs an entry for every slider, as one index serves both.
        gearSlider[gear]->GetObject().SetActive(gear < GearCount());
        gearText[gear]->GetObject().SetActive(gear < GearCount());
    }
    SetGearing(Record().GearRatios, Record().FinalDrive);
}

void Tuning_Handler::SaveGears() {
    for (size_t gear = 0; gear < GearCount(); ++gear) Record().GearRatios[gear] = gearSlider[gear]->Value();
    Record().FinalDrive = sliderFinalDrive->Value();
}

void Tuning_Handler::GearingDisplays() {
    const auto show = [](Label& label, const Slider& slider) { label.SetText(fmt::format("{:.2f}", slider.Value())); };
    for (size_t gear = 0; gear < GearCount(); ++gear) show(*gearText[gear], *gearSlider[gear]);
    show(*txt_FinalDriveValue, *sliderFinalDrive);
}

void Tuning_Handler::BalanceDisplays() {
    // The two figures add up to 100: a balance of 0.3 shows 70 for wheelie and 30 for downforce.
    balanceWheelie->SetText(fmt::format("{:.0f}", (1 - sliderBalance->Value()) * 100));
    balanceDownforce->SetText(fmt::format("{:.0f}", sliderBalance->Value() * 100));
}

// Feeds the car its tuned values as they stand; the slider's new value gets there through
// SetTuningValues.
void Tuning_Handler::Set(Slider& slider, float value) {
    slider.SetValue(value);
    vehicleData->SetTuneData();
}

void Tuning_Handler::SetHeights(float front, float rear) {
    sliderHeightFront->SetValue(front);
    Set(*sliderHeightRear, rear);
}

void Tuning_Handler::SetGearing(const std::vector<float>& ratios, float finalDrive) {
    // Gears beyond the shorter list keep their slider values: four ratios on a car of six gears
    // set the first four.
    for (size_t gear = 0; gear < std::min(GearCount(), ratios.size()); ++gear) gearSlider[gear]->SetValue(ratios[gear]);
    Set(*sliderFinalDrive, finalDrive);
}

void Tuning_Handler::SetBalance(float balance) {
    Set(*sliderBalance, balance);
    BalanceDisplays();
}

}  // namespace holeshot
