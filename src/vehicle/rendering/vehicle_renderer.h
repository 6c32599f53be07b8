#pragma once

#include <optional>

#include "engine/gfx/renderer.h"
#include "vehicle/rendering/layered_body.h"

namespace holeshot {

struct ExhaustTipObject;
struct Finish;
struct LiveryObject;
struct PaintObject;
struct WindowTintObject;

/// Hands a material the shading that paint and glass have in common.
void SetCoat(Material& material, const Finish& coat, float rimlight);

/// Gives a car's body its look. Whoever dresses the car fills in the fields and the layers, and calls Refresh.
class VehicleRenderer : public LayeredBody {
public:
    /// The most bakes kept at once, those shown last: every racer and police preset, and a few of the player's cars,
    /// at half a MB each.
    static constexpr size_t kKeptBakes = 16;

    /// Makes the materials anew, and bakes. Too dear to call every frame.
    void Refresh();

    void CleanupMaterial();
    /// Makes those materials that are missing.
    void CheckMaterial();

    void UpdatePaint();
    void UpdateWindowTint(const WindowTintObject* _object);
    void UpdateLights();
    void UpdateLightColors(Color _tintFront, Color _tintRear, Color _bulbFront, Color _bulbRear);
    void UpdateExhaust();
    void BakeTextures();
    /// Starts decoding what the next bake will draw, unless it is kept, so that several cars' pictures are decoded
    /// side by side.
    void PrepareBake();

    const PaintObject* paintObject = nullptr;
    const WindowTintObject* windowTintObject = nullptr;
    const LiveryObject* liveryObject = nullptr;
    /// The player's own livery, which takes the place of `liveryObject`.
    TexturePtr customLiveryTexture;
    const ExhaustTipObject* exhaustTipObject = nullptr;
    Vec2 exhaustOffset{0};
    float exhaustHeat = 0;
    TexturePtr wheelWellTexture, seatTexture, wheelTexture, rollcageTexture;
    Color rollcageColor = kWhite;
    Vec2 seatingPosition{0};
    /// From 0 on the road to about 1 in a showroom.
    float rimlightIntensity = 0;

    int lightFrontIntensity = 0;
    int lightRearIntensity = 0;
    int lightReverseIntensity = 0;
    int lightSignalIntensity = 0;
    float lightBrakingMultiplier = 0;
    Color tintFront{0.5f, 0.5f, 0.5f, 1};
    Color tintRear{0.5f, 0.5f, 0.5f, 1};
    Color bulbFront = kWhite;
    Color bulbRear{1, 0, 0, 1};

    /// The body itself is drawn by this object's own renderer.
    Ref<MeshRenderer> emissionRend, windowRend, windowLiveryRend, wheelWellRend;
    bool liveryEditorMode = false;
    /// For a car that mostly looks the same from visit to visit: what it bakes is kept for the run, among the last few
    /// kept, and baked only once.
    bool keepsBake = false;
    /// Whoever dresses a car mostly does so, and refreshes it, as its scene starts: it bakes just before it is first
    /// drawn, so that the look it was made with is not baked to be thrown away. Otherwise it bakes as it is made.
    bool dressedAsItStarts = true;

    MaterialPtr vehicleMaterial, emissionMaterial, windowMaterial, windowLiveryMaterial, wheelWellMaterial;

protected:
    /// A car made hidden is baked when it first shows, by which time its pictures may be decoded.
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

private:
    /// Everything that a bake and its read-backs are made from: the same key gives the same maps and meshes.
    struct BakeKey {
        /// Held, so that no other picture can take the place of one at its address.
        std::vector<std::shared_ptr<const void>> sources;
        std::vector<float> numbers;
        bool operator==(const BakeKey&) const = default;
    };
    /// A kept bake leaves out the bake materials, which are always the usual ones on such a car, so that a car made
    /// afresh finds what one dressed alike baked.
    BakeKey KeyOfBake(bool withBakeMaterials = true) const;
    /// The maps and the meshes fitted to them.
    struct Bake {
        VehicleTextures maps{"Output"};
        std::vector<Mesh> meshes;
    };
    class KeptBakes;
    std::vector<MeshRenderer*> FittedRenderers() const;

    /// All that Refresh does but the bake, which waits for the end of the frame's update.
    void RefreshLater();
    /// Hands the materials what the fields say.
    void Restyle();
    /// Fresh materials, in the places of the old ones.
    void RenewMaterials();
    void UpdateWheelWell();
    /// Starts decoding the layers' maps and the pictures that the meshes are fitted to.
    void StartDecodingBake() const;
    void FitMeshes();

    /// What the maps on show were baked from, so that a refresh that changes no layer bakes nothing.
    std::optional<BakeKey> baked;
    bool bakeDue = false;
};

}  // namespace holeshot
