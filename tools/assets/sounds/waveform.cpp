/*
 * Arithmetic on sample buffers: noise, mixing, level measurement, filtering and 16-bit encoding.
 * Scale and Mix work in place, and a Filter carries state from one sample to the next, so it must
 * be fed in order.
 */
#include "assets/sounds/waveform.h"

namespace holeshot::assets {

int SampleCount(float seconds) { return RoundHalfEven(double{seconds} * kSampleRate); }

Waveform WhiteNoise(int count, Random& random) {
    Waveform noise(count);
    for (float& sample : noise) sample = random.Range(-1.0f, 1.0f);
    return noise;
}

void Scale(Waveform& wave, float factor) {
    for (float& sample : wave) sample *= factor;
}

void Mix(Waveform& into, const Waveform& other, float level) {
    // `other` needs at least as many samples as `into`; those beyond are ignored.
    for (size_t i = 0; i < into.size(); ++i) into[i] += other[i] * level;
}

float Rms(const Waveform& wave) {
    double sum = 0;
    for (float sample : wave) sum += sample * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(wave.size())));
}

float Peak(const Waveform& wave) {
    const auto [low, high] = std::ranges::minmax(wave);
    return std::max(-low, high);
}

std::string ToWav(const Waveform& wave) {
    std::vector<int16_t> samples;
    samples.reserve(wave.size());
    // Clamped first, as a louder sample would not fit 16 bits: 1.5 becomes 32767, and -1 becomes
    // -32767.
    for (float sample : wave) samples.push_back(static_cast<int16_t>(std::lrint(Clamp(sample, -1, 1) * INT16_MAX)));
    return EncodeWav(samples);
}

// The limit of 0.49 stays short of half the sample rate, where the tangent has its pole.
void Filter::Tune(float frequency) { step = std::tan(kPi * Clamp(frequency / kSampleRate, 0, 0.49f)); }

float Filter::operator()(float input) {
    // Solves for the high output with this sample's own band and low outputs already substituted,
    // so the feedback has no delay of one sample.
    const float high = (input - (damping + step) * bandState - lowState) / (1 + step * (damping + step));
    const float band = bandState + step * high;
    const float low = lowState + step * band;
    bandState = band + step * high;
    lowState = low + step * band;
    // The band output peaks at q, so multiplying by the damping, 1 / q, brings its peak gain to 1.
    return pass == Pass::Low ? low : pass == Pass::Band ? band * damping : high;
}

}  // namespace holeshot::assets
