#pragma once

#include "assets/parts/sculptor.h"
#include "assets/studio.h"

namespace holeshot::assets {

/// Draws the textures and icons of the part catalogues from content/art/parts/.
///
/// A file there holds `drawings`, which every file may use, and `sets`. A set has a `folder`, a `size`, the `maps` to
/// take and its named `pictures`, each drawn once for each of the set's `variants`. A key is
/// "parts/FOLDER/PICTURE_VARIANT_MAP", less the variant when there are none and the map when there is only one.
void DrawParts(const Studio& studio);

/// The descriptions of content/art/parts/, from which another job can draw the few pictures that it needs.
struct PartPictures {
    explicit PartPictures(const Studio& studio);

    Bitmap Draw(const std::string& key) const;

    std::map<std::string, DataNode> files;
    Drawings drawings;
    ShapePose base;
};

}  // namespace holeshot::assets
