/*
 * Presets for computer drivers and for police cars: a model with the parts, colors and suspension
 * values that go on it, on top of the fields of BodyParts. The databases hold their presets by
 * value, while a preset merely points at its parts, null by default. Adding to such a vector can
 * move the presets and break pointers kept to them.
 */
#pragma once

#include "stores/cars/car_parts.h"

namespace holeshot {

/// A computer driver and the car that they bring.
struct RacerPresetObject : BodyParts {
    const VehicleObject* vehicleObject = nullptr;
    std::string racerName;
    int spawnCategory = 1;
    int horsepower = 0;
    int boostMultiplier = 0;
    AnimationCurve boostCurve;
    Color rimFrontColorA, rimFrontColorB, rimRearColorA, rimRearColorB;
    float RakeAngle = 0, FrontSuspHeight = 0, RearSuspHeight = 0, FrontSuspStiff = 0, RearSuspStiff = 0;
    float TirePressure = 0, NosPressure = 0, Afterburn = 0;
    const RimObject* frontRimObj = nullptr;
    const RimObject* rearRimObj = nullptr;
    const TireDesignObject* frontDesignTireObject = nullptr;
    const TireDesignObject* rearDesignTireObject = nullptr;
    const BoltOnObject* brakeCaliperObject = nullptr;
    const BoltOnObject* brakeDiskObject = nullptr;
    const BoltOnObject* intercoolerObject = nullptr;
    int TireFrontDesignID = 0;
    int TireRearDesignID = 0;
};

struct RacerPresetDatabase {
    std::vector<RacerPresetObject> racerObjects;
};

// Holds one rim, one tire design and one pair of rim colors, where a racer has a front and a rear
// set.
struct PolicePresetObject : BodyParts {
    const VehicleObject* vehicleObject = nullptr;
    int wantedLevel = 1;
    Color rimColorA, rimColorB;
    float FrontSuspHeight = 0, RearSuspHeight = 0;
    const RimObject* rimObject = nullptr;
    const TireDesignObject* tireDesignObject = nullptr;
};

struct PolicePresetDatabase {
    std::vector<PolicePresetObject> policeObjects;
};

}  // namespace holeshot
