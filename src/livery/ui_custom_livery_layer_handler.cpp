/*
 * Keeps one button for each layer in the baker's texture list, and passes the choice of a button
 * through the handler to the editor. A button's index is its place in both the button list and the
 * texture list, so the buttons must be built again when layers are added, removed or reordered.
 */
#include "livery/ui_custom_livery_layer_handler.h"

namespace holeshot {

void UI_CustomLiveryLayerTab::SelectLayer() { layerHander->SetSelectedLayer(layerIndex); }

void UI_CustomLiveryLayerTab::Mark(bool selected) {
    isSelected = selected;
    selectObj->SetActive(selected);
}

void UI_CustomLiveryLayerHandler::BuildButtons() {
    buttonContainer->DestroyChildrenNow();
    buttons.clear();
    for (const LiveryTexture& layer : layerBaker->textureList) {
        auto& tab = *buttonContainer->Instantiate(buttonTemplate).GetInChildren<UI_CustomLiveryLayerTab>();
        tab.layerHander = this;
        tab.layerIndex = static_cast<int>(buttons.size());
        tab.layerName->SetText(layer.name);
        tab.GetObject().name = "Button " + layer.name;
        buttons.emplace_back(tab);
    }
    UpdateLayerTextures();
    // at() throws if the selected layer has no button, as it would with an empty list.
    selectedButton = buttons.at(layerBaker->selectedLayer);
    selectedButton->Mark(true);
}

void UI_CustomLiveryLayerHandler::SetSelectedLayer(int index) {
    // Choosing the selected layer again stops here, so the editor is told only of a change.
    if (!FindAt(buttons, index) || index == selectedButton->layerIndex) return;
    Log("SetSelectedLayer {}", index);
    selectedButton->Mark(false);
    selectedButton = buttons[index];
    selectedButton->Mark(true);
    editorHandler->SelectLayer(index);
}

void UI_CustomLiveryLayerHandler::UpdateLayerTextures() {
    for (UI_CustomLiveryLayerTab* tab : buttons) {
        if (tab) tab->layerTexture->sprite = layerBaker->textureList[tab->layerIndex].tex;
    }
}

}  // namespace holeshot
