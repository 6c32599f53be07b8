#include "engine/audio/sound.h"

namespace holeshot {
namespace {

constexpr float kInaudible = 0.001f;
constexpr float kLowestPitch = 0.02f;
constexpr float kStopSmoothing = 0.02f;
/// A hitch must not turn a fade into a jump.
constexpr float kLongestFadeStep = 1.0f / 30;

}  // namespace

Sound::Sound(const SoundEvent& event, Mixer& mixer) : event(event), parameters(event.parameters) {
    for (const SoundLayer& layer : event.layers) {
        layers.push_back({.data = &layer,
                          .voice = mixer.NewVoice(layer.samplePath, layer.loop),
                          .secondsLeft = layer.loop ? kInfinity : mixer.SampleLength(layer.samplePath)});
    }
}

void Sound::SetParameter(std::string_view name, float value) {
    if (const auto found = parameters.find(name); found != parameters.end()) found->second = value;
}

void Sound::Update(float seconds) {
    if (started) {
        for (Layer& layer : layers) layer.secondsLeft -= seconds * layer.pitch;
    }
    std::erase_if(layers,
                  [&](const Layer& layer) { return layer.secondsLeft <= 0 || (stopped && layer.gain < kInaudible); });

    // Gains and pitches are smoothed, not the parameters: a siren going from off to its third tone skips the others.
    const float blend =
        1 - std::exp(-std::min(seconds, kLongestFadeStep) / (stopped ? kStopSmoothing : event.smoothing));
    const float eventGain = stopped ? 0 : volume * event.gain.Evaluate(parameters);
    for (Layer& layer : layers) {
        const float gain = eventGain * layer.data->gain.Evaluate(parameters);
        const float pitch = std::max(layer.data->pitch.Evaluate(parameters), kLowestPitch);
        // A one-shot has an attack of its own, but a loop begins in mid-wave and has to fade in.
        if (started || !layer.data->loop) layer.gain = Lerp(layer.gain, gain, started ? blend : 1);
        layer.pitch = Lerp(layer.pitch, pitch, started ? blend : 1);
        if (layer.voice) layer.voice->Set(layer.gain, layer.pitch);
    }
    started = true;
}

}  // namespace holeshot
