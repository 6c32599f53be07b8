/*
 * Fades a picture in, holds it, fades it out and moves on to the next, for as long as the task
 * runs.
 */
#include "meta/crates/prize_showcase.h"

namespace holeshot {

Task<> PrizeShowcase::CyclePreviews(float holdTime) {
    // The picture is changed in the loop's last clause, after the fade out, so the swap is never
    // seen.
    for (showcaseImage->color = kWhite.WithAlpha(0);; ShowPreview(showcaseIndex + 1)) {
        co_await FadeTo(1);
        co_await Wait(holdTime);
        co_await FadeTo(0);
    }
}

void PrizeShowcase::ShowPreview(int index) {
    if (previewSprites.empty()) return;
    // Past the last picture it goes back to the first.
    showcaseIndex = index < std::ssize(previewSprites) ? index : 0;
    showcaseImage->sprite = previewSprites[showcaseIndex];
    showcaseImage->GetObject().Get<AspectRatioFitter>()->aspectRatio = showcaseImage->sprite->AspectRatio();
}

Task<> PrizeShowcase::FadeTo(float alpha) {
    constexpr float kFadePerSecond = 4;
    // The exact comparison works because MoveTowards stops at its target. A full fade takes a
    // quarter of a second.
    while (showcaseImage->color.a != alpha) {
        co_await NextFrame();
        showcaseImage->color.a = MoveTowards(showcaseImage->color.a, alpha, kFadePerSecond * FrameTime());
    }
}

}  // namespace holeshot
