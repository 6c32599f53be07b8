#include "engine/gfx/pictures.h"

#include "engine/base/data_node.h"
#include "engine/base/files.h"

namespace holeshot {

bool Pictures::Has(const std::string& key) const { return FileExists(PathOf(key)); }

TexturePtr Pictures::Get(const std::string& key) {
    if (TexturePtr held = known[key].lock()) return held;
    if (!Has(key)) throw ContentError("the picture " + PathOf(key) + " is missing");
    TexturePtr texture = Texture::FromFile(PathOf(key), key);
    if (key.starts_with("icons/")) texture->filter = Texture::Filter::Mipmapped;
    known[key] = texture;
    return texture;
}

Task<std::vector<TexturePtr>> Pictures::Stream(std::string label) {
    co_await scheduler.NextFrame();
    constexpr std::string_view kEnding = ".png";
    std::vector<TexturePtr> textures;
    for (const std::string& file : ListFiles(folder + "/" + label, kEnding)) {
        textures.push_back(Get(label + "/" + file.substr(0, file.size() - kEnding.size())));
    }
    co_return textures;
}

}  // namespace holeshot
