/*
 * Builds a wheel's quads and materials and pushes textures, colours, blur and rotation into them.
 * The methods that take textures store them and then run the matching material update, which does
 * nothing while its material is missing; SetupWheel reads the same fields later, so textures may
 * arrive before it. Rim and tire updates end in RenderWheel, which refreshes all three parts,
 * while a brake update touches the brake alone. The three material pointers name separate
 * materials, or one shared material when the wheel is drawn whole.
 */
#include "vehicle/rendering/wheel_renderer.h"

#include "engine/gfx/renderer.h"

namespace holeshot {
namespace {

/// Covers only what a layer's shader can reach, in wheel radii from the hub, as every pixel costs on a slow device.
Mesh WheelQuad(float reach) {
    // The quad and its texture window shrink together, so the picture keeps its scale. A reach of
    // 0.8 gives a side of 2 * 0.297 * 0.8 = 0.475 and texture coordinates from 0.1 to 0.9; a reach
    // of 1 gives 0 to 1.
    return Mesh::Flank(Vec2(2 * kWheelRadius * reach), {Vec2(0.5f - reach / 2), Vec2(0.5f + reach / 2)});
}

}  // namespace

void WheelRenderer::OnStart() {
    SetupWheel();
    wheelOffset = GetObject().LocalPosition().x;
}

void WheelRenderer::SetupWheel() {
    // Needs both the flag and the quad; a wheel without `whole` falls back to three layers.
    if (drawnWhole && whole) return SetupWhole();
    // These copies outlive DestroyMaterials, so that TakePlace can still be given the old
    // materials once the new ones exist.
    MaterialPtr oldRim = rimMaterial, oldBrake = brakeMaterial, oldTire = tireMaterial;
    DestroyMaterials();
    UpdateEntryNamesAndSizes();
    CreateMaterials();
    TakePlace(rimMaterial, std::move(oldRim), rim);
    TakePlace(brakeMaterial, std::move(oldBrake), brake);
    TakePlace(tireMaterial, std::move(oldTire), tire);
    UpdateTireMaterial();
    // Fills the rim entries and then renders all three parts again, so the rim pass made by the
    // tire update is repeated with current entries.
    UpdateRimMaterial();
}

void WheelRenderer::SetupWhole() {
    // One copy is enough here, because after an earlier whole setup the brake and tire pointers
    // name this same material.
    MaterialPtr old = rimMaterial;
    DestroyMaterials();
    UpdateEntryNamesAndSizes();
    // Where the layers were moved to meet the road.
    whole->SetLocalPosition(tire->LocalPosition());
    CreateMaterial(rimMaterial, "Shader Graphs/wheelLit", "Wheel Material (Instance)", whole);
    TakePlace(rimMaterial, std::move(old), whole);
    // The layers' parameters have names of their own, so one material takes them all; the layers' quads draw nothing.
    brakeMaterial = tireMaterial = rimMaterial;
    UpdateTireMaterial();
    UpdateRimMaterial();
}

void WheelRenderer::UpdateRimTextures(TexturePtr newSpokeADiffuse, TexturePtr newSpokeADecal,
                                      TexturePtr newSpokeANormal, TexturePtr newSpokeBDiffuse,
                                      TexturePtr newSpokeBDecal, TexturePtr newSpokeBNormal, TexturePtr newLipDiffuse,
                                      TexturePtr newLipNormal, TexturePtr newLipDecal) {
    spokeADiffuse = std::move(newSpokeADiffuse);
    spokeADecal = std::move(newSpokeADecal);
    spokeANormal = std::move(newSpokeANormal);
    spokeBDiffuse = std::move(newSpokeBDiffuse);
    spokeBDecal = std::move(newSpokeBDecal);
    spokeBNormal = std::move(newSpokeBNormal);
    lipDiffuse = std::move(newLipDiffuse);
    lipNormal = std::move(newLipNormal);
    lipDecal = std::move(newLipDecal);
    // A null argument clears its map rather than keeping the former one, since all nine fields
    // were replaced above.
    UpdateRimMaterial();
}

void WheelRenderer::UpdateTireTextures(TexturePtr diffuse, TexturePtr normal, TexturePtr ao, TexturePtr decal,
                                       Color color) {
    tireDiffuse = std::move(diffuse);
    tireNormal = std::move(normal);
    tireAO = std::move(ao);
    tireDecal = std::move(decal);
    tireColor = color;
    UpdateTireMaterial();
}

void WheelRenderer::UpdateBrakeTextures(TexturePtr caliper, TexturePtr disk, TexturePtr emission) {
    caliperDiffuse = std::move(caliper);
    diskDiffuse = std::move(disk);
    diskEmission = std::move(emission);
    // The brake's textures are read straight from these fields, not from the entries of
    // `textureList`, so no entry has to be filled first.
    UpdateBrakeMaterial();
}

void WheelRenderer::UpdateMotionBlur() {
    constexpr float kBlurPerRpm = 0.1f, kMostBlur = 60;
    for (Material* material : {rimMaterial.get(), tireMaterial.get(), brakeMaterial.get()}) {
        if (!material) continue;
        // Blur grows by 0.1 for each revolution a minute and stops at 60, so 300 gives 30 and
        // anything from 600 up gives 60. A negative speed gives 0.
        material->SetFloat("_RotationSpeed", Clamp(wheelRotationSpeed * kBlurPerRpm, 0, kMostBlur));
        // Turns radians into whole turns: half a turn, pi, becomes 0.5.
        material->SetFloat("_Rotation", wheelRotation / (2 * kPi));
    }
}

void WheelRenderer::CreateMaterials() {
    CreateRimMaterial(rim);
    CreateMaterial(brakeMaterial, "Shader Graphs/brakeLit", "Brake Material (Instance)", brake);
    CreateMaterial(tireMaterial, "Shader Graphs/tireLit", "Tire Material (Instance)", tire);
}

void WheelRenderer::DestroyMaterials() {
    DestroyMaterial(rimMaterial, rim);
    DestroyMaterial(brakeMaterial, brake);
    DestroyMaterial(tireMaterial, tire);
}

// Pushes the current state to all three parts without filling any entries, so changed rim or tire
// textures have to go through their own update method first.
void WheelRenderer::RenderWheel() {
    RenderRim(BlurPasses(), Switches::Obeyed);
    UpdateBrakeMaterial();
    RenderTire();
}

void WheelRenderer::UpdateRimMaterial() {
    if (!rimMaterial) return;
    FillRimEntries();
    RenderWheel();
}

// Copies the tire's fields into their entries before rendering. RenderTire takes the decal and
// `ao` from the entries, so a new one set only in the field would not show until this runs.
void WheelRenderer::UpdateTireMaterial() {
    if (!tireMaterial) return;
    tireMaterial->SetFloat("_RimMaskSize", rimMaskSize);
    for (WheelTextures& entry : textureList) {
        if (entry.type == WheelComponentType::TireDecal) entry.diffuse = tireDecal;
        if (entry.type == WheelComponentType::Tire) {
            entry.diffuse = tireDiffuse;
            entry.normal = tireNormal;
            entry.ao = tireAO;
        }
    }
    RenderWheel();
}

void WheelRenderer::UpdateBrakeMaterial() {
    if (!brakeMaterial) return;
    // Behind the spokes, a quarter of the blur's quality is enough.
    brakeMaterial->SetInt(drawnWhole ? "_BrakeBlurPasses" : "_BlurPasses", motionBlur ? motionBlurPasses / 4 : 1);
    brakeMaterial->SetFloat("_BrakeFadeIntensity", brakeFadeIntensity);

    // Caliper and disk share one switch: a single disabled entry turns both off, and so does a
    // list with neither of them. A disabled entry's textures are not sent.
    bool anyPart = false, allEnabled = true;
    for (const WheelTextures& entry : textureList) {
        if (entry.type != WheelComponentType::BrakeCaliper && entry.type != WheelComponentType::BrakeDisk) continue;
        anyPart = true;
        if (!entry.enabled) {
            allEnabled = false;
        } else if (entry.type == WheelComponentType::BrakeCaliper) {
            brakeMaterial->SetTexture("_BrakeCaliperDiffuse", caliperDiffuse);
            brakeMaterial->SetColor("_CaliperColor", caliperColor);
            brakeMaterial->SetVector("_CaliperOffset", {sizeOffset, 0, 0});
        } else {
            brakeMaterial->SetTexture("_BrakeDiskDiffuse", diskDiffuse);
            brakeMaterial->SetTexture("_BrakeDiskEmission", diskEmission);
            brakeMaterial->SetFloat("_BrakeDiskEmissiveIntensity", brakeFadeIntensity);
        }
    }
    brakeMaterial->SetInt("_BrakeEnabled", anyPart && allEnabled);
}

void WheelRenderer::RenderTire() {
    if (!tireMaterial) return;
    tireMaterial->SetInt("_BlurPasses", BlurPasses());
    tireMaterial->SetInt("_TireEnabled", IsEnabled());
    for (const WheelTextures& entry : textureList) {
        if (entry.type == WheelComponentType::TireDecal) tireMaterial->SetTexture("_TireDecal", entry.diffuse);
        if (entry.type == WheelComponentType::Tire) {
            tireMaterial->SetTexture("_TireDiffuse", tireDiffuse);
            tireMaterial->SetTexture("_TireNormal", tireNormal);
            tireMaterial->SetTexture("_TireAO", entry.ao);
            tireMaterial->SetFloat("_RimMaskSize", rimMaskSize);
            tireMaterial->SetColor("_TireColor", tireColor);
        }
    }
}

// The layers take orders 20, 21 and 22, from brake through tire to rim, so the order of the
// addLayer calls decides which lies on top.
WheelRenderer& BuildWheel(Object& wheel) {
    int order = 20;
    const auto addLayer = [&](std::string name, Mesh mesh) -> Object& {
        Object& layer = wheel.AddChild(std::move(name));
        layer.Add<MeshRenderer>(std::move(mesh)).order = order++;
        return layer;
    };
    constexpr float kLargestRim = 0.8f;

    auto& renderer = wheel.Add<WheelRenderer>();
    renderer.brake = addLayer("Brake", WheelQuad(kLargestRim));
    renderer.tire = addLayer("Tire", WheelQuad(1));
    renderer.rim = addLayer("Rim", WheelQuad(kLargestRim));
    // Draws nothing until the wheel is set up to be drawn whole.
    order = renderer.brake->Get<Renderer>()->order;
    // Takes the brake's order, 20, instead of the next free one, 23, so that a wheel drawn whole
    // sits where its lowest layer would.
    renderer.whole = addLayer("Whole", WheelQuad(1));
    using enum WheelComponentType;
    // The tire and brake updates look for these types in the list; without them no tire map would
    // reach its material and `_BrakeEnabled` would stay 0.
    for (const auto type : {Tire, TireDecal, BrakeDisk, BrakeCaliper}) renderer.textureList.emplace_back(type);
    return renderer;
}

}  // namespace holeshot
