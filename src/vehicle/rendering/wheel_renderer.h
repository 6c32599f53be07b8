#pragma once

#include "vehicle/rendering/rim_renderer.h"

namespace holeshot {

/// Gives one wheel its rim, brake and tire, and shows its spin.
class WheelRenderer : public RimRenderer {
public:
    /// Makes fresh materials and hands them everything.
    void SetupWheel();

    void UpdateRimTextures(TexturePtr newSpokeADiffuse, TexturePtr newSpokeADecal, TexturePtr newSpokeANormal,
                           TexturePtr newSpokeBDiffuse, TexturePtr newSpokeBDecal, TexturePtr newSpokeBNormal,
                           TexturePtr newLipDiffuse, TexturePtr newLipNormal, TexturePtr newLipDecal);
    void UpdateTireTextures(TexturePtr diffuse, TexturePtr normal, TexturePtr ao, TexturePtr decal, Color color);
    void UpdateBrakeTextures(TexturePtr caliper, TexturePtr disk, TexturePtr emission);
    void UpdateWheelOffset(float offset) { wheelOffset = offset; }
    /// Shows `wheelRotation` and `wheelRotationSpeed`.
    void UpdateMotionBlur();

    void CreateMaterials();
    void DestroyMaterials();
    void RenderWheel();
    void UpdateRimMaterial();
    void UpdateTireMaterial();
    void UpdateBrakeMaterial();

    /// Their renderers get the three materials.
    Ref<Object> rim, brake, tire;
    /// Draws the brake, tire and rim in one pass, with one material that stands for all three, on a quad of its own
    /// (`whole`): a third of the draws, for a wheel whose rim turns by its shader alone, as a car's on the road does.
    /// Set before it starts.
    bool drawnWhole = false;
    Ref<Object> whole;
    bool motionBlur = true;
    int motionBlurPasses = 16;
    /// From 0 for a cold disk to 1 for a glowing one.
    float brakeFadeIntensity = 0;

    /// The tire's hole. The smallest one suits any rim, since a larger rim covers the rest.
    float rimMaskSize = 1.4f;
    TexturePtr tireDiffuse, tireNormal, tireDecal, tireAO;
    Color tireColor = Color::Hex(0x383a44);

    TexturePtr caliperDiffuse, diskDiffuse, diskEmission;
    Color caliperColor = kWhite;
    /// Moves the caliper, in wheel radii.
    Vec2 sizeOffset{0};

    float wheelRotation = 0;
    /// In revolutions a minute.
    float wheelRotationSpeed = 1;
    float wheelOffset = 0;

    MaterialPtr brakeMaterial, tireMaterial;

protected:
    void OnStart() override;
    void OnDestroy() override { DestroyMaterials(); }

private:
    int BlurPasses() const { return motionBlur ? motionBlurPasses : 1; }
    void SetupWhole();
    void RenderTire();
};

/// The wheel of the icon scene.
class Icon_WheelRenderer : public WheelRenderer {};

class WheelRenderTextureRenderer : public Component {};

/// At scale 1, in world units.
inline constexpr float kWheelRadius = 0.297f;

/// Gives the object its renderer, and brake, tire and rim quads in its y-z plane that lie over a car's body.
WheelRenderer& BuildWheel(Object& wheel);

}  // namespace holeshot
