/*
 * Puts the content, asset or sheet folder in front of relative paths and passes the reading and
 * writing on. The methods change no member.
 */
#include "assets/studio.h"

#include "engine/base/files.h"

namespace holeshot::assets {

DataNode Studio::Describe(const std::string& path) const { return DataNode::Load(contentFolder + "/" + path); }

std::vector<std::string> Studio::Descriptions(const std::string& folder) const {
    auto paths = ListFiles(contentFolder + "/" + folder, ".json");
    // The folder goes back in front, so that a path can be handed to Describe as it is.
    for (std::string& path : paths) path = folder + "/" + path;
    return paths;
}

void Studio::SavePicture(const std::string& key, const Bitmap& picture) const {
    SaveFile(key + ".png", EncodePng(picture));
}

void Studio::SaveFile(const std::string& path, std::string_view bytes) const {
    WriteFile(assetFolder + "/" + path, bytes);
}

void Studio::SaveSheet(const std::string& name, const Bitmap& sheet) const {
    // Without a sheet folder the sheet is not even encoded.
    if (WantsSheets()) WriteFile(sheetFolder + "/" + name + ".png", EncodePng(sheet));
}

}  // namespace holeshot::assets
