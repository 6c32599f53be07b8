/*
 * Synthesises an engine's exhaust note as a loop. EngineLoop has Pulses lay down the firings,
 * roughens them with noise, sends them through the pipe and its resonances, then distorts, muffles
 * and levels the result. Pulses wrap round the buffer and the filters run through FilterLoop, so
 * that the end meets the start. One Random feeds every stage, so changing the order of its calls
 * changes the sound for a given seed.
 */
#include "assets/sounds/engine_loop.h"

namespace holeshot::assets {
namespace {

using Pass = Filter::Pass;

constexpr float kCycleDegrees = 720;
/// Long enough that the ear does not catch the repeat.
constexpr float kLoopSeconds = 1.5f;
constexpr float kLoudness = 0.3f;

/// The pressure at the exhaust ports: a quick rise and a slower fall for each firing.
Waveform Pulses(const EngineDesign& design, const EngineLoad& load, float rpm, Random& random) {
    constexpr float kSlowestRise = 0.0007f;
    constexpr float kPulseLengthInRises = 10;
    constexpr float kPopStrength = 2.6f;
    constexpr float kScatterDegrees = 12;

    // A cycle is two turns of the crank. At 1000 rpm it lasts 0.12 s, so 13 of them are needed to
    // fill 1.5 s.
    const float cycleSeconds = 120 / rpm;
    const int cycles = static_cast<int>(std::ceil(kLoopSeconds / cycleSeconds));
    const int count = SampleCount(cycleSeconds * static_cast<float>(cycles));
    // Taken from the rounded sample count, so that the cycles fill the buffer exactly.
    const float samplesPerDegree = static_cast<float>(count) / (static_cast<float>(cycles) * kCycleDegrees);
    // Gas leaves a cylinder quickly however slowly the crank turns, which is why an idle has separate beats.
    const float rise = std::min(design.pulseDegrees * samplesPerDegree, kSlowestRise * kSampleRate);
    const float roughness = design.roughness * load.roughness;

    Waveform pulses(count);
    for (int cycle = 0; cycle < cycles; ++cycle) {
        for (const auto& firing : design.firings) {
            const float scatter = kScatterDegrees * roughness * random.Value();
            const float start = (static_cast<float>(cycle) * kCycleDegrees + firing.angle + scatter) * samplesPerDegree;
            float strength = firing.strength * (1 + random.Range(-roughness, roughness));
            if (random.Value() < load.pops) strength *= kPopStrength;
            // Starting on the first whole sample from `start` keeps the age from being negative.
            // After ten rises the pulse is down to about a thousandth of its peak.
            for (float at = std::ceil(start); at < start + kPulseLengthInRises * rise; ++at) {
                const float age = (at - start) / rise;
                // The curve peaks at exactly `strength` when the age is 1. The remainder carries
                // the tail of the last firing over to the start of the loop.
                pulses[static_cast<int>(at) % count] += strength * age * std::exp(1 - age);
            }
        }
    }
    return pulses;
}

/// A tube whose open end sends each pulse back upside down and duller.
class Pipe {
public:
    // The delay is the way there and back: 1 metre takes 2 / 500 s, or 4 ms. At least one sample
    // is kept, as the index is taken modulo the size.
    explicit Pipe(float metres) : air(std::max(1, SampleCount(2 * metres / kSpeedInHotGas))) {}

    float operator()(float input) {
        at = (at + 1) % air.size();
        // Until it is overwritten, this slot holds the output of one round trip ago. Storing the
        // output, not the input, makes echoes echo again, each time weaker.
        return air[at] = input - kReflection * walls(air[at]);
    }

private:
    static constexpr float kSpeedInHotGas = 500;
    static constexpr float kReflection = 0.35f;

    Waveform air;
    Filter walls{Pass::Low, 2000};
    size_t at = 0;
};

}  // namespace

EngineDesign::EngineDesign(const DataNode& node)
    : pulseDegrees(node["pulseDegrees"].As<float>()),
      rasp(node["rasp"].As<float>()),
      roughness(node["roughness"].As<float>()),
      pipeLength(node["pipeLength"].As<float>()),
      muffler(node["muffler"].As<float>()) {
    for (Vec2 firing : node["firings"].As<std::vector<Vec2>>()) {
        // 720 is refused because it is the 0 of the next cycle.
        if (firing.x < 0 || firing.x >= kCycleDegrees) node["firings"].Fail("must have angles from 0 up to 720");
        firings.push_back({firing.x, firing.y});
    }
    if (firings.empty()) node["firings"].Fail("must not be empty");
    // Pulses divides by the rise that comes from this.
    if (pulseDegrees <= 0) node["pulseDegrees"].Fail("must be above 0");
    for (Vec3 peak : node["resonances"].As<std::vector<Vec3>>()) resonances.push_back({peak.x, peak.y, peak.z});
}

EngineLoad::EngineLoad(const DataNode& node)
    : brightness(node["brightness"].As<float>()),
      roughness(node["roughness"].As<float>()),
      drive(node["drive"].As<float>()),
      pops(node.Get("pops", 0.0f)) {}

Waveform EngineLoop(const EngineDesign& design, const EngineLoad& load, float rpm, Random& random) {
    constexpr float kRaspFrequency = 1800;
    const Filter rumbleCut(Pass::High, 35);

    Waveform ports = Pulses(design, load, rpm, random);
    const Waveform gas =
        FilterLoop(WhiteNoise(static_cast<int>(ports.size()), random), Filter(Pass::Band, kRaspFrequency));
    // Dividing by the noise's own level lets `rasp` mean the same at any bandwidth. As the gas
    // multiplies the pulses, it is silent between them.
    const float rasp = design.rasp / Rms(gas);
    for (size_t i = 0; i < ports.size(); ++i) ports[i] *= 1 + rasp * gas[i];

    const Waveform pipe = FilterLoop(FilterLoop(ports, rumbleCut), Pipe(design.pipeLength));
    Waveform exhaust = pipe;
    for (const auto& [frequency, q, level] : design.resonances) {
        // Each resonance filters the plain pipe sound, not the growing mix, so their order doesn't
        // matter.
        Mix(exhaust, FilterLoop(pipe, Filter(Pass::Band, frequency, q)), level);
    }

    // Distortion adds the growl, and keeps the peaks low enough for several engines to share the mix.
    Scale(exhaust, load.drive / Rms(exhaust));
    for (float& sample : exhaust) sample = std::tanh(sample);
    // The rumble is cut again because distorting lopsided pulses shifts their average away from 0.
    exhaust = FilterLoop(FilterLoop(exhaust, Filter(Pass::Low, design.muffler * load.brightness)), rumbleCut);
    // The peak limit wins over loudness: at an RMS of 0.1 and a peak of 0.5, the gain is 2, not 3.
    Scale(exhaust, std::min(kLoudness / Rms(exhaust), 1 / Peak(exhaust)));
    return exhaust;
}

}  // namespace holeshot::assets
