/*
 * Turns a line's pose and emotion into one shared picture, the pose through a table of member
 * pointers and the emotion through a bounds-checked list.
 */
#include "stores/dialogs/dialog_objects.h"

#include "stores/database.h"

namespace holeshot {

void DialogInstanceObject::SetCharacterImage() {
    const auto poseIndex = static_cast<size_t>(pose);
    const TexturePtr* picture = character && poseIndex < std::size(kPosePictures)
                                    ? FindAt(character->*kPosePictures[poseIndex], static_cast<int>(emotion))
                                    : nullptr;
    characterSprite = picture ? *picture : nullptr;
}

}  // namespace holeshot
