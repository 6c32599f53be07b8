/*
 * Blends an item's scale or alpha from the selected look at displacement 0 to the unselected one
 * at 1 either way.
 */
#include "garage/carousel/scroll_snap_effects.h"

#include "engine/ui/graphic.h"

namespace holeshot {

void ScaleEffect::OnItemUpdated(Object& item, float displacement) const {
    item.Get<Widget>()->scale = Lerp(unselectedItemScale, selectedItemScale, GetEffectRatioAbs(displacement));
}

void FadeEffect::OnItemUpdated(Object& item, float displacement) const {
    // With fadeAlpha at 0.45, a displacement of -0.5 gives 0.725.
    const float alpha = Lerp(fadeAlpha, 1.0f, GetEffectRatioAbs(displacement));
    for (Graphic* graphic : item.GetAllInChildren<Graphic>()) {
        if (graphic->IsRunning()) graphic->color.a = alpha;
    }
}

}  // namespace holeshot
