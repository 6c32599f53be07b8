#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/bitmap.h"
#include "engine/base/data_node.h"

namespace holeshot::assets {

/// Where a job reads its descriptions and puts what it makes. Safe to use from several threads.
struct Studio {
    /// A description, by its path below content/.
    DataNode Describe(const std::string& path) const;
    /// The paths below content/ of the descriptions in one of its folders, sorted.
    std::vector<std::string> Descriptions(const std::string& folder) const;

    /// The game asks for the picture by `key`, such as "icons/cash".
    void SavePicture(const std::string& key, const Bitmap& picture) const;
    void SaveFile(const std::string& path, std::string_view bytes) const;

    bool WantsSheets() const { return !sheetFolder.empty(); }
    void SaveSheet(const std::string& name, const Bitmap& sheet) const;

    std::string contentFolder;
    std::string assetFolder;
    std::string sheetFolder;
};

}  // namespace holeshot::assets
