/*
 * Registers enabled listeners with the audio in the order they were enabled, so disabling the
 * newest hands over to the one before it.
 */
#include "engine/audio/sound_listener.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"

namespace holeshot {

void SoundListener::OnEnable() { GetEngine().GetAudio().listeners.push_back(this); }

void SoundListener::OnDisable() { std::erase(GetEngine().GetAudio().listeners, this); }

}  // namespace holeshot
