/*
 * Turns two JSON descriptions into WAV files: engine loops for each mix of engine, load and rev
 * count, and single effects. A sample's key both seeds its random numbers and names its file below
 * sounds/, so renaming a sample also changes how it sounds. The checks for unread fields come
 * last, once the loops have read what they use.
 */
#include "assets/sounds/sounds.h"

#include <fmt/core.h>

#include "assets/sounds/effect.h"
#include "assets/sounds/engine_loop.h"

namespace holeshot::assets {
namespace {

/// Chance of its own for each sample, so that changing one leaves the others as they were.
Random ChanceFor(std::string_view key) {
    uint64_t seed = 0;
    // Feeds each letter through the generator in turn, so that the seed depends on the letters'
    // order and not just on their sum.
    for (char letter : key) seed = Random(seed + letter).Next();
    return Random(seed);
}

void Save(const Studio& studio, const std::string& key, const Waveform& wave) {
    studio.SaveFile("sounds/" + key + ".wav", ToWav(wave));
}

void MakeEngines(const Studio& studio) {
    const DataNode file = studio.Describe("sounds/samples/engines.json");
    for (const auto& [name, node] : file["engines"].Fields()) {
        const EngineDesign design(node);
        for (const auto& [loadName, load] : file["loads"].Fields()) {
            for (int rpm : file["revs"].As<std::vector<int>>()) {
                if (rpm <= 0) file["revs"].Fail("must be above 0");
                // Engine "twin" with load "on" at 3000 revs gives "twin/on_3000", saved as
                // sounds/twin/on_3000.wav.
                const std::string key = fmt::format("{}/{}_{}", name, loadName, rpm);
                Random random = ChanceFor(key);
                Save(studio, key, EngineLoop(design, EngineLoad(load), static_cast<float>(rpm), random));
            }
        }
    }
    file.RejectUnreadFields();
}

void MakeEffects(const Studio& studio) {
    const DataNode file = studio.Describe("sounds/samples/effects.json");
    for (const auto& [key, description] : file.Fields()) {
        Random random = ChanceFor(key);
        Save(studio, key, Effect(description, random));
    }
    file.RejectUnreadFields();
}

}  // namespace

void MakeSounds(const Studio& studio) {
    MakeEngines(studio);
    MakeEffects(studio);
}

}  // namespace holeshot::assets
