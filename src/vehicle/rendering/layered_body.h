#pragma once

#include <vector>

#include "engine/gfx/material.h"
#include "engine/scene/component.h"
#include "vehicle/rendering/vehicle_textures.h"

namespace holeshot {

class Graphics;

inline constexpr Vec2i kBodyTextureSize{256, 128};

/// Which of the baked maps a material takes: the paint has no use for the lamps' glow, nor the glass for the arches.
enum class BakedMaps { Body, Lamps, Glass };

/// Draws one layer onto `canvas` with a bake material; `offset` is from centre to centre, in pixels.
void BakeLayer(Graphics& graphics, Material& bake, const TexturePtr& layer, Vec2 offset, Texture& canvas);

/// A body whose layers are baked into one set of textures: a car's, or an avatar's.
class LayeredBody : public Component {
public:
    /// The layer of that name, or null.
    VehicleTextures* FindLayer(std::string_view name);

    /// Records the size of each layer that has a diffuse map.
    void UpdateTextures();
    /// Starts decoding every map that a bake will draw, so that several bodies' pictures are decoded side by side.
    void StartDecoding() const;

    /// Lets go of `_vehicleTexture`, and gives a blank texture of the body's size.
    static TexturePtr DestroyAndRegen(TexturePtr& _vehicleTexture);
    static TexturePtr CreateTexture2D(int width, int height, Color color);

    /// Later layers cover earlier ones.
    std::vector<VehicleTextures> textureList{VehicleTextures("BASE")};
    TexturePtr cutFront, cutRear;
    /// The usual bake material takes the place of any that is missing.
    MaterialPtr matDiffuse, matNormal, matEmission, matMask, matCut;
    VehicleTextures texOutput{"Output"};

protected:
    /// Replaces the five textures of `texOutput`.
    void BakeLayers();
    /// Gives a material, if there is one, the baked maps that it takes.
    void ShowBakeOn(Material* material, BakedMaps maps) const;
};

}  // namespace holeshot
