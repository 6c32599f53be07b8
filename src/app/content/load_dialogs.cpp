/*
 * Reads the characters with their pictures and the groups of lines they speak, all from one file.
 * Characters come first, as each line points to its speaker. Groups are read in two passes: the
 * first creates them and the second links each to the group that follows it.
 */
#include "app/content/content_reader.h"

namespace holeshot {
namespace {

/// A character's pictures lie in one folder, named by pose and emotion.
void ReadCharacter(const Entry& entry, CharacterObject& into) {
    REQUIRE(characterName);
    const DataNode folder = entry.node["pictures"];
    // Walks along with the poses below: each element is a member pointer to the list that holds
    // one pose's pictures, so both must keep the same order.
    auto pictures = std::begin(kPosePictures);
    for (const char* pose : {"neutral", "waving", "using_phone", "hands_on_waist", "pointing_up"}) {
        for (const char* emotion : {"neutral", "happy", "sad", "angry", "surprised", "confused"}) {
            // Folder "x" gives "x/waving_happy". All 30 pictures, 5 poses by 6 emotions, have to
            // exist. Within a pose they are added in the order in which ReadLine lists the
            // emotions, so an emotion's value is its picture's index.
            const std::string key = folder.As<std::string>() + "/" + pose + "_" + emotion;
            if (!entry.reader.engine.pictures.Has(key)) folder.Fail("there is no picture named \"" + key + "\"");
            (into.**pictures).push_back(entry.reader.engine.pictures.Get(key));
        }
        ++pictures;
    }
}

void ReadLine(const Entry& entry, DialogInstanceObject& into) {
    REQUIRE(character);
    REQUIRE(dialogText);
    READ_CHOICE(pose, "Neutral", "Waving", "UsingPhone", "HandsOnWaist", "PointingUp");
    READ_CHOICE(emotion, "Neutral", "Happy", "Sad", "Angry", "Surprised", "Confused");
}

void ReadGroup(const Entry& entry, DialogGroupObject& into) {
    REQUIRE(name);
    READ(nextScene);
    READ(unloadScenes);
    entry.reader.ReadItems(entry.node["dialogLines"], into.dialogLines, ReadLine);
    if (into.dialogLines.empty()) entry.node["dialogLines"].Fail("needs at least one line");
}

}  // namespace

void LoadDialogs(const ContentReader& reader) {
    Catalogues& all = reader.catalogues;
    reader.ReadObject("dialogs.json", [&](const Entry& file) {
        reader.ReadItems(file.node["characters"], all.characters, ReadCharacter);
        reader.ReadItems(file.node["groups"], all.dialogs, ReadGroup);
        // Only now, because a group may lead on to a later one.
        reader.ReadItems(file.node["groups"], all.dialogs, [&](const Entry& entry, DialogGroupObject& into) {
            if (const auto next = entry.node.Find("nextDialogGroup")) {
                // By now the list has its full size, and reading it a second time resizes it to
                // the same length, so the groups stay where they are and this pointer holds.
                into.nextDialogGroup = Named(*next, all.dialogs, &DialogGroupObject::name, "dialog");
            }
        });
    });
}

}  // namespace holeshot
