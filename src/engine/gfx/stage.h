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
    /// While `keepsDrawn`, one that was drawn as it is and holds still goes on so, its picture painted for later; none
    /// is painted unless it `paints`.
    void AddKept(const Renderer& renderer, const Pose& pose, const Pose& eye, const glm::mat4& toClip, Vec2i targetSize,
                 bool keepsDrawn, bool paints);

    /// Clears the target and draws the first batches of the list: those that drew the same the frame before are kept
    /// as a picture, and shown from it while they go on doing so. Gives how many batches it drew.
    size_t DrawStart(const Camera& camera, Texture* target, const glm::mat4& toClip);
    /// A picture the size of the target for a camera to keep its start in, one that a camera before it left if it can.
    TexturePtr StartPicture(const Texture& target);

    Graphics& graphics;
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    DrawList list;
    TexturePtr scaledScreen;
    /// Every camera's kept start, kept on for the next camera when that one goes: the software renderer takes several
    /// ms over the first copy into a new picture of the screen's size, which the first second of every scene would pay.
    struct SparePicture {
        TexturePtr picture;
        /// Frames running that no camera has held it.
        int unused;
    };
    std::vector<SparePicture> startPictures;
    MaterialPtr showKept;
    DrawList scratch;
    /// Counts the calls of DrawAll.
    uint64_t round = 0;
};

}  // namespace holeshot
