#include "assets/sounds/effect.h"

#include <numeric>

namespace holeshot::assets {
namespace {

/// A field that is a number or a curve over seconds, as a value for each sample.
Waveform Track(const DataNode& node, int count) {
    if (!node.IsList()) return Waveform(count, node.As<float>());
    const auto curve = node.As<AnimationCurve>();
    Waveform track(count);
    for (int i = 0; i < count; ++i) track[i] = curve.Evaluate(static_cast<float>(i) / kSampleRate);
    return track;
}

/// Lets a track stray at random, by [share of its value, times a second].
void Waver(Waveform& track, const std::optional<DataNode>& node, Random& random) {
    if (!node) return;
    const auto amount = node->As<Vec2>();
    const Waveform drift =
        FilterLoop(WhiteNoise(static_cast<int>(track.size()), random), Filter(Filter::Pass::Low, amount.y));
    const float depth = amount.x / Peak(drift);
    for (size_t i = 0; i < track.size(); ++i) track[i] *= 1 + depth * drift[i];
}

Waveform Tone(const Waveform& frequency, const std::vector<float>& harmonics, bool loop) {
    // A loop is detuned by a hair, to end on a whole cycle.
    const double cycles = std::accumulate(frequency.begin(), frequency.end(), 0.0) / kSampleRate;
    const double tuning = loop ? std::round(cycles) / cycles : 1;

    Waveform tone(frequency.size());
    double phase = 0;
    for (size_t i = 0; i < tone.size(); ++i) {
        const float angle = 2 * kPi * static_cast<float>(phase - std::floor(phase));
        float order = 0;
        for (float level : harmonics) tone[i] += level * std::sin(++order * angle);
        phase += frequency[i] * tuning / kSampleRate;
    }
    return tone;
}

/// As loud as a sine of the same level, however narrow the band.
Waveform NoiseBand(const Waveform& frequency, float q, Random& random) {
    const Waveform noise = WhiteNoise(static_cast<int>(frequency.size()), random);
    Filter first(Filter::Pass::Band, frequency[0], q), second = first;
    Waveform band(noise.size());
    // The second lap begins where the first ended, so it would loop.
    for (size_t step = 0; step < 2 * band.size(); ++step) {
        const size_t i = step % band.size();
        first.Tune(frequency[i]);
        second.Tune(frequency[i]);
        band[i] = second(first(noise[i]));
    }
    Scale(band, std::sqrt(0.5f) / Rms(band));
    return band;
}

Waveform Part(const DataNode& part, int count, bool loop, Random& random) {
    Waveform frequency = Track(part["frequency"], count);
    Waveform level = Track(part["level"], count);
    Waver(frequency, part.Find("waver"), random);
    Waver(level, part.Find("flutter"), random);

    const auto q = part.Find("noiseQ");
    Waveform wave = q ? NoiseBand(frequency, q->As<float>(), random)
                      : Tone(frequency, part.Get("harmonics", std::vector{1.0f}), loop);
    for (int i = 0; i < count; ++i) wave[i] *= level[i];
    return wave;
}

}  // namespace

Waveform Effect(const DataNode& description, Random& random) {
    constexpr float kPeak = 0.9f;
    const bool loop = description.Get("loop", false);
    const int count = SampleCount(description["seconds"].As<float>());
    if (count <= 0) description["seconds"].Fail("must be above 0");

    Waveform effect(count);
    for (const DataNode& part : description["parts"].Items()) {
        const Waveform wave = Part(part, count, loop, random);
        for (float seconds : part.Get("at", std::vector{0.0f})) {
            const int start = SampleCount(seconds);
            if (start < 0 || start >= count) part["at"].Fail("must lie within the sample");
            for (int i = start; i < count; ++i) effect[i] += wave[i - start];
        }
    }
    if (!(Rms(effect) > 0)) description["parts"].Fail("make no sound");
    Scale(effect, kPeak / Peak(effect));
    return effect;
}

}  // namespace holeshot::assets
