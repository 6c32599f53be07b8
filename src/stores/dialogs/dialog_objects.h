#pragma once

#include <string>

#include "stores/database.h"

namespace holeshot {

enum class CharacterPose { Neutral, Waving, UsingPhone, HandsOnWaist, PointingUp };
enum class CharacterEmotion { Neutral, Happy, Sad, Angry, Surprised, Confused };

struct CharacterObject {
    std::string characterName;
    /// Each by emotion.
    std::vector<TexturePtr> neutral, waving, usingPhone, handsOnWaist, fingerPointingUp;
};

/// In the order of CharacterPose.
inline constexpr std::vector<TexturePtr> CharacterObject::*kPosePictures[] = {
    &CharacterObject::neutral, &CharacterObject::waving, &CharacterObject::usingPhone, &CharacterObject::handsOnWaist,
    &CharacterObject::fingerPointingUp};

/// One line.
struct DialogInstanceObject {
    /// Picks `characterSprite` by pose and emotion; none when the character has no such picture.
    void SetCharacterImage();

    std::string dialogText;
    CharacterEmotion emotion = CharacterEmotion::Neutral;
    CharacterPose pose = CharacterPose::Neutral;
    const CharacterObject* character = nullptr;
    TexturePtr characterSprite;
};

inline constexpr const char* kDialogScene = "UI_Dialog";

struct DialogGroupObject {
    std::string name;
    int currentDialogIndex = 0;
    std::vector<DialogInstanceObject> dialogLines;
    DialogGroupObject* nextDialogGroup = nullptr;
    /// Added, and unloaded, on the way to the next group.
    std::string nextScene;
    std::vector<std::string> unloadScenes;
};

}  // namespace holeshot
