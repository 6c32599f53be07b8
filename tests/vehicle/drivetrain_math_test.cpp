/*
 * Pins the gearing, traction and flame formulas to worked values, without an engine or a scene.
 */
#include "vehicle/physics/drivetrain_math.h"

#include <gtest/gtest.h>

namespace holeshot {
namespace {

TEST(DrivetrainMath, ConvertsBetweenRevsAndRoadSpeed) {
    // The speeds fit revs * third argument / (ratio * 1056): 6000 * 60 / 3168 is 113.64, and with
    // 66 it is 125, which RevsAtSpeed turns back into 6000. A ratio of 0 gives 0.
    EXPECT_NEAR(EnginePhys_Gearing::CurrentGearTopSpeed(6000, 3, 60), 113.64f, 0.01f);
    EXPECT_NEAR(EnginePhys_Gearing::GetTargetSpeed(6000, 3, 66), 125, 0.01f);
    EXPECT_NEAR(EnginePhys_Gearing::RevsAtSpeed(125, 3, 66), 6000, 0.1f);
    EXPECT_EQ(EnginePhys_Gearing::CurrentGearTopSpeed(6000, 0, 60), 0);
}

TEST(DrivetrainMath, TractionIsLostOnlyWhileTheEngineLags) {
    // The loss is the shortfall as a share of the second value, (4000 - 3000) / 4000 = 0.25, and
    // these cases keep it between 0 and 1.
    EXPECT_EQ(TractionLoss(3000, 4000), 0.25f);
    EXPECT_EQ(TractionLoss(5000, 4000), 0);
    EXPECT_EQ(TractionLoss(500, -100), 1);
    EXPECT_EQ(TractionLoss(0, 0), 0);
}

TEST(DrivetrainMath, FlameFollowsRevsThrottleAndShifts) {
    const struct {
        const char* when;
        float heat, throttle;
        bool shifting;
        FlameLook expected;
    } cases[] = {
        {"lifted", 0.8f, 0, false, {0.1f, 0.3f, 0.6f, 0.3f}},
        {"lifted at high revs", 0.9f, 0, false, {0.9f, 0.4f, 0.13f, 0.3f}},
        {"pulling", 0.6f, 1, false, {0, 0, 7, 8}},
        {"on the limiter", 1, 1, false, {1, 5.0f / 6, 0.13f, 0.1f}},
        {"shifting", 0.6f, 1, true, {0.6f, 0, 0.2f, 0.1f}},
    };
    for (const auto& [when, heat, throttle, shifting, expected] : cases) {
        SCOPED_TRACE(when);
        // The 7 and 8 mark the lives of the look before; of these cases only "pulling" hands them
        // on unchanged.
        const FlameLook look = NextFlameLook({1, 1, 7, 8}, heat, throttle, shifting);
        EXPECT_NEAR(look.coreAlpha, expected.coreAlpha, 1e-5);
        EXPECT_NEAR(look.bodyAlpha, expected.bodyAlpha, 1e-5);
        EXPECT_EQ(look.coreLife, expected.coreLife);
        EXPECT_EQ(look.bodyLife, expected.bodyLife);
    }
}

}  // namespace
}  // namespace holeshot
