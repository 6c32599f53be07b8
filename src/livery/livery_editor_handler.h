#pragma once

#include "engine/base/log.h"
#include "livery/hsl_slider.h"
#include "livery/single_layer_brush_baker.h"

namespace holeshot {

/// The editor's buttons, and the link from the colour picker and the zoom slider to the painter and the camera.
class LiveryEditorHandler : public Component {
public:
    void ToolBrush() { singleLayerBrushBaker->eraserOn = false; }
    void ToolEraser() { singleLayerBrushBaker->eraserOn = true; }
    void Move() { singleLayerBrushBaker->moveMode = !singleLayerBrushBaker->moveMode; }
    void TogglePeek();
    void Draw() { singleLayerBrushBaker->Draw(); }
    void SelectLayer(int index) { layerBaker->SwitchLayer(index); }
    Task<> SaveLivery();
    void SaveColorCache(int index) { colorCacheColorBtns.at(index)->color = proceduralColor->color; }
    void LoadColorCache(int index);
    /// Asks first when there are strokes to lose.
    void Leave() { layerBaker->hasUnsavedChanges ? onAskToDiscard() : onLeave(); }

    // No control is bound to these.
    void Undo() { Log("Pressed UNDO"); }
    void Redo() { Log("Pressed REDO"); }
    void CreateLayer() { Log("Pressed CREATE layer button"); }
    void DeleteLayer() { Log("Pressed DELETE layer button"); }
    void MoveLayerUp() { Log("Moving selected layer UP if possible"); }
    void MoveLayerDown() { Log("Moving selected layer DOWN if possible"); }
    void StoppedDrawing() { Log("Stopped drawing, regenerate preview layers"); }
    void SwitchDarkTheme() { Log("Switched to dark theme"); }
    void SwitchBrushSpeed() { Log("Switched to light theme"); }
    void Rotate() {}
    void FlipHorizontal() {}
    void FlipVertical() {}

    /// Its colour is the brush's.
    Ref<Graphic> proceduralColor;
    std::vector<Ref<Graphic>> colorCacheColorBtns;
    Ref<HSLSlider> hslControl;
    Ref<LayerBaker> layerBaker;
    Ref<SingleLayerBrushBaker> singleLayerBrushBaker;
    Ref<Camera> cam;
    /// Its values must lie between 0.1 and 4.
    Ref<Slider> zoomSlider;
    Ref<Button> undoButton, redoButton, saveButton;
    Ref<Label> saveCaption;

    Event<> onLeave;
    Event<> onAskToDiscard;
    /// The strokes stay, still to be saved.
    Event<> onSaveFailed;

protected:
    void OnFrame() override;

private:
    bool wasSaved = false;
};

}  // namespace holeshot
