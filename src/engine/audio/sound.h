#pragma once

#include "engine/audio/mixer.h"
#include "engine/audio/sound_event.h"

namespace holeshot {

/// One playing of an event. It keeps its own time, so it behaves the same whether or not it is heard.
class Sound {
public:
    Sound(const SoundEvent& event, Mixer& mixer);

    /// A parameter that the event lacks changes nothing.
    void SetParameter(std::string_view name, float value);
    /// Fades out in a moment, since a cut would click.
    void Stop() { stopped = true; }
    bool HasEnded() const { return layers.empty(); }

    /// The first call starts it, so parameters set in the frame it was asked for hold from its first sample.
    void Update(float seconds);

    /// On top of the event's own gains.
    float volume = 1;

private:
    struct Layer {
        const SoundLayer* data;
        std::unique_ptr<Voice> voice;
        /// At pitch 1; infinite for a loop.
        float secondsLeft;
        float gain = 0;
        float pitch = 1;
    };

    const SoundEvent& event;
    SoundParameters parameters;
    std::vector<Layer> layers;
    bool started = false;
    bool stopped = false;
};

}  // namespace holeshot
