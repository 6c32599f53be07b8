#include "vehicle/rendering/rim_icons.h"

#include "engine/engine.h"
#include "engine/gfx/renderer.h"

namespace holeshot {
namespace {

void BuildStage(Object& stage) {
    constexpr int kStageLayer = 31;
    stage.name = "Rim Icon Stage";

    Object& rim = stage.AddChild("Rim", kForward);
    rim.layer = kStageLayer;
    rim.SetActive(false);
    rim.Add<MeshRenderer>(Mesh::Upright(Vec2(1)));

    auto& camera = stage.AddChild("Camera").Add<Camera>();
    camera.SetEnabled(false);
    camera.orthographic = true;
    camera.orthographicSize = 0.5f;
    camera.clearColor = kClear;
    camera.layerMask = 1u << kStageLayer;

    auto& renderer = stage.Add<IconRimRenderer>();
    renderer.renderCam = camera;
    renderer.rim = rim;
}

}  // namespace

TexturePtr IconRimRenderer::RenderIcon(const RimObject* rimObject, std::optional<std::pair<Color, Color>> carPaint) {
    paint = carPaint;
    SetupWheel(rimObject);
    // The rim is on stage only for its own picture, as other stages share the layer.
    rim->SetActive(true);
    renderCam->target = Texture::Create(kIconSize, kIconSize);
    renderCam->Render();
    rim->SetActive(false);
    // Shown from a copy: the software renderer holds up every later draw that reads a picture that triangles were
    // drawn into, but not one that was copied there.
    TexturePtr icon = Texture::Create(kIconSize, kIconSize);
    GetEngine().graphics.Copy(*std::exchange(renderCam->target, nullptr), icon.get());
    return icon;
}

void IconRimRenderer::SetupWheel(const RimObject* rimObject) {
    DestroyMaterials();
    UpdateEntryNamesAndSizes();
    CreateMaterials();
    UpdateRimData(rimObject);
}

void IconRimRenderer::UpdateRimData(const RimObject* rimObject) {
    if (!rimObject) return;
    StoreStockRim(*rimObject);
    if (paint) std::tie(rimColorA, rimColorB) = *paint;
    CreateMaterials();
    FillRimEntries();
    RenderWheel();
}

void IconRimRenderer::CreateMaterials() {
    CreateMaterial(rimMaterial, "Shader Graphs/rimLitIcon", "Rim Icon Material (Instance)", rim);
}

void RimIconScript::Init() {
    CreateMaterials();
    UpdateRimData();
}

void RimIconScript::CreateMaterials() {
    CreateRimMaterial(nullptr);
    rimMaterial->SetInt("_BlurPasses", 0);
}

void RimIconScript::UpdateRimData() {
    if (!rimMaterial || !rimObject) return;
    StoreStockRim(*rimObject);
    FillRimEntries();
    RenderWheel();
}

IconRimRenderer& BuildRimIconStage(Object& parent) {
    // Far from whatever else uses the stage layer.
    return *parent.Instantiate(BuildStage, {0, -500, 0}).Get<IconRimRenderer>();
}

}  // namespace holeshot
