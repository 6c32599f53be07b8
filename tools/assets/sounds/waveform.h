#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/wav.h"

namespace holeshot::assets {

/// Samples at kSampleRate, full scale at 1.
using Waveform = std::vector<float>;

int SampleCount(float seconds);
Waveform WhiteNoise(int count, Random& random);
void Scale(Waveform& wave, float factor);
void Mix(Waveform& into, const Waveform& other, float level);
float Rms(const Waveform& wave);
float Peak(const Waveform& wave);
std::string ToWav(const Waveform& wave);

/// A two-pole filter that stays stable while it is retuned.
class Filter {
public:
    enum class Pass { Low, Band, High };

    Filter(Pass pass, float frequency, float q = 0.707f) : pass(pass), damping(1 / q) { Tune(frequency); }

    void Tune(float frequency);
    float operator()(float input);

private:
    Pass pass;
    float damping;
    float step = 0;
    float bandState = 0;
    float lowState = 0;
};

/// Runs a loop through a filter that has already heard the loop's end, so that the result has no seam.
template <class Process>
Waveform FilterLoop(Waveform loop, Process process) {
    constexpr size_t kWarmUp = kSampleRate / 4;
    for (float sample : std::span(loop).last(std::min(kWarmUp, loop.size()))) process(sample);
    for (float& sample : loop) sample = process(sample);
    return loop;
}

}  // namespace holeshot::assets
