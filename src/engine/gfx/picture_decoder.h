#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/bitmap.h"

namespace holeshot {

/// Threads that read and decode picture files, so that a scene's pictures are decoded side by side while the main
/// thread goes on building it. Touches nothing but the files.
class PictureDecoder {
public:
    using Result = std::future<std::optional<Bitmap>>;

    explicit PictureDecoder(int threadCount);
    /// Finishes what it was asked for.
    ~PictureDecoder();

    /// The pixels of the PNG file, or nothing when it is damaged; throws from `get` when it cannot be read.
    Result Decode(std::string path);

private:
    struct Queue;
    std::unique_ptr<Queue> queue;
};

/// The size that a PNG file's header gives, without decoding it; nothing when there is no such header.
std::optional<Vec2i> ReadPngSize(const std::string& path);

}  // namespace holeshot
