#pragma once

namespace holeshot {

enum class AudioOutput {
    None,
    /// The machine's sound device, or silence when it has none.
    Device,
    /// Into memory, a frame's worth each frame: see Audio::TakeRendered.
    Loopback,
};

}  // namespace holeshot
