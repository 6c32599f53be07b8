#include "engine/gfx/texture.h"

#include <GLES3/gl3.h>
// After the core header, for the screen's order of channels.
#include <GLES2/gl2ext.h>
#include <atomic>
#include <chrono>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/base/data_node.h"
#include "engine/base/files.h"
#include "engine/gfx/gl_state.h"

namespace holeshot {
namespace {

int liveCount = 0;
int64_t liveBytes = 0;
std::atomic<uint64_t> versions = 0;

/// How a texture's pixels are laid out on the graphics side.
struct Layout {
    GLint stored;
    GLenum channels;
};

/// Writes pixels into the bound texture: whole as a level when `level` is given, else into level 0 at `at`. Reorders or
/// packs the pixels in place where the graphics side keeps them otherwise, so that no second copy is made.
void Upload(Bitmap& pixels, bool whiteCoverage, Layout layout, std::optional<GLint> level, Vec2i at = {0, 0}) {
    const GLenum format = layout.channels;
    std::vector<Pixel>& texels = pixels.Pixels();
    if (format == GL_BGRA_EXT) {
        for (Pixel& pixel : texels) std::swap(pixel.r, pixel.b);
    }
    if (whiteCoverage) {
        // Each alpha goes to a byte at or before the pixel that it is read from.
        auto* alphas = reinterpret_cast<uint8_t*>(texels.data());
        for (size_t i = 0; i < texels.size(); ++i) alphas[i] = texels[i].a;
        // Rows of one byte a pixel need not fill whole words.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    }
    const void* data = texels.data();
    if (level) {
        glTexImage2D(GL_TEXTURE_2D, *level, layout.stored, pixels.Width(), pixels.Height(), 0, format, GL_UNSIGNED_BYTE,
                     data);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, pixels.Width(), pixels.Height(), format, GL_UNSIGNED_BYTE, data);
    }
    if (whiteCoverage) glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

/// Whether the graphics side keeps pixels in the order of blue, green, red and alpha, as a software screen does.
bool HasScreenOrder() {
    static const bool has = [] {
        const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        return extensions &&
               std::string_view(extensions).find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos;
    }();
    return has;
}

}  // namespace

TexturePtr Texture::Create(int width, int height) { return Create(Bitmap(width, height)); }

TexturePtr Texture::CreateToFill(int width, int height) {
    auto texture = std::make_shared<Texture>();
    texture->size = {width, height};
    return texture;
}

TexturePtr Texture::Create(Bitmap pixels) {
    auto texture = std::make_shared<Texture>();
    texture->size = pixels.Size();
    texture->Write(std::move(pixels));
    return texture;
}

TexturePtr Texture::FromFile(std::string pngPath, std::string name, std::shared_ptr<PictureDecoder> decoder) {
    auto texture = std::make_shared<Texture>();
    texture->file = pngPath;
    texture->path = std::move(pngPath);
    texture->name = std::move(name);
    texture->decoder = std::move(decoder);
    return texture;
}

Texture::Texture() : version(++versions) { ++liveCount; }

Texture::~Texture() {
    --liveCount;
    liveBytes -= heldBytes;
    if (!context.expired()) glDeleteTextures(1, &handle);
}

Vec2i Texture::Size() const {
    if (path.empty() || (decoding.valid() && size != Vec2i(0))) return size;
    // Decoded already, the pixels tell it.
    if (decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        ReadPixels();
        return size;
    }
    constexpr int kLongestSide = 4096;
    const std::optional<Vec2i> header = decoder ? ReadPngSize(path) : std::nullopt;
    if (!header || header->x <= 0 || header->y <= 0 || std::max(header->x, header->y) > kLongestSide) {
        ReadPixels();
        return size;
    }
    size = *header;
    // Whoever asks for the size of a picture is about to show it: its pixels are decoded from now on, beside the
    // others.
    StartDecoding();
    // Its decoding may have begun before its size was known, and counted nothing then.
    CountHeldBytes();
    return size;
}

void Texture::StartDecoding() const {
    if (path.empty() || decoding.valid() || !decoder) return;
    decoding = decoder->Decode(path);
    // Asked for: it counts as in use until the next look over what is held, by which time it should have been shown.
    MarkUsed();
    CountHeldBytes();
}

void Texture::ReadPixels() const {
    if (path.empty()) return;
    PictureDecoder::Result pending = std::exchange(decoding, {});
    CountHeldBytes();
    std::optional<Bitmap> pixels = pending.valid() ? pending.get() : DecodePng(ReadFile(path));
    if (!pixels || (size != Vec2i(0) && pixels->Size() != size))
        throw ContentError(path + " is not a readable picture");
    TakeFilePixels(std::move(*pixels));
}

void Texture::TakeFilePixels(Bitmap pixels) const {
    if (path.empty()) return;
    path.clear();
    decoding = {};
    size = pixels.Size();
    patches.insert(patches.begin(), {std::move(pixels), {0, 0}});
    CountHeldBytes();
}

const Bitmap* Texture::WholePixels() const {
    ReadPixels();
    const auto whole = std::ranges::find_if(
        patches, [&](const Patch& patch) { return patch.at == Vec2i(0) && patch.pixels.Size() == size; });
    return whole == patches.end() || whole + 1 != patches.end() ? nullptr : &whole->pixels;
}

const std::vector<Vec2i>& Texture::FilledRows() const {
    if (!filledRows.empty()) return filledRows;
    const Bitmap* whole = WholePixels();
    for (int from = 0; from < size.x; from += kFilledColumn) {
        Vec2i rows{0, size.y};
        if (!whole) {
            filledRows.push_back(rows);
            continue;
        }
        rows = {size.y, 0};
        for (int y = 0; y < size.y; ++y) {
            for (int x = from; x < std::min(from + kFilledColumn, size.x); ++x) {
                if (whole->At(x, y).a == 0) continue;
                rows = {std::min(rows[0], y), y + 1};
                break;
            }
        }
        filledRows.push_back(rows[0] < rows[1] ? rows : Vec2i(0));
    }
    return filledRows;
}

Vec2 Texture::FilledRing() const {
    if (filledRing) return *filledRing;
    const Bitmap* whole = WholePixels();
    const Vec2 middle = Vec2(Size()) / 2.0f;
    if (!whole) return *(filledRing = Vec2(0, glm::length(middle)));
    Vec2 ring{glm::length(middle), 0};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (whole->At(x, y).a == 0) continue;
            // The texel's nearest and farthest corners.
            const Vec2 offset = glm::abs(Vec2(x, y) + 0.5f - middle);
            ring = {std::min(ring[0], glm::length(glm::max(offset - 0.5f, Vec2(0)))),
                    std::max(ring[1], glm::length(offset + 0.5f))};
        }
    }
    return *(filledRing = ring[0] <= ring[1] ? ring : Vec2(0));
}

void Texture::Write(Bitmap pixels, Vec2i at) {
    if (pixels.Size() == Size()) patches.clear();
    patches.push_back({std::move(pixels), at});
    CountHeldBytes();
    filledRows.clear();
    filledRing.reset();
    NewVersion();
}

bool Texture::Forget() const {
    if (file.empty() || changed || (!path.empty() && !decoding.valid())) return false;
    // Decoded, or being decoded, for a draw that never came: a picture whose size was asked for and that was not shown.
    // What the decoder makes of it is let go of as it finishes.
    decoding = {};
    if (handle != 0 && !context.expired()) glDeleteTextures(1, &handle);
    handle = 0;
    patches.clear();
    path = file;
    CountHeldBytes();
    return true;
}

void Texture::BeginUseRound() { ++useRound; }

int Texture::LiveCount() { return liveCount; }

int64_t Texture::LiveBytes() { return liveBytes; }

void Texture::CountHeldBytes() const {
    int64_t bytes = handle == 0 ? 0 : int64_t{size.x} * size.y * (whiteCoverage ? 1 : 4);
    // The smaller levels add a third.
    if (handle != 0 && filter == Filter::Mipmapped) bytes += bytes / 3;
    for (const Patch& patch : patches) bytes += std::ssize(patch.pixels.Pixels()) * int64_t{sizeof(Pixel)};
    // Decoded, or being decoded, for its first draw.
    if (decoding.valid()) bytes += int64_t{size.x} * size.y * int64_t{sizeof(Pixel)};
    liveBytes += bytes - heldBytes;
    heldBytes = bytes;
}

void Texture::NewVersion() const {
    version = ++versions;
    changed = true;
}

unsigned Texture::Bind(const std::shared_ptr<void>& currentContext) const {
    MarkUsed();
    ReadPixels();
    const bool isNew = handle == 0;
    if (isNew) glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    if (isNew) storedInScreenOrder = screenOrder && !whiteCoverage && HasScreenOrder();
    const Layout layout = whiteCoverage         ? Layout{GL_R8, GL_RED}
                          : storedInScreenOrder ? Layout{GL_BGRA_EXT, GL_BGRA_EXT}
                                                : Layout{GL_RGBA8, GL_RGBA};
    if (isNew) {
        context = currentContext;
        glTexImage2D(GL_TEXTURE_2D, 0, layout.stored, Width(), Height(), 0, layout.channels, GL_UNSIGNED_BYTE, nullptr);
        DescribeTexture(whiteCoverage, static_cast<int>(filter), repeats);
    }
    if (patches.empty()) {
        if (isNew) CountHeldBytes();
        return handle;
    }
    bool levelsMade = false;
    for (auto& [pixels, at] : std::exchange(patches, {})) {
        levelsMade = filter == Filter::Mipmapped && at == Vec2i(0) && pixels.Size() == size;
        // Made here rather than by the driver, which on a software renderer first compiles a shader to make them; each
        // from the one above before that is uploaded, which may reorder its channels.
        Bitmap level = levelsMade ? Halved(pixels) : Bitmap();
        Upload(pixels, whiteCoverage, layout, std::nullopt, at);
        for (int index = 1; levelsMade; ++index) {
            const bool last = level.Size() == Vec2i(1);
            Bitmap smaller = last ? Bitmap() : Halved(level);
            Upload(level, whiteCoverage, layout, index);
            if (last) break;
            level = std::move(smaller);
        }
    }
    if (filter == Filter::Mipmapped && !levelsMade) glGenerateMipmap(GL_TEXTURE_2D);
    CountHeldBytes();
    return handle;
}

}  // namespace holeshot
