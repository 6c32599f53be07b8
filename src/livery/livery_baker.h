#pragma once

#include <chrono>
#include <fmt/core.h>

#include "livery/livery_texture.h"
#include "vehicle/rendering/vehicle_renderer.h"

namespace holeshot {

/// What the compositor and the painter share.
class LiveryBaker : public Component {
public:
    static constexpr int width = kLiveryWidth;
    static constexpr int height = kLiveryHeight;

    static constexpr auto& CreateTexture2D = LayeredBody::CreateTexture2D;
    static constexpr auto& DestroyAndRegen = LayeredBody::DestroyAndRegen;

    /// How long the last bake took to hand to the graphics card.
    std::string bakeTimeString;

protected:
    void Timed(const auto& bake) {
        const auto start = std::chrono::steady_clock::now();
        bake();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        bakeTimeString = fmt::format("{:.2f}ms", taken.count());
    }

    /// A shader cannot read the texture that it draws into, so each bake goes by way of this one.
    const TexturePtr scratch = Texture::Create(width, height);
};

}  // namespace holeshot
