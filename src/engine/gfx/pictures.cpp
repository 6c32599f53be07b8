#include "engine/gfx/pictures.h"

#include <algorithm>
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
    if (TexturePtr held = known[key].lock()) {
        Keep(key, held);
        return held;
    }
    if (!Has(key)) throw ContentError("the picture " + PathOf(key) + " is missing");
    TexturePtr texture = Texture::FromFile(PathOf(key), key, decoder);
    if (const auto rows = filledRows.find(key); rows != filledRows.end()) texture->TakeFilledRows(rows->second);
    if (key.starts_with("icons/")) texture->filter = Texture::Filter::Mipmapped;
    known[key] = texture;
    Keep(key, texture);
    // A walk through what is kept costs, so it waits for the frame's end, when the scene being built holds all it
    // asked for: what is kept then does not depend on how many pictures the scenes before it asked for.
    lookWanted = true;
    return texture;
}

void Pictures::EndFrame() {
    if (lookWanted && framesSinceLook > 0) Trim();
    ++framesSinceLook;
}

void Pictures::SceneChanged() {
    Texture::BeginUseRound();
    lookWanted = true;
    framesSinceLook = 0;
}

void Pictures::Keep(const std::string& key, const TexturePtr& texture) {
    texture->MarkUsed();
    if (const auto found = keptByKey.find(key); found != keptByKey.end()) {
        kept.splice(kept.begin(), kept, found->second);
        return;
    }
    kept.emplace_front(key, texture);
    keptByKey[key] = kept.begin();
}

namespace {

/// What a picture that has been read holds: its pixels on the graphics side, or waiting to go there.
int64_t CostOf(const TexturePtr& texture) {
    if (!texture->HoldsPixels()) return 0;
    const Vec2i size = texture->Size();
    return int64_t{size.x} * size.y * 4;
}

}  // namespace

int64_t Pictures::KeptBytes() const {
    int64_t bytes = 0;
    for (const auto& [key, texture] : kept) {
        if (texture.use_count() == 1) bytes += CostOf(texture);
    }
    return bytes;
}

void Pictures::Trim() {
    // A picture is in use while something besides this holds it and it was shown or asked for since the last look.
    // One that only a catalogue holds, or a scene left, counts as kept.
    const auto inUse = [](const TexturePtr& texture) { return texture.use_count() > 1 && texture->UsedThisRound(); };
    int64_t used = 0;
    for (const auto& [key, texture] : kept) {
        if (inUse(texture)) used += CostOf(texture);
    }
    const int64_t allowed = std::clamp(kPictureBytes - used, int64_t{0}, kKeptBytes);
    int64_t bytes = 0;
    for (auto entry = kept.begin(); entry != kept.end();) {
        const TexturePtr& texture = entry->second;
        if (inUse(texture) || (bytes += CostOf(texture)) <= allowed) {
            ++entry;
            continue;
        }
        if (texture.use_count() > 1) {
            // Its holder keeps the texture, which reads its file again when it is next shown.
            texture->Forget();
            ++entry;
            continue;
        }
        if (std::vector<Vec2i> rows = texture->FileFilledRows(); !rows.empty())
            filledRows[entry->first] = std::move(rows);
        keptByKey.erase(entry->first);
        entry = kept.erase(entry);
    }
    Texture::BeginUseRound();
    lookWanted = false;
    framesSinceLook = 0;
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
    // The keys below the folder come together, among the thousands that a run has asked for.
    const std::string folder = label + "/";
    for (auto entry = known.lower_bound(folder); entry != known.end() && entry->first.starts_with(folder); ++entry) {
        const TexturePtr texture = entry->second.lock();
        if (!texture || texture->HoldsPixels() || !reading.insert(texture->UnreadFile()).second) continue;
        unread.push_back(texture);
        paths.push_back(texture->UnreadFile());
    }
    // A few a frame, so that a folder's worth read at once does not hold up the frame that waits for it.
    constexpr size_t kEachFrame = 4;
    for (size_t from = 0; from < unread.size(); from += kEachFrame) {
        if (from > 0) co_await scheduler.NextFrame();
        const size_t to = std::min(from + kEachFrame, unread.size());
        Task<std::vector<std::optional<Bitmap>>> decoding =
            files.Run(ReadPictures{{paths.begin() + from, paths.begin() + to}});
        std::vector<std::optional<Bitmap>> decoded = co_await decoding;
        for (size_t i = from; i < to; ++i) {
            reading.erase(paths[i]);
            if (decoded[i - from]) unread[i]->TakeFilePixels(std::move(*decoded[i - from]));
        }
    }
}

}  // namespace holeshot
