#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/curve.h"

namespace holeshot {

using SoundParameters = std::map<std::string, float, std::less<>>;

/// A gain or a pitch: a factor, multiplied by one curve for each parameter that it follows.
struct SoundResponse {
    float Evaluate(const SoundParameters& parameters) const;

    float factor = 1;
    std::vector<std::pair<std::string, AnimationCurve>> curves;
};

struct SoundLayer {
    std::string samplePath;
    bool loop = false;
    SoundResponse gain;
    SoundResponse pitch;
};

/// Something the game can play by name: layers that start together and follow the same parameters.
struct SoundEvent {
    /// With the values they have until they are set.
    SoundParameters parameters;
    /// Applies to every layer.
    SoundResponse gain;
    /// The seconds in which gains and pitches go about two thirds of the way to a new value.
    float smoothing = 0.03f;
    std::vector<SoundLayer> layers;
};

using SoundEvents = std::map<std::string, SoundEvent, std::less<>>;

/// Reads and checks every file in `eventFolder`. An event's samples lie below `sampleFolder`, in a folder of its name.
SoundEvents LoadSoundEvents(const std::string& eventFolder, const std::string& sampleFolder);

}  // namespace holeshot
