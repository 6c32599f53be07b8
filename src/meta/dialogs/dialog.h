#pragma once

#include "core/persistent_player.h"
#include "engine/ui/control.h"
#include "engine/ui/view.h"

namespace holeshot {

/// The box in which characters talk. It shares its object with its view.
class Dialog : public Component {
public:
    enum class DialogStyle { PopUp, Conversation };

    void StartDialog();
    /// After the last line it closes, and goes on to the next group if there is one.
    void NextDialog();
    void UpdateDialogBox();

    DialogStyle dialogStyle = DialogStyle::Conversation;
    Ref<Label> name, dialog;
    Ref<Button> nextButton;
    Ref<Image> characterImage;
    Ref<View> dialogView;
    DialogGroupObject* dialogGroup = nullptr;

protected:
    void OnCreate() override;
    void OnQuit() override { dialogGroup->currentDialogIndex = 0; }
};

/// Brings the dialog scene in over this one for as long as the player is new.
class InitiateTutorial : public Component {
public:
    explicit InitiateTutorial(PlayerData& playerData) : playerData(playerData) {}

    std::string dialogScene = kDialogScene;

protected:
    void OnStart() override;

private:
    PlayerData& playerData;
};

/// In the dialog scene: starts the dialog for a new player.
class TutorialDialog : public Component {
public:
    TutorialDialog(PlayerData& playerData, Dialog& dialog) : playerData(playerData), dialog(dialog) {}

protected:
    void OnStart() override;

private:
    PlayerData& playerData;
    Ref<Dialog> dialog;
};

}  // namespace holeshot
