#include "vehicle/rendering/layered_body.h"

#include <array>
#include <glm/common.hpp>

#include "engine/engine.h"

namespace holeshot {
namespace {

struct MapPass {
    TexturePtr VehicleTextures::*map;
    MaterialPtr LayeredBody::*material;
    const char* usualShader;
    const char* parameter;
};

constexpr MapPass kPasses[] = {
    {&VehicleTextures::diffuse, &LayeredBody::matDiffuse, "Bake/Over", "_DiffuseTexture"},
    {&VehicleTextures::normal, &LayeredBody::matNormal, "Bake/Normal", "_NormalTexture"},
    {&VehicleTextures::emission, &LayeredBody::matEmission, "Bake/Emission", "_EmissionTexture"},
    {&VehicleTextures::mask, &LayeredBody::matMask, "Bake/Over", "_MaskTexture"},
    {&VehicleTextures::cut, &LayeredBody::matCut, "Bake/Over", "_CutTexture"},
};

void AimBake(Material& bake, const TexturePtr& layer, Vec2 offset, Vec2 canvasSize) {
    bake.SetTexture("_MainTex", layer);
    bake.SetFloat("_MainTexAspect", 1);
    bake.SetFloat("_CanvasSizeW", canvasSize.x);
    bake.SetFloat("_CanvasSizeH", canvasSize.y);
    bake.SetVector("_MainTexSizeOffset", Vec4(Vec2(layer->Size()), -offset.x, offset.y));
}

/// What each map is drawn on before it is copied out, made once for the run: setting up a new picture costs the
/// renderer more than drawing the layers on one.
class BakeCanvases : public Component {
public:
    static Texture& Of(Engine& engine, const MapPass& pass) {
        Object& root = engine.scenes.Lasting().Root();
        BakeCanvases* kept = root.Get<BakeCanvases>();
        TexturePtr& canvas = (kept ? *kept : root.Add<BakeCanvases>()).canvases[&pass - kPasses];
        if (!canvas) canvas = Texture::Create(kBodyTextureSize.x, kBodyTextureSize.y);
        engine.graphics.Clear(canvas.get(), kClear);
        return *canvas;
    }

private:
    std::array<TexturePtr, std::size(kPasses)> canvases;
};

}  // namespace

void BakeLayer(Graphics& graphics, Material& bake, const TexturePtr& layer, Vec2 offset, Texture& canvas) {
    const Vec2 canvasSize = canvas.Size();
    AimBake(bake, layer, offset, canvasSize);

    // Most layers are small, so only their own pixels and the outline around them are drawn.
    const Vec2 centre = canvasSize / 2.0f + offset, reach = Vec2(layer->Size()) / 2.0f + 1.0f;
    const Rect area{glm::floor(centre - reach) / canvasSize, glm::ceil(centre + reach) / canvasSize};
    const Vec2 extent = area.Size() * 2.0f;
    DrawList list;
    list.With({&bake}).AddQuad(Vec3(area.min * 2.0f - 1.0f, 0), kRight * extent.x, kUp * extent.y, area);
    graphics.Draw(list, glm::mat4(1), &canvas);
}

VehicleTextures* LayeredBody::FindLayer(std::string_view name) {
    const auto found = std::ranges::find(textureList, name, &VehicleTextures::name);
    return found == textureList.end() ? nullptr : &*found;
}

void LayeredBody::UpdateTextures() {
    for (VehicleTextures& layer : textureList) {
        if (layer.diffuse) layer.size = layer.diffuse->Size();
    }
}

void LayeredBody::StartDecoding() const {
    for (const VehicleTextures& layer : textureList) {
        if (!layer.enabled) continue;
        for (const MapPass& pass : kPasses) {
            if (const TexturePtr& map = layer.*pass.map) map->StartDecoding();
        }
    }
    for (const TexturePtr& cut : {cutFront, cutRear}) {
        if (cut) cut->StartDecoding();
    }
}

TexturePtr LayeredBody::DestroyAndRegen(TexturePtr& _vehicleTexture) {
    _vehicleTexture = nullptr;
    return Texture::Create(kBodyTextureSize.x, kBodyTextureSize.y);
}

TexturePtr LayeredBody::CreateTexture2D(int width, int height, Color color) {
    return Texture::Create(Bitmap(width, height, color.ToPixel()));
}

void LayeredBody::BakeLayers() {
    Graphics& graphics = GetEngine().graphics;
    texOutput.size = kBodyTextureSize;
    std::array<const Texture*, std::size(kPasses)> drawn{};
    for (const MapPass& pass : kPasses) {
        MaterialPtr& bake = this->*pass.material;
        if (!bake) bake = graphics.CreateMaterial(pass.usualShader);
        const bool isCut = pass.map == &VehicleTextures::cut;
        TexturePtr& output = texOutput.*pass.map;
        // A body with nothing cut out shows the shader's own value, which cuts nothing, rather than a blank map.
        if (isCut && !cutFront && !cutRear) {
            output = nullptr;
            continue;
        }
        Texture& canvas = BakeCanvases::Of(GetEngine(), pass);
        if (isCut) {
            // A cut-out is stretched over the whole body, whatever its own size.
            for (const TexturePtr& cut : {cutFront, cutRear}) {
                if (!cut) continue;
                AimBake(*bake, cut, Vec2(0), cut->Size());
                graphics.Blit(*bake, &canvas);
            }
        } else {
            for (const VehicleTextures& layer : textureList) {
                if (layer.enabled && layer.*pass.map) BakeLayer(graphics, *bake, layer.*pass.map, layer.offset, canvas);
            }
        }
        drawn[&pass - kPasses] = &canvas;
    }
    // The renderer holds up every draw that reads a picture that triangles were drawn into, even frames later, but not
    // one that was copied there: the car is shown from copies. Copied once all are drawn, which the renderer does side
    // by side.
    for (const MapPass& pass : kPasses) {
        const Texture* canvas = drawn[&pass - kPasses];
        if (!canvas) continue;
        TexturePtr& output = texOutput.*pass.map;
        output = Texture::CreateToFill(kBodyTextureSize.x, kBodyTextureSize.y);
        graphics.Copy(*canvas, output.get());
    }
}

void LayeredBody::ShowBakeOn(Material* material, BakedMaps maps) const {
    if (!material) return;
    for (const MapPass& pass : kPasses) {
        const bool isGlow = pass.map == &VehicleTextures::emission, isCut = pass.map == &VehicleTextures::cut;
        if (isGlow && maps != BakedMaps::Lamps) continue;
        if (isCut && maps == BakedMaps::Glass) continue;
        material->SetTexture(pass.parameter, texOutput.*pass.map);
    }
}

}  // namespace holeshot
