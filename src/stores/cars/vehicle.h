#pragma once

#include "persistence/archive.h"

namespace holeshot {

/// An owned car. The order of the fields is the order in the file.
struct Vehicle {
    void Serialise(Archive& archive);
    bool operator==(const Vehicle&) const = default;

    std::string Name = "New Car";
    /// The model; below 1 marks an empty warehouse slot.
    int Id = 0;
    int Mileage = 0;
    float NewTestParam = 0;
    int FlameKitID = 0;

    float TirePressure = 0;
    float FrontSuspensionHeight = 0;
    float RearSuspensionHeight = 0;
    float SuspensionStiffness = 0;
    float NosPressure = 0;
    float Afterburn = 0;
    float Balance = 0;
    float Distribution = 0;
    float FrontRimSize = 0;
    float RearRimSize = 0;
    float FrontWheelSize = 0;
    float RearWheelSize = 0;
    std::vector<float> GearRatios;
    float FinalDrive = 0;

    // Performance parts: below 1 is none.
    int EngineID = 0;
    int InductionID = 0;
    int InductionIDSecondary = 0;
    int TransmissionID = 0;
    int IntakeID = 0;
    int PistonID = 0;
    int NitrousID = 0;
    int HeadersID = 0;
    int ClutchID = 0;
    int IntercoolerID = 0;
    int EcuID = 0;
    int ExhaustID = 0;
    int BrakeDiskID = 0;
    int BrakeCaliperID = 0;
    int SpringID = 0;
    int DrivetrainID = 0;
    int WeightKitID = 0;
    int TiresID = 0;
    int ConversionID = 0;

    // Kits and the spoiler: 0 is the model's own, and below 0 none.
    int FrontBumperID = 0;
    int RearBumperID = 0;
    int SideSkirtID = 0;
    int FrontFenderID = 0;
    int RearFenderID = 0;
    int HoodID = 0;
    int RoofID = 0;
    int MirrorID = 0;
    int TrunkID = 0;
    int FrontLightID = 0;
    int RearLightID = 0;
    int ExhaustTipID = 0;
    int TrunkSpoilerID = 0;

    // Below 1 is the model's own, or none where it has none.
    int SeatID = 0;
    int SteeringWheelID = 0;
    int RollcageID = 0;
    int FrontNeonID = 0;
    int RearNeonID = 0;
    int MidNeonID = 0;
    int WindowTintID = 0;
    int LightFrontTintID = 0;
    int LightRearTintID = 0;
    int LightFrontBulbID = 0;
    int LightRearBulbID = 0;
    int PaintID = 0;
    int LiveryID = 0;
    int CustomLiveryID = 0;
    int RimFrontID = 0;
    int RimRearID = 0;
    std::vector<float> RimFrontColorA{0, 0, 0};
    std::vector<float> RimFrontColorB{0, 0, 0};
    std::vector<float> RimRearColorA{0, 0, 0};
    std::vector<float> RimRearColorB{0, 0, 0};
    int TireFrontDesignID = 0;
    int TireRearDesignID = 0;

    // Positions in the model's lists of stock choices.
    int ConfiguredPaintID = 0;
    int ConfiguredLiveryID = 0;
    int ConfiguredWheelID = 0;
};

}  // namespace holeshot
