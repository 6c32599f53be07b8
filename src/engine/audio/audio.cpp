/*
 * Looks up sound events by name, starts them, and keeps them running until they end. A played
 * sound joins the list at once but stays silent until the next update starts it. Each update first
 * renders the elapsed time, then applies the master gain and advances the sounds.
 */
#include "engine/audio/audio.h"

#include <cassert>
#include <fmt/core.h>

#include "engine/audio/sound_listener.h"
#include "engine/base/data_node.h"
#include "engine/base/files.h"
#include "engine/scene/object.h"

namespace holeshot {

Audio::Audio(AudioOutput output)
    : events(LoadSoundEvents(ProgramFolder() + "/content/sounds/events", ProgramFolder() + "/assets/sounds")),
      mixer(Mixer::Open(output)) {}

VolumeControl* Audio::FindVolumeControl(std::string_view name) { return name == "vca:/Master" ? &master : nullptr; }

const SoundEvent& Audio::GetEvent(std::string_view name) const {
    const auto found = events.find(name);
    if (found == events.end()) throw ContentError(fmt::format("there is no sound event named \"{}\"", name));
    return found->second;
}

std::weak_ptr<Sound> Audio::Play(std::string_view name) {
    // The list owns the sound and the caller gets only a weak handle, so dropping the handle, as a
    // one-shot does, leaves the sound playing.
    return sounds.emplace_back(std::make_shared<Sound>(GetEvent(name), *mixer));
}

void Audio::PlayOneShot(std::string_view name) {
    assert(std::ranges::none_of(GetEvent(name).layers, &SoundLayer::loop));
    Play(name);
}

std::optional<Vec3> Audio::ListenerPosition() const {
    if (listeners.empty()) return std::nullopt;
    return listeners.back()->GetObject().Position();
}

void Audio::Update(float seconds) {
    // The time that has passed was played with the last frame's settings, as it is on a device.
    mixer->Render(seconds, rendered);
    mixer->SetGain(master.GetVolume());
    for (const auto& sound : sounds) sound->Update(seconds);
    // Comes after the updates, because a sound sheds its finished layers there and has ended once
    // none are left.
    std::erase_if(sounds, [](const auto& sound) { return sound->HasEnded(); });
}

}  // namespace holeshot
