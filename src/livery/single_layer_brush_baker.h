#pragma once

#include "engine/gfx/camera.h"
#include "engine/input/input.h"
#include "livery/layer_baker.h"
#include "livery/layer_history.h"

namespace holeshot {

/// Where the cursor is after a finger has travelled `travel` screen pixels from where it stood at `from`.
Vec2 MovedCursor(Vec2 from, Vec2 travel, float zoomAmount);
/// The cursor as the brush and canvas shaders take it.
Vec2 CursorOffset(Vec2 pixelUV);

/// Follows the finger with the cursor or the camera, stamps the brush into the selected layer, and can take it back.
class SingleLayerBrushBaker : public LiveryBaker {
public:
    // The finger on the canvas. It need not be the first: another may be on the draw button already.
    void OnFingerDown(const Finger& finger);
    void OnFingerHeld(const Finger& finger);
    /// Lifted or cancelled.
    void OnFingerUp();

    void OnButtonPressed();
    void OnButtonReleased();
    /// One stamp, shown at once.
    void Draw();
    /// Readies the stamp, and gives the pixels that it may change.
    Rect BakeTextures();

    void SaveToCache();
    void CacheUndo() { Restore(History().Undo()); }
    void CacheRedo() { Restore(History().Redo()); }
    /// Of the selected layer.
    LayerHistory& History() { return histories[layerBaker->selectedLayer]; }

    /// Its parent is turned like the car, so that its local z runs along the livery.
    Ref<Camera> cam;
    MaterialPtr matDiffuse;
    TexturePtr drawingTex;
    /// In the livery's pixels, from its bottom left corner.
    Vec2 pixelUV{width / 2, height / 2};
    Vec2 pixelUVcache = pixelUV;
    LayerTextures brushTexture;
    Color brushColor = kWhite;
    bool eraserOn = false;
    Ref<LayerBaker> layerBaker;
    /// Where the finger landed, and where it is.
    Vec2 lastFingerPosition{0}, newFingerPosition{0};
    bool trackFinger = false;
    bool drawingButtonPressed = false;
    bool moveMode = false;
    float zoomAmount = 1;
    Vec2 finalCursorPos = CursorOffset(pixelUV);

protected:
    void OnFrame() override;

private:
    void PanCamera(Vec2 travel);
    void Restore(const Texture* entry);
    /// False when the stack could not lay the stamp itself.
    bool ShowChange(std::optional<Rect> pixels = std::nullopt);

    std::map<int, LayerHistory> histories;
    /// The last one drawn, for the stack to lay as well.
    LayerStamp stamp;
};

}  // namespace holeshot
