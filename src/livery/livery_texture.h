#pragma once

#include "stores/custom_liveries/custom_livery_inventory.h"

namespace holeshot {

/// One layer of a livery, or all of them baked together.
struct LiveryTexture {
    explicit LiveryTexture(std::string name) : name(std::move(name)) { Create(kLiveryWidth, kLiveryHeight); }

    void Create(int width, int height) {
        size = {width, height};
        ClearPixels(width, height);
    }
    void ClearPixels(int width, int height) { tex = Texture::Create(width, height); }
    void Destroy() { tex = nullptr; }

    std::string name;
    TexturePtr tex;
    bool enabled = true;
    /// In pixels, x right and y up.
    Vec2 offset{0};
    Vec2i size{0};
};

/// The brush's stamp.
struct LayerTextures {
    void Create(int width, int height) { diffuse = Texture::Create(width, height); }
    void Destroy() { diffuse = nullptr; }

    TexturePtr diffuse;
    Vec2 offset{0};
    Vec2i size{kLiveryWidth, kLiveryHeight};
};

}  // namespace holeshot
