#include <random>

#include "livery/layer_baker.h"
#include "support/engine_test.h"

namespace holeshot {
namespace {

class LayerStackTest : public EngineTest {};

/// Saved liveries keep their bytes only if one pass blends exactly as the renderer does, layer by layer.
TEST_F(LayerStackTest, OnePassBlendsToTheByteAsLayerAfterLayerWould) {
    Graphics& graphics = engine.graphics;
    std::mt19937 random(7);
    const auto byte = [&] { return static_cast<uint8_t>(std::uniform_int_distribution(0, 255)(random)); };
    // Clear, solid and thin paint, and more layers than one pass takes; one is small and shifted.
    std::vector<LiveryTexture> layers;
    for (int i = 0; i < 11; ++i) {
        const Vec2i size = i == 9 ? Vec2i(40, 24) : Vec2i(kLiveryWidth, kLiveryHeight);
        Bitmap picture(size.x, size.y);
        for (Pixel& pixel : picture.Pixels()) {
            const uint8_t kinds[] = {0, 255, byte()};
            pixel = {byte(), byte(), byte(), kinds[byte() % 3]};
        }
        LiveryTexture& layer = layers.emplace_back("Layer");
        layer.tex = Texture::Create(picture);
        if (i == 9) layer.offset = {-70, 21};
    }

    const MaterialPtr over = graphics.CreateMaterial("Bake/Over"), stack = graphics.CreateMaterial("Bake/Stack");
    // A stroke bakes again only the pixels under its stamp, and leaves the others as they were.
    const Rect whole{Vec2(0), Vec2(kLiveryWidth, kLiveryHeight)}, stamp{{30, 17}, {74, 61}};
    const Pixel kept{1, 2, 3, 4};
    for (const auto& [count, pixels] :
         {std::pair{size_t{1}, whole}, {4, whole}, {layers.size(), whole}, {layers.size(), stamp}}) {
        SCOPED_TRACE(count);
        std::vector<const LiveryTexture*> shown;
        for (size_t i = 0; i < count; ++i) shown.push_back(&layers[i]);
        const TexturePtr blended = Texture::Create(kLiveryWidth, kLiveryHeight);
        graphics.Clear(blended.get(), kClear);
        for (const LiveryTexture* layer : shown) BakeLayer(graphics, *over, layer->tex, layer->offset, *blended);
        Bitmap expected = graphics.Read(blended.get());
        for (int y = 0; y < kLiveryHeight; ++y) {
            for (int x = 0; x < kLiveryWidth; ++x) {
                if (!pixels.Contains(Vec2(x, y))) expected.At(x, y) = kept;
            }
        }

        const TexturePtr stacked = Texture::Create(Bitmap(kLiveryWidth, kLiveryHeight, kept));
        StackLayers(graphics, *stack, shown, pixels, Texture::Create(kLiveryWidth, kLiveryHeight), stacked,
                    /*straighten=*/false);
        EXPECT_EQ(graphics.Read(stacked.get()), expected);
    }
}

}  // namespace
}  // namespace holeshot
