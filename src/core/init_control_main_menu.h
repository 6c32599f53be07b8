#pragma once

#include "core/persistent_player.h"
#include "engine/base/log.h"
#include "engine/ui/flow.h"
#include "engine/ui/text_field.h"

namespace holeshot {

inline const Signal kTosAcceptedSignal{"PersistentData", "ToSAccepted"};

/// Loads the account, or asks for a name and makes one. The second step of starting up.
class InitControl_MainMenu : public Component {
public:
    explicit InitControl_MainMenu(PersistentPlayer& persistent) : persistent(persistent) {}

    Task<> AcceptContinue();
    /// Bound to the control that the screen shows when the new account could not be saved.
    Task<> TryAgain();
    void ShowUI() { container_NewPlayer->Show(); }
    void HideUI() { container_NewPlayer->Hide(); }
    void ConfirmationSignal();
    void SaveResult(bool saveResult);
    void SetLogMessage(const std::string& msg);

    Ref<View> container_NewPlayer;
    /// Says that the account could not be saved, and offers to try again.
    Ref<View> container_SaveFailed;
    Ref<TextField> input_Username;
    Ref<Label> txt_asyncInfo;
    /// The rims whose colours the starter car takes.
    const RimDatabase* rimDb = nullptr;
    int generatedID = 0;
    /// Whether the account was made in this run.
    bool isNewAccount = false;

protected:
    void OnStart() override { CheckForData(); }

private:
    Task<> CheckForData();
    Task<> CreateAccount();
    /// With a few retries; a failed save puts the stores back, so each attempt sets the account up anew.
    Task<> SaveNewAccount();
    /// Pays the starting money and gives the starter car, once; the Task tells whether that was written.
    Task<bool> SetUpAccount();
    void Report(const std::string& line, LogLevel level = LogLevel::Info);

    PersistentPlayer& persistent;
    bool oldAccountCleared = false;
};

}  // namespace holeshot
