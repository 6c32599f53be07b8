/*
 * Turns a car's fields and layers into five materials, a set of baked maps and meshes cut to fit
 * them. A refresh first restyles, which renews the materials and writes the fields to them, and
 * then bakes, either at once or in OnLateFrame by way of bakeDue. The bake is skipped while its
 * key matches `baked`, and a car with keepsBake set may take its maps and meshes from a store
 * shared by such cars. Materials must exist before the baked maps are shown on them, so the
 * restyling comes first.
 */
#include "vehicle/rendering/vehicle_renderer.h"

#include <array>
#include <list>

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "stores/items/cosmetic_parts.h"
#include "vehicle/rendering/body_hull.h"

namespace holeshot {
namespace {

void Fit(MeshRenderer* renderer, const BodyHull& hull) {
    if (renderer) renderer->SetMesh(hull.ToMesh());
}

}  // namespace

void SetCoat(Material& material, const Finish& coat, float rimlight) {
    material.SetFloat("_Highlight", coat.highlight);
    material.SetFloat("_PaintContrast", coat.paintContrast);
    material.SetColor("_ColorHigh", coat.colorHigh);
    material.SetColor("_ColorLow", coat.colorLow);
    material.SetInt("_PearlOn", coat.pearlOn);
    material.SetColor("_ColorPearl", coat.pearlColor);
    material.SetFloat("_PearlEffect", coat.pearlEffect);
    material.SetFloat("_StudioLightStrength", rimlight);
}

void VehicleRenderer::OnCreate() {
    if (!GetObject().IsActiveInScene()) return;
    // OnStart does the same again. When the bake is put off, both calls only raise bakeDue, and
    // one bake serves them; otherwise the second finds its key unchanged unless something baked
    // has changed in between.
    dressedAsItStarts ? RefreshLater() : Refresh();
}

void VehicleRenderer::OnStart() { dressedAsItStarts ? RefreshLater() : Refresh(); }

void VehicleRenderer::OnLateFrame() {
    // BakeTextures lowers the flag itself, so several late refreshes in one frame cost a single
    // bake, and a direct Refresh cancels one still due.
    if (bakeDue) BakeTextures();
}

void VehicleRenderer::Refresh() {
    Restyle();
    BakeTextures();
}

void VehicleRenderer::RefreshLater() {
    Restyle();
    bakeDue = true;
}

void VehicleRenderer::Restyle() {
    // Must come first: the updates below write into the materials that this leaves in the fields,
    // and UpdateWheelWell uses its material without checking for null.
    RenewMaterials();
    UpdateTextures();
    UpdatePaint();
    UpdateWindowTint(windowTintObject);
    UpdateLights();
    UpdateLightColors(tintFront, tintRear, bulbFront, bulbRear);
    UpdateExhaust();
    UpdateWheelWell();
}

void VehicleRenderer::CleanupMaterial() {
    vehicleMaterial = emissionMaterial = windowMaterial = windowLiveryMaterial = wheelWellMaterial = nullptr;
    for (MeshRenderer* renderer : {GetObject().Get<MeshRenderer>(), emissionRend.Get(), windowRend.Get(),
                                   windowLiveryRend.Get(), wheelWellRend.Get()}) {
        if (renderer) renderer->material = nullptr;
    }
}

void VehicleRenderer::RenewMaterials() {
    const std::array places{&vehicleMaterial, &emissionMaterial, &windowMaterial, &windowLiveryMaterial,
                            &wheelWellMaterial};
    // Holds the old materials while CleanupMaterial empties the fields, which also makes
    // CheckMaterial see all five as missing and build fresh ones.
    std::array<MaterialPtr, places.size()> old;
    for (size_t i = 0; i < places.size(); ++i) old[i] = *places[i];
    CleanupMaterial();
    CheckMaterial();
    // Each new one is put where the old one stood, so that a refresh that changes nothing keeps what was painted with
    // them, such as the pictures of a car on show.
    for (size_t i = 0; i < places.size(); ++i) {
        // Nothing stood here before, as on the first refresh, so the fresh material stays in its
        // place.
        if (!old[i]) continue;
        *old[i] = **places[i];
        *places[i] = old[i];
    }
    // CheckMaterial has put the fresh materials on the renderers, so those must be pointed at the
    // ones that ended up in the fields. Without this, later updates would change materials that no
    // renderer here draws with.
    for (const auto& [renderer, material] : {std::pair{GetObject().Get<MeshRenderer>(), vehicleMaterial},
                                             {emissionRend.Get(), emissionMaterial},
                                             {windowRend.Get(), windowMaterial},
                                             {windowLiveryRend.Get(), windowLiveryMaterial},
                                             {wheelWellRend.Get(), wheelWellMaterial}}) {
        if (renderer) renderer->material = material;
    }
}

void VehicleRenderer::CheckMaterial() {
    const auto check = [&](MaterialPtr& material, std::string shader, std::string name, MeshRenderer* renderer) {
        // Since an existing material is kept, a change of liveryEditorMode has no effect here
        // until the materials are cleared, as Refresh does.
        if (material) return;
        // Made even when there is no renderer to show it, so that after CheckMaterial all five
        // fields can be used.
        material = GetEngine().graphics.CreateMaterial("Shader Graphs/" + shader, name + " (Instance)");
        if (renderer) renderer->material = material;
    };
    MeshRenderer* bodyRend = GetObject().Get<MeshRenderer>();
    if (liveryEditorMode) {
        check(vehicleMaterial, "vehicleLitEditor", "m_vehicleEditor", bodyRend);
        check(windowLiveryMaterial, "windowLiveryEditor", "m_windowLiveryEditor", windowLiveryRend);
    } else {
        check(vehicleMaterial, "vehicleLit", "m_vehicle", bodyRend);
        check(windowLiveryMaterial, "windowLiveryLit", "m_windowLivery", windowLiveryRend);
    }
    check(emissionMaterial, "vehicleEmissionLit", "m_emission", emissionRend);
    check(windowMaterial, "windowLit", "m_window", windowRend);
    check(wheelWellMaterial, "wheelWell", "m_wheelWell", wheelWellRend);
}

void VehicleRenderer::UpdatePaint() {
    CheckMaterial();
    // Written here as well as in SetCoat, so that a car without a paint object still gets its rim
    // light.
    vehicleMaterial->SetFloat("_StudioLightStrength", rimlightIntensity);
    if (paintObject) {
        SetCoat(*vehicleMaterial, *paintObject, rimlightIntensity);
        vehicleMaterial->SetColor("_Recoat", paintObject->recoatColor);
        vehicleMaterial->SetFloat("_RecoatStrength", paintObject->recoatStrength);
        vehicleMaterial->SetFloat("_PaintGloss", paintObject->paintGloss);
        vehicleMaterial->SetFloat("_PaintMetal", paintObject->paintMetal);
    }
    // The custom livery wins and goes without a gloss map. With neither livery, both textures are
    // set to null, which clears what an earlier one left. The body and the window livery get the
    // same pair, so a design runs on across the glass.
    const bool wrapped = liveryObject && !customLiveryTexture;
    for (const MaterialPtr& material : {vehicleMaterial, windowLiveryMaterial}) {
        material->SetTexture("_LiveryTexture", wrapped ? liveryObject->liveryDiffuse : customLiveryTexture);
        material->SetTexture("_LiveryGloss", wrapped ? liveryObject->liveryGloss : nullptr);
    }
}

void VehicleRenderer::UpdateWindowTint(const WindowTintObject* _object) {
    // No tint object leaves the glass as it is, rather than clearing it.
    if (!_object) return;
    CheckMaterial();
    SetCoat(*windowMaterial, *_object, rimlightIntensity);
    windowMaterial->SetFloat("_WindowOpacity", _object->tintOpacity);
}

void VehicleRenderer::UpdateLights() {
    if (!emissionMaterial) return;
    emissionMaterial->SetInt("_HeadlightStrength", lightFrontIntensity);
    // Braking scales the rear lights, and the result is cut to a whole number: intensity 3 with a
    // multiplier of 0.5 gives 4.5, written as 4. A multiplier of 0 leaves the intensity unchanged.
    emissionMaterial->SetInt("_BrakelightStrength", Truncate((1 + lightBrakingMultiplier) * lightRearIntensity));
    emissionMaterial->SetInt("_ReverseStrength", lightReverseIntensity);
    emissionMaterial->SetInt("_SignalStrength", lightSignalIntensity);
}

void VehicleRenderer::UpdateLightColors(Color _tintFront, Color _tintRear, Color _bulbFront, Color _bulbRear) {
    if (!emissionMaterial) return;
    emissionMaterial->SetColor("_TintFront", _tintFront);
    emissionMaterial->SetColor("_TintRear", _tintRear);
    emissionMaterial->SetColor("_BulbFront", _bulbFront);
    emissionMaterial->SetColor("_BulbRear", _bulbRear);
}

void VehicleRenderer::UpdateExhaust() {
    if (!exhaustTipObject || !vehicleMaterial) return;
    vehicleMaterial->SetTexture("_ExhaustDiffuseTexture", exhaustTipObject->diffuse);
    vehicleMaterial->SetTexture("_ExhaustNormalTexture", exhaustTipObject->normal);
    vehicleMaterial->SetVector("_ExhaustOffset", Vec4(exhaustOffset, 0, 0));
    vehicleMaterial->SetFloat("_ExhaustHeat", exhaustHeat);
}

/// Bakes of cars that look the same on every visit, for the whole run.
class VehicleRenderer::KeptBakes : public Component {
public:
    // The store is a component on the root of the lasting scene, added on first use, so cars find
    // the same one.
    static KeptBakes& Of(Engine& engine) {
        Object& root = engine.scenes.Lasting().Root();
        KeptBakes* kept = root.Get<KeptBakes>();
        return kept ? *kept : root.Add<KeptBakes>();
    }

    /// Makes it the newest.
    const Bake* Find(const BakeKey& key) {
        const auto found = std::ranges::find(bakes, key, &std::pair<BakeKey, Bake>::first);
        if (found == bakes.end()) return nullptr;
        // Moves the list node to the end without copying the bake. Being last also makes it the
        // last in line to be dropped by Keep.
        bakes.splice(bakes.end(), bakes, found);
        return &bakes.back().second;
    }

    void Keep(BakeKey key, Bake bake) {
        // Makes room before adding, so the list never passes kKeptBakes: with 16 held, a 17th
        // pushes out the one unused for longest. Keep does not look for an equal key, so call it
        // only after Find has failed.
        if (bakes.size() == kKeptBakes) bakes.pop_front();
        bakes.emplace_back(std::move(key), std::move(bake));
    }

private:
    /// Oldest first.
    std::list<std::pair<BakeKey, Bake>> bakes;
};

void VehicleRenderer::BakeTextures() {
    bakeDue = false;
    // `baked` is empty until the first bake, and an empty optional differs from any key, so the
    // first call always goes in.
    if (KeyOfBake() != baked) {
        KeptBakes* kept = keepsBake ? &KeptBakes::Of(GetEngine()) : nullptr;
        // Taken before the bake and without the bake materials, so that the lookup and the later
        // Keep use the same key.
        BakeKey key = KeyOfBake(/*withBakeMaterials=*/false);
        const std::vector<MeshRenderer*> fitted = FittedRenderers();
        if (const Bake* bake = kept ? kept->Find(key) : nullptr) {
            texOutput = bake->maps;
            for (size_t i = 0; i < fitted.size(); ++i) {
                // Meshes are matched to renderers by index alone, which holds because both follow
                // the order of FittedRenderers, and a missing renderer is kept as an empty mesh.
                if (fitted[i]) fitted[i]->SetMesh(bake->meshes[i]);
            }
        } else {
            // Each map is otherwise decoded only as the bake first draws it, one after another.
            StartDecodingBake();
            // Has to run before FitMeshes, which reads the finished maps back from texOutput.
            BakeLayers();
            FitMeshes();
            if (kept) {
                Bake made{.maps = texOutput, .meshes = {}};
                for (const MeshRenderer* renderer : fitted)
                    made.meshes.push_back(renderer ? renderer->GetMesh() : Mesh());
                kept->Keep(std::move(key), std::move(made));
            }
        }
        // After the bake, which makes any bake material that was missing.
        baked = KeyOfBake();
    }
    // Done even when nothing was baked: a restyle has overwritten the materials with fresh ones,
    // which still need the maps.
    ShowBakeOn(vehicleMaterial.get(), BakedMaps::Body);
    ShowBakeOn(emissionMaterial.get(), BakedMaps::Lamps);
    ShowBakeOn(windowMaterial.get(), BakedMaps::Glass);
    ShowBakeOn(windowLiveryMaterial.get(), BakedMaps::Glass);
}

// Only what alters the maps or meshes belongs here. Paint, tint, light and roll cage colours are
// absent, so changing them alone costs no bake. Anything new that BakeLayers or FitMeshes comes to
// depend on must be added, or a stale bake would pass for a current one.
VehicleRenderer::BakeKey VehicleRenderer::KeyOfBake(bool withBakeMaterials) const {
    BakeKey key;
    for (const VehicleTextures& layer : textureList) {
        if (!layer.enabled) continue;
        // Empty textures are added too, so each enabled layer takes five sources and two numbers.
        // Three such layers give 3 * 5 + 7 = 22 sources, or 27 with the bake materials, and 3 * 2
        // + 4 = 10 numbers.
        key.sources.insert(key.sources.end(), {layer.diffuse, layer.normal, layer.emission, layer.mask, layer.cut});
        key.numbers.insert(key.numbers.end(), {layer.offset.x, layer.offset.y});
    }
    const TexturePtr exhaust = exhaustTipObject ? exhaustTipObject->diffuse : nullptr;
    key.sources.insert(key.sources.end(),
                       {cutFront, cutRear, exhaust, seatTexture, wheelTexture, wheelWellTexture, rollcageTexture});
    if (withBakeMaterials) key.sources.insert(key.sources.end(), {matDiffuse, matNormal, matEmission, matMask, matCut});
    key.numbers.insert(key.numbers.end(), {exhaustOffset.x, exhaustOffset.y, seatingPosition.x, seatingPosition.y});
    return key;
}

void VehicleRenderer::UpdateWheelWell() {
    wheelWellMaterial->SetTexture("_WellDiffuse", wheelWellTexture);
    wheelWellMaterial->SetTexture("_SeatDiffuse", seatTexture);
    wheelWellMaterial->SetTexture("_WheelDiffuse", wheelTexture);
    wheelWellMaterial->SetTexture("_RollcageDiffuse", rollcageTexture);
    wheelWellMaterial->SetColor("_RollcageColor", rollcageColor);
    wheelWellMaterial->SetVector("_SeatingPosition", Vec4(seatingPosition, 0, 0));
}

void VehicleRenderer::PrepareBake() {
    // A car that keeps no bakes skips the store altogether. For others, Find also makes a hit the
    // newest, so it is less likely to be dropped before the car bakes.
    if (!keepsBake || !KeptBakes::Of(GetEngine()).Find(KeyOfBake(/*withBakeMaterials=*/false))) StartDecodingBake();
}

void VehicleRenderer::StartDecodingBake() const {
    StartDecoding();
    // These two are read back by FitMeshes for the wheel well's outline, so they are started along
    // with the layers.
    for (const TexturePtr& texture : {wheelWellTexture, rollcageTexture}) {
        if (texture) texture->StartDecoding();
    }
}

// The order is part of each kept bake, and missing renderers stay in as null. Dropping or moving
// an entry would put meshes on the wrong renderers.
std::vector<MeshRenderer*> VehicleRenderer::FittedRenderers() const {
    return {GetObject().Get<MeshRenderer>(), windowRend.Get(), windowLiveryRend.Get(), emissionRend.Get(),
            wheelWellRend.Get()};
}

void VehicleRenderer::FitMeshes() {
    Graphics& graphics = GetEngine().graphics;
    const auto covered = [](Pixel pixel) { return pixel.a > 0; };
    // Read once and used for three hulls: alpha marks the body, green the glass and blue the
    // lamps.
    const Bitmap mask = graphics.Read(texOutput.mask.get());

    // The normal map's coverage includes the outline.
    BodyHull body = BodyHull().Add(mask, covered).Add(graphics.Read(texOutput.normal.get()), covered);
    Fit(GetObject().Get<MeshRenderer>(),
        body.Add(exhaustTipObject ? exhaustTipObject->diffuse.get() : nullptr, exhaustOffset));

    const BodyHull glass = BodyHull().Add(mask, [](Pixel pixel) { return pixel.g > 0; });
    Fit(windowRend, glass);
    Fit(windowLiveryRend, glass);

    BodyHull lamps = BodyHull().Add(mask, [](Pixel pixel) { return pixel.b > 0; });
    // Any light at all counts, whatever the pixel's alpha, so a glow that reaches outside the blue
    // area of the mask is still inside the lamps' mesh.
    Fit(emissionRend, lamps.Add(graphics.Read(texOutput.emission.get()), [](Pixel p) { return p.r + p.g + p.b > 0; }));

    // The seat and steering picture are added at the seating position, which is why that position
    // is part of the bake's key. The well and roll cage below are added without an offset.
    BodyHull well = BodyHull().Add(seatTexture.get(), seatingPosition).Add(wheelTexture.get(), seatingPosition);
    for (const TexturePtr& texture : {wheelWellTexture, rollcageTexture}) {
        if (texture) well.Add(graphics.Read(texture.get()), covered);
    }
    Fit(wheelWellRend, well);
}

}  // namespace holeshot
