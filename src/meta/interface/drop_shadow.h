#pragma once

#include "engine/ui/graphic.h"

namespace holeshot {

/// A soft shadow, made of faint copies of the graphic that spread and slide away from it.
class DropShadow : public MeshEffect {
public:
    void ModifyMesh(std::vector<Vertex>& vertices) override;

    // Meshes are built for every frame, so a change shows at once.
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 EffectDistance{1, -1};
    /// In percent.
    Vec2 ShadowSpread{1, 1};
    int Iterations = 5;
    bool useGraphicAlpha = true;
};

}  // namespace holeshot
