#include "engine/gfx/pictures.h"

#include <system_error>

#include "engine/base/data_node.h"
#include "engine/base/files.h"

namespace holeshot {
namespace {

/// Runs on the file worker.
struct ReadPictures {
    std::vector<std::optional<Bitmap>> operator()() const {
        std::vector<std::optional<Bitmap>> pixels;
        for (const std::string& path : paths) {
            try {
                pixels.push_back(DecodePng(ReadFile(path)));
            } catch (const std::system_error&) {
                // Left for the first use, which reports it.
                pixels.emplace_back();
            }
        }
        return pixels;
    }

    std::vector<std::string> paths;
};

}  // namespace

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

Task<> Pictures::Prefetch(std::string label) {
    std::vector<TexturePtr> unread;
    std::vector<std::string> paths;
    for (const auto& entry : known) {
        const TexturePtr texture = entry.second.lock();
        if (!texture || texture->UnreadFile().empty() || !entry.first.starts_with(label + "/") ||
            !reading.insert(texture->UnreadFile()).second) {
            continue;
        }
        unread.push_back(texture);
        paths.push_back(texture->UnreadFile());
    }
    if (unread.empty()) co_return;
    Task<std::vector<std::optional<Bitmap>>> decoding = files.Run(ReadPictures{paths});
    std::vector<std::optional<Bitmap>> decoded = co_await decoding;
    for (size_t i = 0; i < unread.size(); ++i) {
        reading.erase(paths[i]);
        if (decoded[i]) unread[i]->TakeFilePixels(std::move(*decoded[i]));
    }
}

}  // namespace holeshot
