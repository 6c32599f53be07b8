#pragma once

#include <optional>
#include <utility>

#include "engine/audio/sound.h"

namespace holeshot {

class SoundListener;

class VolumeControl {
public:
    float GetVolume() const { return volume; }
    /// From 0, silent, to 1.
    void SetVolume(float value) { volume = value > 0 ? std::min(value, 1.0f) : 0; }

private:
    float volume = 1;
};

/// The game's sound events and whatever is playing them.
class Audio {
public:
    /// Checks every event, and throws ContentError for a bad one. Samples are loaded when they are first played.
    explicit Audio(AudioOutput output);

    /// "vca:/Master" is the only one; any other name gives null.
    VolumeControl* FindVolumeControl(std::string_view name);

    bool HasEvent(std::string_view name) const { return events.contains(name); }
    /// Throws ContentError for an unknown name, as playing it does.
    const SoundEvent& GetEvent(std::string_view name) const;

    /// The handle turns empty when the sound has ended.
    std::weak_ptr<Sound> Play(std::string_view name);
    /// Plays to its end whatever becomes of the scene. Not for events that loop, since nothing could stop them.
    void PlayOneShot(std::string_view name);

    /// Where the listener that was enabled last is, if there is one.
    std::optional<Vec3> ListenerPosition() const;

    /// Once a frame, with the unscaled time since the last call.
    void Update(float seconds);

    /// With loopback output, the sound since the last call: one channel at kSampleRate, full scale at 1.
    std::vector<float> TakeRendered() { return std::exchange(rendered, {}); }

private:
    friend class SoundListener;

    SoundEvents events;
    std::unique_ptr<Mixer> mixer;
    std::vector<std::shared_ptr<Sound>> sounds;
    std::vector<const SoundListener*> listeners;
    VolumeControl master;
    std::vector<float> rendered;
};

}  // namespace holeshot
