#pragma once

#include "engine/gfx/graphics.h"

namespace holeshot {

class Camera;
class Renderer;

/// The cameras and renderers that are running, and the painting of one by the other.
class Stage {
public:
    explicit Stage(Graphics& graphics) : graphics(graphics) {}

    /// Every running camera; those for the screen at the render scale.
    void DrawAll();
    /// A null target is the screen.
    void Draw(const Camera& camera, Texture* target);

private:
    friend class Camera;
    friend class Renderer;

    Graphics& graphics;
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    DrawList list;
    TexturePtr scaledScreen;
};

}  // namespace holeshot
