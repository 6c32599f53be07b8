#pragma once

#include <memory>
#include <optional>

#include "engine/audio/sound_event.h"
#include "engine/scene/component.h"

namespace holeshot {

class Sound;

/// Distances from the listener, in world units.
struct SoundFade {
    float fullWithin = 10;
    float silentBeyond = 100;
};

/// Plays one event, which stops when the object is deactivated or destroyed.
class SoundEmitter final : public Component {
public:
    SoundEmitter() = default;
    explicit SoundEmitter(std::string event) : event(std::move(event)) {}
    ~SoundEmitter() override { Stop(); }

    /// From the beginning, in place of what it was playing. Does nothing while `event` is empty.
    void Play();
    void Stop();
    bool IsPlaying() const;

    /// Holds for every later playing too. A value that is not a finite number is ignored.
    void SetParameter(std::string_view name, float value);
    /// The value set last, else the event's own, else 0.
    float GetParameter(std::string_view name) const;

    std::string event;
    /// Also each time its object is activated again.
    bool playOnStart = false;
    /// Without it, or without a listener, the sound is as loud everywhere.
    std::optional<SoundFade> fade;

private:
    void OnEnable() override;
    void OnLateFrame() override { FollowDistance(); }
    void OnDisable() override { Stop(); }

    void FollowDistance();

    SoundParameters parameters;
    std::weak_ptr<Sound> sound;
};

}  // namespace holeshot
