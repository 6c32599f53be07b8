/*
 * Plays an event on behalf of a scene object and adjusts its volume by the distance to the
 * listener. The emitter keeps its own parameter values and only a weak handle to the sound, so the
 * handle may expire at any time and is locked before use.
 */
#include "engine/audio/sound_emitter.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"

namespace holeshot {

void SoundEmitter::Play() {
    Stop();
    if (event.empty()) return;
    sound = GetEngine().GetAudio().Play(event);
    // A new sound starts from the event's defaults, so the values set earlier are applied again.
    // This and the volume below are in place before the sound's first update.
    for (const auto& [name, value] : parameters) sound.lock()->SetParameter(name, value);
    FollowDistance();
}

void SoundEmitter::Stop() {
    // Letting go of the handle at once makes IsPlaying false while the old sound is still fading
    // out, and a new one can start beside it.
    if (const auto playing = std::exchange(sound, {}).lock()) playing->Stop();
}

bool SoundEmitter::IsPlaying() const { return !sound.expired(); }

void SoundEmitter::SetParameter(std::string_view name, float value) {
    if (!std::isfinite(value)) return;
    parameters[std::string(name)] = value;
    if (const auto playing = sound.lock()) playing->SetParameter(name, value);
}

float SoundEmitter::GetParameter(std::string_view name) const {
    if (const auto set = parameters.find(name); set != parameters.end()) return set->second;
    if (event.empty()) return 0;
    const SoundParameters& defaults = GetEngine().GetAudio().GetEvent(event).parameters;
    const auto found = defaults.find(name);
    return found == defaults.end() ? 0 : found->second;
}

void SoundEmitter::OnEnable() {
    if (playOnStart) Play();
}

void SoundEmitter::FollowDistance() {
    const auto playing = sound.lock();
    if (!playing) return;
    const auto listener = fade ? GetEngine().GetAudio().ListenerPosition() : std::nullopt;
    const float distance = listener ? glm::distance(*listener, GetObject().Position()) : 0;
    // With the default fade, a distance of 55 is halfway between 10 and 100, so nearness is 0.5
    // and the volume 0.25.
    const float nearness = listener ? 1 - InverseLerp(fade->fullWithin, fade->silentBeyond, distance) : 1;
    // Squared, so that it falls fastest close by, as real sound does.
    playing->volume = nearness * nearness;
}

}  // namespace holeshot
