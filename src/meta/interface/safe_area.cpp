/*
 * Divides the corners of the platform's safe area by the screen size, once at start, so that the
 * panel's anchors become fractions of the screen.
 */
#include "meta/interface/safe_area.h"

#include "engine/base/log.h"
#include "engine/engine.h"

namespace holeshot {

void SafeArea::OnStart() {
    if (!rectTransform) rectTransform = GetWidget();
    const Platform& platform = *GetEngine().platform;
    const Vec2 screen = platform.ScreenSize();
    rectTransform->SetPlace(
        {.anchorMin = platform.SafeArea().min / screen, .anchorMax = platform.SafeArea().max / screen});
    Log("Updated Safe Area");
}

}  // namespace holeshot
