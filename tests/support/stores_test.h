#pragma once

#include "app/content/load_content.h"
#include "support/engine_test.h"

namespace holeshot {

inline TexturePtr MakeTexture(Bitmap pixels) { return Texture::Create(std::move(pixels)); }

/// The real catalogues and stores on an empty data folder. Nothing is drawn.
class StoresTest : public EngineTest {
protected:
    ~StoresTest() override { engine.Quit(); }

    /// Forgets everything that is not in a file, as quitting does.
    Stores& Reopen() {
        engine.files.Drain();
        return stores.emplace(codec, catalogues, engine.random, MakeTexture);
    }

    const std::unique_ptr<Content> content = LoadContent(engine);
    Catalogues& catalogues = content->catalogues;
    DataHandler codec{engine.files, folder.Path()};
    std::optional<Stores> stores{std::in_place, codec, catalogues, engine.random, MakeTexture};
};

}  // namespace holeshot
