#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/bitmap.h"
#include "engine/gfx/picture_decoder.h"

namespace holeshot {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture on the graphics side, with its origin at the bottom left. Any texture can also be drawn into.
/// It is read from its file and uploaded when first needed, and released with its last owner.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class Filter { Point, Smooth, Mipmapped };

    /// Transparent black.
    static TexturePtr Create(int width, int height);
    /// For pixels that are all drawn or copied in before anything reads them: nothing is written or uploaded first,
    /// which for a picture of the screen's size costs more than the copy.
    static TexturePtr CreateToFill(int width, int height);
    static TexturePtr Create(Bitmap pixels);
    /// Its size is read from the file's header when first asked for, and its pixels decoded on `decoder` from then
    /// on, until a draw needs them; without a decoder, the first to ask for either reads them.
    static TexturePtr FromFile(std::string pngPath, std::string name,
                               std::shared_ptr<PictureDecoder> decoder = nullptr);

    Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    Vec2i Size() const;
    /// Starts decoding a picture read from a file beside the game, as asking for its size does, without reading the
    /// file's header on this thread: its size comes with its pixels, unless it is asked for before they are decoded.
    void StartDecoding() const;
    int Width() const { return Size().x; }
    int Height() const { return Size().y; }
    float AspectRatio() const { return static_cast<float>(Width()) / static_cast<float>(Height()); }

    static constexpr int kFilledColumn = 8;
    /// For each kFilledColumn columns, the lowest row and the one past the highest that hold anything not fully
    /// transparent, the same when none do: to draw a mostly empty picture as the strips that hold something. Worked out
    /// once; a texture whose pixels are only on the graphics side by then counts as full.
    const std::vector<Vec2i>& FilledRows() const;
    /// The nearest and the farthest that anything not fully transparent lies from the middle, in texels: to draw a ring
    /// as the band that holds it. Worked out once; a texture whose pixels are only on the graphics side by then counts
    /// as full, from 0 to its corners.
    Vec2 FilledRing() const;
    /// The filled rows of its file, if they have been worked out: a texture made later from the same file can take them
    /// and so need not wait for its pixels to be laid out.
    std::vector<Vec2i> FileFilledRows() const { return file.empty() || changed ? std::vector<Vec2i>{} : filledRows; }
    void TakeFilledRows(std::vector<Vec2i> rows) const {
        if (filledRows.empty()) filledRows = std::move(rows);
    }

    /// Replaces the pixels whose bottom left corner is `at`.
    void Write(Bitmap pixels, Vec2i at = {0, 0});

    /// The file that it is still to be read from; empty once it has been.
    const std::string& UnreadFile() const { return path; }
    /// Read, or being decoded: holding its pixels in memory or on the graphics side.
    bool HoldsPixels() const { return path.empty() || decoding.valid(); }
    /// The pixels of that file, read elsewhere, so that its first use reads nothing. Ignored once it has been read.
    void TakeFilePixels(Bitmap pixels) const;

    /// Lets go of the pixels of a picture that has been read from its file, or is being decoded from it, and not
    /// changed since, on both sides, to be read again when it is next needed. False when it holds anything else.
    bool Forget() const;

    /// Pictures count their use in rounds, one between each look over what they hold and the next.
    static void BeginUseRound();
    /// Whether it has been drawn with, or asked for, this round.
    bool UsedThisRound() const { return usedInRound == useRound; }
    void MarkUsed() const { usedInRound = useRound; }

    /// How many exist, for finding leaks.
    static int LiveCount();
    /// What the pixels of all of them take, on the graphics side, and read or being decoded but not yet sent there.
    static int64_t LiveBytes();
    /// Changes whenever its pixels might have, and is never the same for two textures.
    uint64_t Version() const { return version; }

    std::string name;
    /// These are read when the texture is first drawn.
    Filter filter = Filter::Point;
    bool repeats = false;
    /// Keeps only each pixel's alpha, a quarter of the memory, and is drawn as white: for letters and shapes whose
    /// colour is their tint. Not for a texture that is drawn into.
    bool whiteCoverage = false;
    /// Keeps its pixels in the screen's order of channels, in which a software renderer draws a plain picture into a
    /// target kept the same way at a third of the cost: for the world's pictures and the world drawn to be stretched
    /// over the screen. Where the graphics side has no such order it keeps the usual one.
    bool screenOrder = false;

private:
    friend class Graphics;

    struct Patch {
        Bitmap pixels;
        Vec2i at;
    };

    /// Binds it to the active unit with everything uploaded, and gives its name.
    unsigned Bind(const std::shared_ptr<void>& currentContext) const;
    /// For a texture that is about to be drawn into.
    void NewVersion() const;
    /// Takes the pixels of its file, waiting for the decoder if need be. Throws ContentError for a damaged file.
    void ReadPixels() const;
    /// Its pixels as one bitmap, if it holds them so.
    const Bitmap* WholePixels() const;
    /// After its storage or its waiting pixels change.
    void CountHeldBytes() const;

    static inline uint64_t useRound = 0;

    mutable std::string path;
    /// The file that it was read from, kept to read it again once forgotten; empty for one made in memory.
    std::string file;
    /// Written or drawn into since it was read.
    mutable bool changed = false;
    mutable uint64_t usedInRound = 0;
    std::shared_ptr<PictureDecoder> decoder;
    mutable PictureDecoder::Result decoding;
    mutable Vec2i size{0};
    mutable std::vector<Patch> patches;
    mutable unsigned handle = 0;
    /// As the graphics side stores it, settled when it is first drawn.
    mutable bool storedInScreenOrder = false;
    mutable std::weak_ptr<void> context;
    mutable uint64_t version;
    mutable std::vector<Vec2i> filledRows;
    mutable std::optional<Vec2> filledRing;
    mutable int64_t heldBytes = 0;
};

}  // namespace holeshot
