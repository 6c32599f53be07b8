/*
 * Carries a rim's look from a RimObject to a shader material in three steps: StoreRim copies
 * textures and spoke counts into fields, FillRimEntries spreads the textures over textureList, and
 * RenderRim writes the entries, counts and colours to rimMaterial. A new rim reaches the picture
 * only after all three have run in that order. The text "(Instance)" in a material's name marks
 * one that may be overwritten or taken off its renderer.
 */
#include "vehicle/rendering/rim_renderer.h"

#include "engine/engine.h"
#include "engine/gfx/renderer.h"
#include "stores/items/cosmetic_parts.h"

namespace holeshot {
namespace {

struct RimLayer {
    WheelComponentType type;
    /// How its shader parameters begin.
    std::string_view prefix;
    // Pointers to members rather than textures, so that one constant table serves whichever
    // renderer it is applied to.
    TexturePtr RimRenderer::*diffuse, RimRenderer::*decal, RimRenderer::*normal;
};

constexpr RimLayer kRimLayers[] = {
    {WheelComponentType::Barrel, "_Barrel", &RimRenderer::lipDiffuse, &RimRenderer::lipDecal, &RimRenderer::lipNormal},
    {WheelComponentType::SpokeB, "_SpokeB", &RimRenderer::spokeBDiffuse, &RimRenderer::spokeBDecal,
     &RimRenderer::spokeBNormal},
    {WheelComponentType::SpokeA, "_SpokeA", &RimRenderer::spokeADiffuse, &RimRenderer::spokeADecal,
     &RimRenderer::spokeANormal},
};

// Gives nullptr for a type that the table lacks, and both callers then pass over the entry.
const RimLayer* LayerOf(const WheelTextures& entry) {
    const auto* found = std::ranges::find(kRimLayers, entry.type, &RimLayer::type);
    return found == std::end(kRimLayers) ? nullptr : found;
}

void Show(const MaterialPtr& material, Object* object) {
    if (auto* renderer = object ? object->Get<Renderer>() : nullptr) renderer->material = material;
}

}  // namespace

void RimRenderer::StoreRim(const RimObject& rim) {
    spokeADiffuse = rim.spokeADiffuse;
    spokeADecal = rim.spokeADecal;
    spokeANormal = rim.spokeANormal;
    spokeBDiffuse = rim.spokeBDiffuse;
    spokeBDecal = rim.spokeBDecal;
    spokeBNormal = rim.spokeBNormal;
    lipDiffuse = rim.lipDiffuse;
    lipDecal = rim.lipDecal;
    lipNormal = rim.lipNormal;
    spokeCountA = rim.spokeCountA;
    spokeCountB = rim.spokeCountB;
}

void RimRenderer::StoreStockRim(const RimObject& rim) {
    StoreRim(rim);
    rimColorA = rim.stockColorA;
    rimColorB = rim.stockColorB;
}

void RimRenderer::UpdateEntryNamesAndSizes() {
    for (WheelTextures& entry : textureList) {
        entry.UpdateName();
        if (entry.diffuse) entry.size = entry.diffuse->Size();
    }
}

void RimRenderer::FillRimEntries() {
    for (WheelTextures& entry : textureList) {
        if (const RimLayer* layer = LayerOf(entry)) {
            // Empty textures are copied too, so a rim without a decal clears the one that the rim
            // before it left here.
            entry.diffuse = this->*layer->diffuse;
            entry.decal = this->*layer->decal;
            entry.normal = this->*layer->normal;
        }
    }
}

void RimRenderer::RenderRim(int blurPasses, Switches switches) {
    if (!rimMaterial) return;
    rimMaterial->SetInt("_BlurPasses", blurPasses);
    rimMaterial->SetFloat("_SpokeACount", static_cast<float>(spokeCountA));
    rimMaterial->SetFloat("_SpokeBCount", static_cast<float>(spokeCountB));
    rimMaterial->SetColor("_RimColorA", rimColorA);
    rimMaterial->SetColor("_RimColorB", rimColorB);
    for (const WheelTextures& entry : textureList) {
        const RimLayer* layer = LayerOf(entry);
        if (!layer) continue;
        const std::string prefix(layer->prefix);
        // Obeyed writes the switch and leaves a disabled entry's textures as they were in the
        // material. Ignored leaves the switch alone and writes the textures regardless. For the
        // Barrel entry the names come out as "_BarrelEnabled", "_BarrelDiffuse" and so on.
        if (switches == Switches::Obeyed) {
            rimMaterial->SetInt(prefix + "Enabled", entry.enabled);
            if (!entry.enabled) continue;
        }
        rimMaterial->SetTexture(prefix + "Diffuse", entry.diffuse);
        rimMaterial->SetTexture(prefix + "Decal", entry.decal);
        rimMaterial->SetTexture(prefix + "Normal", entry.normal);
    }
}

void RimRenderer::CreateMaterial(MaterialPtr& material, std::string_view shader, std::string name, Object* shownOn) {
    // An existing material is neither replaced nor put on `shownOn`, so calling this again changes
    // nothing.
    if (material) return;
    material = GetEngine().graphics.CreateMaterial(shader, std::move(name));
    Show(material, shownOn);
}

void RimRenderer::CreateRimMaterial(Object* shownOn) {
    CreateMaterial(rimMaterial, "Shader Graphs/rimLit", "Rim Material (Instance)", shownOn);
}

void RimRenderer::TakePlace(MaterialPtr& made, MaterialPtr old, Object* shownOn) {
    // One that came with the template may be shared, and is never written over.
    if (!made || !old || old->name.find("(Instance)") == std::string::npos) return;
    *old = *made;
    // The old object now has the new values, so whoever still points to it sees them, and `made`
    // and the renderer go back to that same object.
    made = std::move(old);
    Show(made, shownOn);
}

void RimRenderer::DestroyMaterial(MaterialPtr& material, Object* shownOn) {
    if (material && material->name.find("(Instance)") != std::string::npos) Show(nullptr, shownOn);
    material = nullptr;
}

}  // namespace holeshot
