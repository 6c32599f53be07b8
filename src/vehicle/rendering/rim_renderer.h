#pragma once

#include <vector>

#include "engine/gfx/material.h"
#include "engine/scene/object.h"
#include "vehicle/rendering/wheel_textures.h"

namespace holeshot {

struct RimObject;

/// What wheels, rim icons and rim previews share: a rim's look, and how it reaches a material.
class RimRenderer : public Component {
public:
    /// Stores the rim's nine textures and its spoke counts; the colours stay.
    void StoreRim(const RimObject& rim);
    /// The same, with the rim's stock colours.
    void StoreStockRim(const RimObject& rim);

    TexturePtr spokeADiffuse, spokeADecal, spokeANormal;
    TexturePtr spokeBDiffuse, spokeBDecal, spokeBNormal;
    TexturePtr lipDiffuse, lipDecal, lipNormal;
    int spokeCountA = 0;
    int spokeCountB = 0;
    /// A paints the first spoke set; B the second, and the lip.
    Color rimColorA = kWhite;
    Color rimColorB = kWhite;

    std::vector<WheelTextures> textureList{WheelTextures(WheelComponentType::Barrel),
                                           WheelTextures(WheelComponentType::SpokeB),
                                           WheelTextures(WheelComponentType::SpokeA)};
    MaterialPtr rimMaterial;

protected:
    /// Whether an entry that is not `enabled` is left out of the picture.
    enum class Switches { Obeyed, Ignored };

    void UpdateEntryNamesAndSizes();
    void FillRimEntries();
    void RenderRim(int blurPasses, Switches switches);

    /// Makes it when it is missing, and puts it on the renderer of `shownOn`, if there is one.
    void CreateMaterial(MaterialPtr& material, std::string_view shader, std::string name, Object* shownOn);
    void CreateRimMaterial(Object* shownOn);
    /// A material that came with the template stays on its renderer.
    static void DestroyMaterial(MaterialPtr& material, Object* shownOn);
    /// Puts a fresh material where an old one of its own stood, so that one made as it was keeps what was painted with
    /// it.
    static void TakePlace(MaterialPtr& made, MaterialPtr old, Object* shownOn);
};

}  // namespace holeshot
