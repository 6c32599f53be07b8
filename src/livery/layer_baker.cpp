#include "livery/layer_baker.h"

#include "core/ui_flow_checker.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "livery/canvas_mesh.h"
#include "livery/single_layer_brush_baker.h"
#include "livery/ui_custom_livery_layer_handler.h"

namespace holeshot {
namespace {

/// As many as one pass of the stacking shader takes: a slot's layers beyond the editor's too, so that a stroke on such
/// a livery is stacked beside its stamp.
constexpr size_t kStackedLayers = 8;

constexpr Rect kWholeLivery{Vec2(0), Vec2(kLiveryWidth, kLiveryHeight)};

}  // namespace

void DrawOver(Graphics& graphics, const Material& material, Rect pixels, Texture& target) {
    const Vec2 canvas = target.Size();
    const Rect area{glm::max(pixels.min, Vec2(0)) / canvas, glm::min(pixels.max, canvas) / canvas};
    if (area.IsEmpty()) return;
    const Vec2 extent = area.Size() * 2.0f;
    DrawList list;
    list.With({&material}).AddQuad(Vec3(area.min * 2.0f - 1.0f, 0), kRight * extent.x, kUp * extent.y, area);
    graphics.Draw(list, glm::mat4(1), &target);
}

void PaintBeside(Graphics& graphics, const Material& material, Rect pixels, const TexturePtr& target) {
    const Vec2 canvas = target->Size();
    const Rect area{glm::max(pixels.min, Vec2(0)) / canvas, glm::min(pixels.max, canvas) / canvas};
    // What the target holds, copied texel for texel, and the material over the pixels that change.
    DrawList list;
    list.With({graphics.SharedMaterial("Plain/Opaque").get(), target.get()})
        .AddQuad(Vec3(-1, -1, 0), kRight * 2.0f, kUp * 2.0f);
    if (!area.IsEmpty()) list.With({&material}).AddQuad(Vec3(0), kRight, kUp, area);
    graphics.Unwrap(list, target);
}

bool StackLayers(Graphics& graphics, Material& stack, std::span<const LiveryTexture* const> layers, Rect pixels,
                 const TexturePtr& scratch, const TexturePtr& target, bool straighten, const LayerStamp* stamp) {
    const auto isStamped = [&](const LiveryTexture* layer) {
        return stamp && layer && layer->tex.get() == stamp->layer;
    };
    // Where the stamped layer does not lie square on the canvas, its pixels are not the target's: it is stacked as it
    // is.
    const auto found = std::ranges::find_if(layers, isStamped);
    if (found != layers.end() && ((*found)->offset != Vec2(0) || (*found)->tex->Size() != target->Size())) {
        StackLayers(graphics, stack, layers, pixels, scratch, target, straighten);
        return false;
    }
    if (stamp) {
        stack.SetTexture("_BrushTex", stamp->brush);
        stack.SetColor("_BrushColor", stamp->color);
        stack.SetInt("_IsEraser", stamp->eraser);
        stack.SetVector("_BrushSizeOffset", stamp->sizeOffset);
    }
    // Each pass takes the stack so far and the next layers, and the passes take turns with the scratch picture, so that
    // the last ends on the target.
    const size_t passes = std::max<size_t>(1, (layers.size() + kStackedLayers - 1) / kStackedLayers);
    // A stroke's stack, in one pass, goes beside its stamp.
    const bool beside = stamp && passes == 1;
    TexturePtr below;
    for (size_t pass = 0; pass < passes; ++pass) {
        const size_t first = pass * kStackedLayers;
        const auto these = layers.subspan(first, std::min(kStackedLayers, layers.size() - first));
        int stamped = -1;
        for (size_t i = 0; i < kStackedLayers; ++i) {
            const LiveryTexture* layer = i < these.size() ? these[i] : nullptr;
            if (isStamped(layer)) stamped = static_cast<int>(i);
            stack.SetTexture(fmt::format("_Layer{}", i), layer ? layer->tex : nullptr);
            stack.SetVector(
                fmt::format("_Place{}", i),
                layer ? Vec4(Vec2(layer->tex->Size()), -layer->offset.x, layer->offset.y) : Vec4(1, 1, 0, 0));
        }
        stack.SetInt("_Layers", static_cast<int>(these.size()));
        stack.SetInt("_Stamped", stamped);
        stack.SetInt("_HasBelow", below != nullptr);
        stack.SetTexture("_Below", below);
        stack.SetVector("_Canvas", Vec4(Vec2(target->Size()), 0, 0));
        stack.SetInt("_Straighten", straighten && pass == passes - 1);
        const TexturePtr& into = (passes - 1 - pass) % 2 == 0 ? target : scratch;
        if (beside) {
            PaintBeside(graphics, stack, pixels, into);
        } else {
            DrawOver(graphics, stack, pixels, *into);
        }
        below = into;
    }
    return true;
}

bool IsEditable(CustomLiveryInventory& inventory, int slotId) {
    return slotId >= 1 && inventory.SlotAt(slotId) && !inventory.SlotAt(slotId)->layers.empty();
}

void LayerBaker::OnStart() {
    customLiveryInventoryID = persistent.GetPlayer().CurrentCustomLiverySlotID;
    if (!IsEditable(customLiveryInventory, customLiveryInventoryID)) {
        GiveUp();
        return;
    }
    LoadLayers();
    customLiveryInventory.Load();
    SwitchLayer(0);
    BakeTextures();

    ShowOnCar();
    vehicleRender->liveryEditorMode = true;
    vehicleRender->customLiveryTexture = carLivery;
    vehicleRender->Refresh();
    UpdateBrush(currentBrush);
    dataLoaded = true;
}

void LayerBaker::OnFrame() {
    if (dataLoaded) ShowOnCar();
}

void LayerBaker::ShowOnCar() {
    if (bakedLayersTexture.tex->Version() == shownOnCar) return;
    GetEngine().graphics.Copy(*bakedLayersTexture.tex, carLivery.get());
    shownOnCar = bakedLayersTexture.tex->Version();
}

Task<> LayerBaker::GiveUp() {
    // Leaving at once would take the new player's screen away, when this is the first scene of the run.
    do {
        co_await NextFrame();
    } while (GetEngine().scenes.Find(kStartScene));
    onNothingToEdit();
}

void LayerBaker::LoadLayers() {
    // A layer that the slot has no file for could be painted, but not kept.
    const int files = static_cast<int>(customLiveryInventory.SlotAt(customLiveryInventoryID)->layers.size());
    while (std::ssize(textureList) > files) textureList.pop_back();
    storedLayers = static_cast<int>(textureList.size());
    lockedLayers.clear();
    for (int i = storedLayers; i < files; ++i) lockedLayers.emplace_back("Layer " + std::to_string(i + 1));

    for (int i = 0; i < files; ++i) {
        LiveryTexture& layer = i < storedLayers ? textureList[i] : lockedLayers[i - storedLayers];
        customLiveryInventory.LoadTexture(customLiveryInventoryID, i, /*composite=*/false, layer.tex);
        if (layer.tex->Size() == layer.size) continue;
        // The brush works pixel for pixel, so a smaller picture is set in the middle of a whole layer.
        const LiveryTexture small = layer;
        layer.Create(width, height);
        Flatten({{&small, 1}}, kWholeLivery, layer.tex);
    }
}

bool LayerBaker::BakeTextures() {
    Timed([&] { Flatten({textureList, lockedLayers}, kWholeLivery, bakedLayersTexture.tex); });
    return true;
}

bool LayerBaker::BakeArea(Rect pixels, const LayerStamp* stamp) {
    return Flatten({textureList, lockedLayers}, pixels, bakedLayersTexture.tex, stamp);
}

bool LayerBaker::Flatten(std::initializer_list<std::span<const LiveryTexture>> stacks, Rect pixels,
                         const TexturePtr& target, const LayerStamp* stamp) {
    std::vector<const LiveryTexture*> shown;
    for (const std::span<const LiveryTexture> layers : stacks) {
        for (const LiveryTexture& layer : layers) {
            if (layer.enabled && layer.tex) shown.push_back(&layer);
        }
    }
    return StackLayers(GetEngine().graphics, *bakeMaterial, shown, pixels, scratch, target, /*straighten=*/true, stamp);
}

Task<bool> LayerBaker::SendTexturesToInventory() {
    if (!dataLoaded) co_return false;
    const auto keep = [&](const LiveryTexture& image, int index, bool composite) {
        return customLiveryInventory.SaveTexture(GetEngine().graphics.Read(image.tex.get()), customLiveryInventoryID,
                                                 index, composite);
    };
    BakeTextures();
    bool kept = true;
    for (int i = 0; i < storedLayers; ++i) kept &= keep(textureList[i], i, /*composite=*/false);
    kept &= keep(bakedLayersTexture, 0, /*composite=*/true);
    // Strokes made while the files are written count as unsaved.
    hasUnsavedChanges = false;
    const bool written =
        co_await persistent.ledger.Run(std::move(Deal("Saved a livery").Touches(customLiveryInventory)));
    if (!written || !kept) hasUnsavedChanges = true;
    co_return written&& kept;
}

void LayerBaker::SwitchLayer(int index) {
    if (!FindAt(textureList, index)) return;
    // A stroke that goes on across the change counts once on each layer.
    const bool midStroke = singleLayerBaker->drawingButtonPressed;
    if (midStroke) singleLayerBaker->OnButtonReleased();
    selectedLayer = index;
    singleLayerBaker->drawingTex = textureList[index].tex;
    if (midStroke) singleLayerBaker->OnButtonPressed();
    GenerateLayerButtonsUI();
}

void LayerBaker::ClearLayer(int index) {
    if (!FindAt(textureList, index)) return;
    textureList[index].Create(width, height);
    SwitchLayer(selectedLayer);
    hasUnsavedChanges = true;
    BakeTextures();
}

void LayerBaker::ReloadLayerTextures() {
    for (int i = 0; i < std::ssize(textureList); ++i) ClearLayer(i);
}

void LayerBaker::GenerateLayerButtonsUI() {
    if (layerHandler) layerHandler->UpdateLayerTextures();
}

void LayerBaker::CheckCanvasMaterial() {
    if (canvasMaterial) return;
    canvasMaterial =
        GetEngine().graphics.CreateMaterial("Shader Graphs/canvasLiveryEditor", "m_canvasMaterial (Instance)");
    canvasMaterial->SetTexture("_LiveryTexture", bakedLayersTexture.tex);
    canvasRender->material = canvasMaterial;
    if (canvasEdgeRender) canvasEdgeRender->material = GetEngine().graphics.CreateMaterial("Livery/CanvasEdge");
    FitCanvas();
}

void LayerBaker::FitCanvas() {
    if (!canvasRender || !canvasMaterial) return;
    const Vec2 cursorOffset = canvasMaterial->GetVector("_CursorOffset");
    const bool wholeCanvas = canvasMaterial->GetFloat("_CanvasViewOn") != 0;
    canvasRender->SetMesh(CanvasMesh(cursorOffset, wholeCanvas));
    if (canvasEdgeRender) canvasEdgeRender->SetMesh(CanvasEdgeMesh(cursorOffset, wholeCanvas));
}

void LayerBaker::UpdateBrush(const LE_BrushObject* brush) {
    currentBrush = brush;
    if (!brush) return;
    CheckCanvasMaterial();
    canvasMaterial->SetTexture("_Cursor", brush->brushCursor);
}

void LayerBaker::ToggleCanvas() {
    if (!canvasMaterial) return;
    Log("Canvas Mat not null");
    canvasMaterial->SetInt("_CanvasViewOn", canvasViewOn);
    FitCanvas();
}

void LayerBaker::SetCursorPos(float x, float y) {
    if (!canvasMaterial) return;
    canvasMaterial->SetVector("_CursorOffset", {x, y, 0, 0});
    FitCanvas();
}

}  // namespace holeshot
