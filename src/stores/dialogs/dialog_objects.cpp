#include "stores/dialogs/dialog_objects.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "stores/database.h"

namespace holeshot {

void DialogInstanceObject::SetCharacterImage() {
    const auto poseIndex = static_cast<size_t>(pose);
    const TexturePtr* picture = character && poseIndex < std::size(kPosePictures)
                                    ? FindAt(character->*kPosePictures[poseIndex], static_cast<int>(emotion))
                                    : nullptr;
    characterSprite = picture ? *picture : nullptr;
}

void DialogGroupObject::LoadScene(Scenes& scenes) const {
    if (!nextScene.empty()) scenes.Load(nextScene, Scenes::Mode::Additive);
    Log("Scenes loaded: {}", nextScene);
}

void DialogGroupObject::UnloadScene(Scenes& scenes) const {
    for (const std::string& scene : unloadScenes) scenes.Unload(scene);
    Log("Scenes unloaded: {}", fmt::join(unloadScenes, ", "));
}

void DialogGroupObject::UnloadDialog(Scenes& scenes) { scenes.Unload(kDialogScene); }

}  // namespace holeshot
