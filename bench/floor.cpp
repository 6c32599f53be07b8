// What this machine needs to fill the screen, in milliseconds: the yardstick for every scene.

#include <fmt/core.h>

#include "engine/engine.h"
#include "measure.h"

int main() {
    using namespace holeshot;
    Engine engine({});
    const MaterialPtr layer = engine.graphics.CreateMaterial("Sprite");
    layer->SetTexture("_MainTex", Texture::Create(Bitmap(256, 128, {200, 120, 40, 128})));

    std::vector<double> frames;
    for (int frame = 0; frame < 300; ++frame) {
        frames.push_back(bench::Milliseconds([&] {
            engine.graphics.Clear(nullptr, kBlack);
            for (int i = 0; i < 4; ++i) engine.graphics.Blit(*layer, nullptr);
            engine.graphics.Finish();
        }));
    }
    fmt::print("{:.2f}\n", bench::Percentile(frames, 50));
}
