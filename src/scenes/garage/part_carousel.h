#pragma once

#include "garage/parts/part_screen.h"
#include "scenes/garage/garage_widgets.h"

namespace holeshot {

/// Fills `page` with the carousel, and with the panel that describes the part in its middle.
PartScreenControls AddPartCarousel(SceneShell& shell, Object& page, PartScreen::Role role);

}  // namespace holeshot
