#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"

namespace holeshot {

/// One sample being played. It stops when it is destroyed, which must be before its mixer is.
class Voice {
public:
    virtual ~Voice() = default;
    /// The first call starts it.
    virtual void Set(float gain, float pitch) = 0;
};

/// Where voices are added up and sent out. This one is silence; the others are in mixer.cpp.
class Mixer {
public:
    /// Falls back on silence when there is no sound device.
    static std::unique_ptr<Mixer> Open(AudioOutput output);
    virtual ~Mixer() = default;

    /// Null when nothing can be heard.
    virtual std::unique_ptr<Voice> NewVoice(const std::string& /*samplePath*/, bool /*loop*/) { return nullptr; }
    virtual void SetGain(float /*gain*/) {}
    /// Adds the next `seconds` of sound to `samples`, if this mixer plays into memory.
    virtual void Render(float /*seconds*/, std::vector<float>& /*samples*/) {}

    /// In seconds, at pitch 1.
    float SampleLength(const std::string& samplePath);

private:
    std::map<std::string, float> lengths;
};

}  // namespace holeshot
