/*
 * Turns a model's stock figures and its fitted parts into power, grip, weight, a rating and a
 * tier. A missing engine, clutch or induction curve falls back to the model's own, while other
 * missing parts count as zero. Nothing here keeps state, so the results depend on the arguments
 * alone. Boosted is the shared step for percentages, and its callers cut the result to a whole
 * number themselves.
 */
#include "vehicle/vehicle_stat_math.h"

#include "engine/base/log.h"

namespace holeshot {
namespace {

// Weight and shift are subtracted in the rating. One more unit of boosted power makes up for 11
// units of weight, as 0.55 / 0.05 = 11.
constexpr float powerWeight = 0.55f, gripWeight = 0.35f, weightWeight = 0.05f, shiftWeight = 0.1f;
constexpr int kRatingBase = 150;

int PowerOf(const BoltOnObject* part) { return part ? part->power : 0; }
int AltStatOf(const BoltOnObject* part) { return part ? part->altStat : 0; }
int BoostOf(const InductionObject* part) { return part ? part->inductionBoost : 0; }

int EnginePower(const VehicleObject& model, const EngineObject* engine) {
    return engine ? engine->enginePower : model.stockEnginePower;
}

// Leaves out the drivetrain, since GetPower does not count it; the two sums that do add it
// themselves.
int BoltOnPower(const PerformanceParts& p) {
    return PowerOf(p.intakeObject) + PowerOf(p.pistonObject) + PowerOf(p.headersObject) + PowerOf(p.clutchObject) +
           PowerOf(p.intercoolerObject) + PowerOf(p.ecuObject) + PowerOf(p.exhaustObject);
}

}  // namespace

int VehicleStatMath::GetPower(const VehicleObject& model, const PerformanceParts& parts) {
    return EnginePower(model, parts.engineObject) + BoltOnPower(parts);
}

int VehicleStatMath::GetRPM(const VehicleObject& model, const EngineObject* engine, const BoltOnObject* ecu) {
    return (engine ? engine->maxRPM : model.stockMaxRPM) + AltStatOf(ecu);
}

int VehicleStatMath::GetGrip(int baseGrip, const BoltOnObject* compound, const BoltOnObject* caliper,
                             const BoltOnObject* disk, const BoltOnObject* springs) {
    // The compound gives grip through its main stat, the other three through their second one.
    return baseGrip + PowerOf(compound) + AltStatOf(caliper) + AltStatOf(disk) + AltStatOf(springs);
}

int VehicleStatMath::GetShiftSpeed(int baseShiftSpeed, const BoltOnObject* clutch) {
    // The clutch's figure replaces the base instead of adding to it. Its power is counted
    // separately, in BoltOnPower.
    return clutch ? clutch->altStat : baseShiftSpeed;
}

int VehicleStatMath::GetWeight(float baseWeight, const BoltOnObject* weightKit) {
    if (!weightKit) return Truncate(baseWeight);
    // altStat is the percentage taken off: 25 on a base of 3200 leaves 0.75 * 3200 = 2400.
    const int weight = Truncate((static_cast<float>(weightKit->altStat) * -0.01f + 1) * baseWeight);
    Log("Car weight is {}", weight);
    return weight;
}

void VehicleStatMath::GetNosValues(float nosTune, float& powerMod, float& durationMod) {
    powerMod = nosTune;
    // The two always share 1: a tune of 0.75 leaves 0.25 for the duration.
    durationMod = 1 - nosTune;
}

// A power of 400 with a boost of 25 gives 1.25 * 400 = 500; a boost of 0 leaves the power as it
// is.
float Boosted(int power, int boostPercent) {
    return (static_cast<float>(boostPercent) * 0.01f + 1) * static_cast<float>(power);
}

// Power 400, boost 25, grip 200, weight 3000 and shift 95 give 275 + 70 - 150 - 9.5 = 185.5, which
// is cut to 185 and becomes 335 with the base. The boosted power is cut to a whole number before
// it is weighted, and the base is added after the second cut.
int EnginePhys_StatCalc::CalculateCarRating(int power, int boostPower, int grip, int weight, int shift) {
    const float boosted = std::trunc(Boosted(power, boostPower));
    return Truncate(boosted * powerWeight + gripWeight * static_cast<float>(grip) -
                    weightWeight * static_cast<float>(weight) - shiftWeight * static_cast<float>(shift)) +
           kRatingBase;
}

int StockRating(const VehicleObject& model) {
    return EnginePhys_StatCalc::CalculateCarRating(model.stockEnginePower, model.stockBoostMultiplier,
                                                   model.stockVehicleGrip, model.stockVehicleWeight,
                                                   model.stockShiftSpeed);
}

const char* TierLetter(int rating) {
    constexpr std::pair<int, const char*> kTiers[] = {{900, "X"}, {750, "R"}, {600, "S"},
                                                      {500, "A"}, {400, "B"}, {300, "C"}};
    // The first floor reached wins, so the tiers must stay in falling order: 600 is an "S", 599 an
    // "A". Whatever is below 300, negative ratings too, drops through to "D".
    for (const auto& [lowest, letter] : kTiers) {
        if (rating >= lowest) return letter;
    }
    return "D";
}

bool PerformanceMathHandler::CalculateVehicleCurves(const VehicleObject& model, const PerformanceParts& parts,
                                                    int engineID, AnimationCurve& hpCurve, AnimationCurve& boostCurveA,
                                                    AnimationCurve& boostCurveB) {
    // Both curves use the same fallback, so without a second induction part boostCurveB is the
    // model's stock curve, not an empty one.
    const auto curveOf = [&](const InductionObject* part) { return part ? part->boostCurve : model.stockBoostCurve; };
    hpCurve = engineID != 0 && parts.engineObject ? parts.engineObject->hpCurve : model.stockHpCurve;
    boostCurveA = curveOf(parts.inductionObject);
    boostCurveB = curveOf(parts.inductionObjectSecondary);
    return true;
}

int PerformanceMathHandler::CalculateVehiclePower(const VehicleObject& model, const PerformanceParts& parts,
                                                  int engineID) {
    // An ID below 1 means the stock engine, even if `parts` holds another one. The bolt-ons count
    // either way.
    return EnginePower(model, engineID >= 1 ? parts.engineObject : nullptr) + BoltOnPower(parts) +
           PowerOf(parts.drivetrainObject);
}

int PerformanceMathHandler::CalculateVehicleStatPower(const VehicleObject& model, const PerformanceParts& parts) {
    // The second part's boost enters the sum and is then applied once more. An engine of 400 with
    // boosts of 25 and 25 goes to 600 at 50 percent, then to 750. Bolt-ons and drivetrain are
    // added afterwards, unboosted.
    const int second = BoostOf(parts.inductionObjectSecondary);
    const int once = Truncate(Boosted(EnginePower(model, parts.engineObject), BoostOf(parts.inductionObject) + second));
    return Truncate(Boosted(once, second)) + BoltOnPower(parts) + PowerOf(parts.drivetrainObject);
}

}  // namespace holeshot
