#pragma once

#include "engine/gfx/texture.h"

namespace holeshot {

enum class WheelComponentType { SpokeA, SpokeB, Barrel, Cap, Tire, TireDecal, BrakeDisk, BrakeCaliper, Output };

/// One entry of a wheel's component list.
struct WheelTextures {
    explicit WheelTextures(WheelComponentType type);
    WheelTextures(std::string name, WheelComponentType type, TexturePtr diffuse, TexturePtr decal, TexturePtr normal,
                  TexturePtr emission);

    /// Names it after its type.
    void UpdateName();
    /// Replaces all but `ao` with blank textures.
    void Create(int width, int height);
    void Destroy();

    std::string name;
    WheelComponentType type;
    TexturePtr diffuse, decal, normal, emission, ao;
    Vec2i size{64, 64};
    bool enabled = true;
};

}  // namespace holeshot
