#pragma once

#include <cstdint>
#include <vector>

namespace holeshot {

/// The experience that each level takes.
struct LevelAlgoData {
    /// Rebuilds both tables from the parameters.
    void GenerateXpArray();
    void GenerateTotalXpArray();

    int levelOneXP = 10000;
    /// The last step that grows by the early formula.
    int earlyCap = 15;
    /// The first step that is simply `lateXpStep`.
    int midCap = 100;
    float earlyMultiplier = 1.01f;
    float midMultiplier = 1.03f;
    int earlyXpStep = 500;
    int lateXpStep = 250000;
    int levelCap = 100;
    std::vector<int64_t> xpArray;
    std::vector<int64_t> totalXpArray;
};

std::vector<int64_t> LevelSteps(const LevelAlgoData& curve);

/// For trying a curve's parameters without changing its tables.
struct LvlDataGenerator {
    void GenerateArray() { xpArray = LevelSteps(*levelAlgoData); }

    const LevelAlgoData* levelAlgoData = nullptr;
    std::vector<int64_t> xpArray;
};

}  // namespace holeshot
