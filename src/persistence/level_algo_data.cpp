/*
 * Builds the experience steps, each from the one before, and then sums them into running totals.
 */
#include "persistence/level_algo_data.h"

#include <cmath>
#include <numeric>

namespace holeshot {

std::vector<int64_t> LevelSteps(const LevelAlgoData& curve) {
    std::vector<int64_t> steps{curve.levelOneXP};
    for (int i = 1; i < curve.levelCap; ++i) {
        // Single precision throughout: players' levels depend on how these round.
        const auto previous = static_cast<float>(steps.back());
        // With the defaults the steps start at 10000, then 1.01 * 10000 + 500 = 10600, then 11206.
        if (i <= curve.earlyCap) {
            steps.push_back(std::llrint(curve.earlyMultiplier * previous + static_cast<float>(curve.earlyXpStep)));
        } else {
            // By default i ends at 99, below midCap, so the flat step only appears once levelCap
            // exceeds midCap.
            steps.push_back(i < curve.midCap ? std::llrint(curve.midMultiplier * previous) : curve.lateXpStep);
        }
    }
    return steps;
}

void LevelAlgoData::GenerateXpArray() {
    xpArray = LevelSteps(*this);
    GenerateTotalXpArray();
}

void LevelAlgoData::GenerateTotalXpArray() {
    totalXpArray.resize(xpArray.size());
    std::partial_sum(xpArray.begin(), xpArray.end(), totalXpArray.begin());
}

}  // namespace holeshot
