#pragma once

#include "assets/studio.h"

namespace holeshot::assets {

// Each paints every picture that its folder of content/art describes.
void DrawIcons(const Studio& studio);
void DrawPlaces(const Studio& studio);
void DrawPeople(const Studio& studio);
void DrawLivery(const Studio& studio);

}  // namespace holeshot::assets
