#pragma once

#include <span>

#include "core/persistent_player.h"
#include "engine/scene/event.h"
#include "livery/livery_baker.h"
#include "livery/plain_types.h"

namespace holeshot {

class SingleLayerBrushBaker;
class UI_CustomLiveryLayerHandler;

inline constexpr int kLiveryLayers = 4;

/// Draws the material over only these pixels of the target, which keeps the rest.
void DrawOver(Graphics& graphics, const Material& material, Rect pixels, Texture& target);
/// The same, painted beside the frame's other kept pictures with what the target held around those pixels: they are
/// copied into place together, so that a stroke waits for the renderer once.
void PaintBeside(Graphics& graphics, const Material& material, Rect pixels, const TexturePtr& target);

/// Lays the layers over one another on those pixels of the target, with the material of "Bake/Stack", to the byte as
/// blending each onto the last would. `straighten` divides the colours by their alpha, for a picture to be shown;
/// without it they stay multiplied. A `stamp` on a whole layer that lies square on the canvas is laid as the layer is
/// stacked, to the byte as "Bake/Brush" lays it, from the layer as it was: the stack is then painted beside the stamp.
/// False when the stamped layer is shown but not square, and has to be stacked again once it holds the stamp.
bool StackLayers(Graphics& graphics, Material& stack, std::span<const LiveryTexture* const> layers, Rect pixels,
                 const TexturePtr& scratch, const TexturePtr& target, bool straighten = true,
                 const LayerStamp* stamp = nullptr);

/// Slot 0 is a placeholder, and a slot without layers has nowhere to keep a stroke.
bool IsEditable(CustomLiveryInventory& inventory, int slotId);

/// Holds the layers of the livery that is being edited, and bakes them into what the car and the canvas show.
class LayerBaker : public LiveryBaker {
public:
    explicit LayerBaker(PersistentPlayer& persistent) : persistent(persistent) {}

    bool BakeTextures();
    /// Bakes again only the pixels that a stamp has changed, laying the stamp itself when one is given, as StackLayers.
    bool BakeArea(Rect pixels, const LayerStamp* stamp = nullptr);
    /// Writes the layers, the composite and the index as one transaction. False when an image could not be written.
    Task<bool> SendTexturesToInventory();

    void SwitchLayer(int index);
    void ClearLayer(int index);
    void CreateNewLayer() { textureList.emplace_back("New Layer :)"); }
    /// Makes every layer blank.
    void ReloadLayerTextures();
    void GenerateLayerButtonsUI();

    void UpdateBrush(const LE_BrushObject* brush);
    void ToggleCanvas();
    void SetCursorPos(float x, float y);

    PersistentPlayer& persistent;
    Ref<SingleLayerBrushBaker> singleLayerBaker;
    Ref<UI_CustomLiveryLayerHandler> layerHandler;
    CustomLiveryInventory& customLiveryInventory = persistent.customLiveryInventory;
    int customLiveryInventoryID = 0;
    /// Later layers cover earlier ones.
    std::vector<LiveryTexture> textureList;
    /// Its texture is drawn into and never replaced, so whatever shows it stays up to date.
    LiveryTexture bakedLayersTexture{"Composite"};
    /// What the car shows: the composite as it was at the start of the frame, so that the car's body, painted from it,
    /// goes beside the stroke's stamp and stack rather than waiting for them. Nobody sees a frame's delay.
    TexturePtr carLivery = Texture::Create(width, height);
    Ref<VehicleRenderer> vehicleRender;
    MaterialPtr bakeMaterial;
    int selectedLayer = 0;
    Ref<MeshRenderer> canvasRender;
    MaterialPtr canvasMaterial;
    /// The canvas's edge, in a shader that costs far less a pixel than the cursor's.
    Ref<MeshRenderer> canvasEdgeRender;
    bool canvasViewOn = false;
    bool dataLoaded = false;
    const LE_BrushObject* currentBrush = nullptr;

    bool hasUnsavedChanges = false;
    /// The player has chosen no livery that can be edited.
    Event<> onNothingToEdit;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void LoadLayers();
    /// Brings the car's livery up to the composite.
    void ShowOnCar();
    void CheckCanvasMaterial();
    /// Gives the canvas only the pieces that its shader has something to draw on.
    void FitCanvas();
    bool Flatten(std::initializer_list<std::span<const LiveryTexture>> stacks, Rect pixels, const TexturePtr& target,
                 const LayerStamp* stamp = nullptr);
    Task<> GiveUp();

    /// The composite's version that the car shows.
    uint64_t shownOnCar = 0;
    /// How many layers came from the slot's files. No other file is written.
    int storedLayers = 0;
    /// The slot's layers beyond those of the editor: on the car, over the others, and kept as they are.
    std::vector<LiveryTexture> lockedLayers;
};

}  // namespace holeshot
