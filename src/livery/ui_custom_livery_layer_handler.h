#pragma once

#include "engine/ui/label.h"
#include "livery/livery_editor_handler.h"

namespace holeshot {

/// The button of one layer.
class UI_CustomLiveryLayerTab : public Component {
public:
    void SelectLayer();
    void Mark(bool selected);

    int layerIndex = 0;
    Ref<Image> layerTexture;
    Ref<Label> layerName;
    bool isSelected = false;
    Ref<UI_CustomLiveryLayerHandler> layerHander;
    Ref<Object> selectObj;
};

/// Keeps a button for each layer, with a picture of what is on it.
class UI_CustomLiveryLayerHandler : public Component {
public:
    void BuildButtons();
    void SetSelectedLayer(int index);
    void UpdateLayerTextures();

    std::vector<Ref<UI_CustomLiveryLayerTab>> buttons;
    /// Gives its object a UI_CustomLiveryLayerTab, on itself or below.
    Template buttonTemplate;
    Ref<LayerBaker> layerBaker;
    Ref<LiveryEditorHandler> editorHandler;
    Ref<UI_CustomLiveryLayerTab> selectedButton;
    Ref<Object> buttonContainer;

protected:
    void OnStart() override { BuildButtons(); }
};

}  // namespace holeshot
