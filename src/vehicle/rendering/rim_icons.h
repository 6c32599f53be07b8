#pragma once

#include "engine/gfx/camera.h"
#include "vehicle/rendering/rim_renderer.h"

namespace holeshot {

/// Photographs rims for the buttons of the part screens.
class IconRimRenderer : public RimRenderer {
public:
    static constexpr int kIconSize = 128;

    /// A new texture that only the caller holds. With `paint`, the rim is shown in the colours that a car would give
    /// it, rather than its own.
    TexturePtr RenderIcon(const RimObject* rimObject, std::optional<std::pair<Color, Color>> paint = {});
    void RenderIcons() {}

    void SetupWheel(const RimObject* rimObject);
    void UpdateRimData(const RimObject* rimObject);
    void RenderWheel() { RenderRim(1, Switches::Ignored); }
    void CreateMaterials();
    void DestroyMaterials() { DestroyMaterial(rimMaterial, rim); }

    Ref<Camera> renderCam;
    /// Its renderer gets the material.
    Ref<Object> rim;

protected:
    std::optional<std::pair<Color, Color>> paint;

    void OnDestroy() override { DestroyMaterials(); }
};

/// Keeps a material that shows a rim standing still, in its stock colours.
class RimIconScript : public RimRenderer {
public:
    void Init();
    void CreateMaterials();
    void UpdateRimData();
    void RenderWheel() { RenderRim(0, Switches::Obeyed); }

    const RimObject* rimObject = nullptr;
};

/// Adds a child with a rim and a camera of its own, which no other camera sees.
IconRimRenderer& BuildRimIconStage(Object& parent);

}  // namespace holeshot
