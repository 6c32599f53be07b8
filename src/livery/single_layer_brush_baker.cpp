#include "livery/single_layer_brush_baker.h"

#include <glm/common.hpp>

#include "engine/base/log.h"
#include "engine/engine.h"

namespace holeshot {
namespace {

constexpr Vec2 kCanvasSize{kLiveryWidth, kLiveryHeight};
/// The cursor moves one step for this many pixels of the finger, so that a thumb can place it exactly.
constexpr int kPixelsPerStep = 8;

constexpr float kPanRate = 0.1f, kPanGain = 1.33f;
constexpr Vec2 kLargestPanStep{0.9f, 2};
/// How far the camera may stray along the car, and up or down.
constexpr Vec2 kPanReach{2, 0.9f};

/// The closer the view, the finer the movement.
float Fineness(float zoomAmount) { return zoomAmount - 0.1f; }

}  // namespace

Vec2 MovedCursor(Vec2 from, Vec2 travel, float zoomAmount) {
    const Vec2 steps = Vec2i(travel) / kPixelsPerStep;
    return glm::clamp(from + steps / Fineness(zoomAmount), Vec2(0), kCanvasSize);
}

Vec2 CursorOffset(Vec2 pixelUV) { return glm::trunc(kCanvasSize - pixelUV + kCanvasSize / 2.0f); }

void SingleLayerBrushBaker::OnFingerDown(const Finger& finger) {
    trackFinger = true;
    lastFingerPosition = newFingerPosition = finger.position;
}

void SingleLayerBrushBaker::OnFingerHeld(const Finger& finger) {
    newFingerPosition = finger.position;
    const Vec2 travel = newFingerPosition - lastFingerPosition;
    if (moveMode) return PanCamera(travel);
    pixelUV = MovedCursor(pixelUVcache, travel, zoomAmount);
}

void SingleLayerBrushBaker::OnFingerUp() {
    trackFinger = false;
    pixelUVcache = pixelUV;
    lastFingerPosition = newFingerPosition;
}

void SingleLayerBrushBaker::PanCamera(Vec2 travel) {
    const Vec2 pixelUVcam =
        glm::clamp(travel / kCanvasSize * kPanRate / Fineness(zoomAmount), -kLargestPanStep, kLargestPanStep);
    const Vec3 from = cam->GetObject().LocalPosition();
    const Vec2 to = glm::clamp(Vec2(from.z, from.y) - kPanGain * pixelUVcam, -kPanReach, kPanReach);
    cam->GetObject().SetLocalPosition({from.x, to.y, to.x});
}

void SingleLayerBrushBaker::OnFrame() {
    finalCursorPos = CursorOffset(pixelUV);
    layerBaker->SetCursorPos(finalCursorPos.x, finalCursorPos.y);
    if (drawingButtonPressed) Draw();
}

void SingleLayerBrushBaker::OnButtonPressed() {
    drawingButtonPressed = true;
    History().DropRedo();
}

void SingleLayerBrushBaker::OnButtonReleased() {
    drawingButtonPressed = false;
    // The button is also let go while the scene is being taken down.
    if (!layerBaker) return;
    layerBaker->GenerateLayerButtonsUI();
    SaveToCache();
}

void SingleLayerBrushBaker::Draw() {
    if (!layerBaker->dataLoaded || !brushTexture.diffuse) return;
    Timed([&] {
        const Rect pixels = BakeTextures();
        // The stack goes first, from the layer as it was, so that the two are painted side by side.
        const bool laid = ShowChange(pixels);
        PaintBeside(GetEngine().graphics, *matDiffuse, pixels, drawingTex);
        if (!laid) ShowChange(pixels);
    });
}

Rect SingleLayerBrushBaker::BakeTextures() {
    if (!drawingTex) drawingTex = Texture::Create(width, height);
    matDiffuse->SetTexture("_BrushTex", brushTexture.diffuse);
    matDiffuse->SetColor("_BrushColor", brushColor);
    matDiffuse->SetInt("_IsEraser", eraserOn);
    matDiffuse->SetFloat("_MainTexAspect", 1);
    matDiffuse->SetFloat("_CanvasSizeW", width);
    matDiffuse->SetFloat("_CanvasSizeH", height);
    matDiffuse->SetVector("_MainTexSizeOffset", Vec4(Vec2(brushTexture.diffuse->Size()), finalCursorPos));

    // The stamp changes only the pixels under it; the others keep their bytes.
    matDiffuse->SetTexture("_MainTex", drawingTex);
    const Vec2 centre = kCanvasSize * 1.5f - finalCursorPos, reach = Vec2(brushTexture.diffuse->Size()) / 2.0f + 1.0f;
    stamp = {drawingTex.get(), brushTexture.diffuse, brushColor, eraserOn, matDiffuse->GetVector("_MainTexSizeOffset")};
    return {glm::floor(centre - reach), glm::ceil(centre + reach)};
}

void SingleLayerBrushBaker::SaveToCache() {
    if (!drawingTex) return;
    Log("Saved to cache");
    TexturePtr entry = Texture::Create(width, height);
    GetEngine().graphics.Copy(*drawingTex, entry.get());
    History().Add(std::move(entry));
}

void SingleLayerBrushBaker::Restore(const Texture* entry) {
    if (!entry) return;
    GetEngine().graphics.Copy(*entry, drawingTex.get());
    ShowChange();
}

bool SingleLayerBrushBaker::ShowChange(std::optional<Rect> pixels) {
    layerBaker->textureList[layerBaker->selectedLayer].tex = drawingTex;
    layerBaker->hasUnsavedChanges = true;
    if (pixels) return layerBaker->BakeArea(*pixels, &stamp);
    return layerBaker->BakeTextures();
}

}  // namespace holeshot
