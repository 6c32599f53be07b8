#pragma once

#include "livery/livery_editor_handler.h"

namespace holeshot {

/// Fills `panel` with two pages: the colour picker with its cache, and the brushes.
void AddLiveryPalette(Object& panel, LiveryEditorHandler& editor, std::span<const LE_BrushObject> brushes);

}  // namespace holeshot
