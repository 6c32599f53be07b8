#pragma once

#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/ui/atlas.h"
#include "engine/ui/widget.h"

namespace holeshot {

/// Something that is drawn in its widget's rectangle.
class Graphic : public UiComponent {
public:
    struct Brush {
        Atlas& atlas;
        /// Screen pixels to a unit, before any widget's own scale.
        float pixelsPerUnit;
        Rect rect;
    };

    /// Adds triangles in the widget's own units, and gives the texture that they show.
    virtual const Texture* BuildMesh(const Brush& brush, Mesh& mesh) = 0;

    Color color = kWhite;
    /// Stops touches from reaching what lies beneath, as a panel does.
    bool blocksTouches = false;
    /// Takes the place of the plain one.
    MaterialPtr material;
};

/// Rewrites the triangles of the graphic on the same object, each time they are built.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(std::vector<Vertex>& vertices) = 0;
};

/// A plain or rounded rectangle, filled or outlined.
class Box : public Graphic {
public:
    const Texture* BuildMesh(const Brush& brush, Mesh& mesh) override;

    float radius = 0;
    /// The width of the outline; 0 fills it.
    float outline = 0;
    /// Multiplies `color` at the bottom edge, or at the right one.
    Color shade = kWhite;
    bool shadesAcross = false;
};

/// A picture. Without a sprite it shows nothing.
class Image : public Graphic {
public:
    enum class Fill { Whole, Across, Round };

    const Texture* BuildMesh(const Brush& brush, Mesh& mesh) override;

    TexturePtr sprite;
    /// Otherwise it is stretched.
    bool keepsAspect = true;
    /// Shows `fillAmount` of it: from the left, or clockwise from the bottom.
    Fill fill = Fill::Whole;
    float fillAmount = 1;
    /// Mostly empty, like a gauge's needle: drawn whole as the part of it that holds something, since every pixel of a
    /// quad costs as much to blend as a full one.
    bool sparse = false;
};

}  // namespace holeshot
