/*
 * Picks a picture by elapsed time each frame and starts over after the last one.
 */
#include "vehicle/rendering/anim_gif.h"

#include "engine/gfx/renderer.h"
#include "engine/scene/object.h"

namespace holeshot {

void AnimGif::OnStart() { mat = GetObject().Get<Renderer>()->material; }

void AnimGif::OnFrame() {
    // With 4 pictures at 10 a second, 1.27 seconds gives 12, and 12 % 4 shows the first.
    if (!frames.empty()) mat->SetTexture("_EmissionMap", frames[Truncate(Time() * fps) % frames.size()]);
}

}  // namespace holeshot
