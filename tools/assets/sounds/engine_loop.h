#pragma once

#include "assets/sounds/waveform.h"
#include "engine/base/data_node.h"

namespace holeshot::assets {

/// What gives an engine its voice.
struct EngineDesign {
    struct Firing {
        /// Of the crank, in degrees of the 720 that a cycle has.
        float angle;
        float strength;
    };
    struct Resonance {
        float frequency;
        float q;
        float level;
    };

    explicit EngineDesign(const DataNode& node);

    std::vector<Firing> firings;
    /// The crank degrees to a pulse's peak. Short pulses are bright and hard.
    float pulseDegrees;
    /// The rush of gas in each pulse.
    float rasp;
    /// How much one firing differs from the next.
    float roughness;
    /// Of the exhaust, in metres.
    float pipeLength;
    std::vector<Resonance> resonances;
    /// Where the silencer begins to cut, in hertz.
    float muffler;
};

/// How hard it is working.
struct EngineLoad {
    explicit EngineLoad(const DataNode& node);

    /// Factors on the design's muffler and roughness.
    float brightness;
    float roughness;
    /// How far the exhaust is driven into distortion.
    float drive;
    /// The share of firings that go off in the pipe.
    float pops;
};

/// A seamless loop of whole cycles at steady revs. All have the same loudness; the event sets their levels.
Waveform EngineLoop(const EngineDesign& design, const EngineLoad& load, float rpm, Random& random);

}  // namespace holeshot::assets
