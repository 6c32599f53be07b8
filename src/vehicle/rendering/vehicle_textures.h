#pragma once

#include <string>

#include "engine/gfx/texture.h"

namespace holeshot {

/// The maps of one layer of a body, or of all its layers baked together. Any of them may be missing.
struct VehicleTextures {
    explicit VehicleTextures(std::string name, TexturePtr diffuse = nullptr, TexturePtr normal = nullptr,
                             TexturePtr emission = nullptr, TexturePtr mask = nullptr);

    /// Replaces the five maps with blank ones.
    void Create(int width, int height);
    void Destroy();

    std::string name;
    TexturePtr diffuse, normal, emission, mask, cut;
    bool enabled = true;
    /// From the centre of the body texture to this layer's, in pixels, x right and y up.
    Vec2 offset{0};
    Vec2i size{0};
};

}  // namespace holeshot
