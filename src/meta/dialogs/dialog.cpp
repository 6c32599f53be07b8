#include "meta/dialogs/dialog.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/engine.h"

namespace holeshot {
namespace {

bool IsNew(PlayerData& playerData) { return playerData.Record().Experience <= 100; }

/// On the way to the next group: its scenes come and the ones it names go.
void ChangeScenes(const DialogGroupObject& group, Scenes& scenes) {
    for (const std::string& scene : group.unloadScenes) scenes.Unload(scene);
    Log("Scenes unloaded: {}", fmt::join(group.unloadScenes, ", "));
    if (!group.nextScene.empty()) scenes.Load(group.nextScene, Scenes::Mode::Additive);
    Log("Scenes loaded: {}", group.nextScene);
}

}  // namespace

void Dialog::OnCreate() {
    nextButton->onClick.Listen(*this, &Dialog::NextDialog);
    dialogView = GetObject().Get<View>();
}

void Dialog::StartDialog() {
    dialogGroup->currentDialogIndex = 0;
    UpdateDialogBox();
}

void Dialog::UpdateDialogBox() {
    DialogInstanceObject& line = dialogGroup->dialogLines[dialogGroup->currentDialogIndex];
    name->SetText(line.character->characterName);
    dialog->SetText(line.dialogText);
    line.SetCharacterImage();
    characterImage->sprite = line.characterSprite;
    dialogView->Show();
}

void Dialog::NextDialog() {
    int& index = dialogGroup->currentDialogIndex;
    if (const DialogInstanceObject* next = FindAt(dialogGroup->dialogLines, index + 1)) {
        const bool same = next->character->characterName == dialogGroup->dialogLines[index].character->characterName;
        Log("{}", same ? "Same person talking" : "Different person talking");
        ++index;
        return UpdateDialogBox();
    }

    dialogView->Hide();
    Log("End of dialog");
    if (!dialogGroup->nextDialogGroup) return;
    ChangeScenes(*dialogGroup, GetEngine().scenes);
    dialogGroup = dialogGroup->nextDialogGroup;
    Log("Next dialog group loaded: {}", dialogGroup->name);
    StartDialog();
}

void InitiateTutorial::OnStart() {
    if (!IsNew(playerData)) return;
    GetEngine().scenes.Load(dialogScene, Scenes::Mode::Additive);
    Log("Not finished tutorial");
}

void TutorialDialog::OnStart() {
    if (IsNew(playerData)) dialog->StartDialog();
}

}  // namespace holeshot
