/*
 * Each frame hands the picked colour and the zoom to the painter and the camera, then works out
 * which buttons can be pressed from the state of the painter and the baker.
 */
#include "livery/livery_editor_handler.h"

namespace holeshot {
namespace {

/// Half the view's height, were the zoom 0.
constexpr float kWidestView = 4;

}  // namespace

void LiveryEditorHandler::TogglePeek() {
    // Flipped first, because ToggleCanvas copies the flag into the canvas material.
    layerBaker->canvasViewOn = !layerBaker->canvasViewOn;
    layerBaker->ToggleCanvas();
}

Task<> LiveryEditorHandler::SaveLivery() {
    const bool saved = co_await layerBaker->SendTexturesToInventory();
    wasSaved = saved;
    if (!saved) onSaveFailed();
}

void LiveryEditorHandler::LoadColorCache(int index) {
    proceduralColor->color = colorCacheColorBtns.at(index)->color;
    const Vec3 hsv = proceduralColor->color.ToHsv();
    // The sliders follow the cached colour; the alpha slider stays where it was.
    hslControl->hue->SetValue(hsv.x);
    hslControl->saturation->SetValue(hsv.y);
    hslControl->lightness->SetValue(hsv.z);
}

void LiveryEditorHandler::OnFrame() {
    SingleLayerBrushBaker& painter = *singleLayerBrushBaker;
    painter.brushColor = proceduralColor->color;
    painter.zoomAmount = zoomSlider->Value();
    // A higher zoom shows less: 1 gives a half height of 3.
    cam->orthographicSize = kWidestView - zoomSlider->Value();

    undoButton->interactable = !painter.drawingButtonPressed && painter.History().CanUndo();
    redoButton->interactable = painter.History().CanRedo();
    // Stays pressable until a first save succeeds, even without strokes.
    saveButton->interactable = !wasSaved || layerBaker->hasUnsavedChanges;
    saveCaption->SetText(saveButton->interactable ? "Save" : "Saved");
}

}  // namespace holeshot
