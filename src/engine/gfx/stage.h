#pragma once

#include "engine/gfx/graphics.h"
#include "engine/scene/pose.h"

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

    /// Adds a renderer whose shader keeps its picture: that picture when it still holds, painted anew when that pays.
    void AddKept(const Renderer& renderer, const Pose& pose, const Pose& eye, const glm::mat4& toClip,
                 Vec2i targetSize);

    /// Clears the target and draws the first batches of the list: those that drew the same the frame before are kept
    /// as a picture, and shown from it while they go on doing so. Gives how many batches it drew.
    size_t DrawStart(const Camera& camera, Texture* target, const glm::mat4& toClip);

    Graphics& graphics;
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    DrawList list;
    TexturePtr scaledScreen;
    MaterialPtr showKept;
    DrawList scratch;
    /// Counts the calls of DrawAll.
    uint64_t round = 0;
};

}  // namespace holeshot
