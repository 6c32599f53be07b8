#include "core/init_control_main_menu.h"

#include "engine/engine.h"

namespace holeshot {
namespace {

constexpr Currency kStartingMoney{.cash = 250'000, .gold = 2000, .keys = 500};
constexpr int kSaveRetries = 3;
constexpr float kRetrySeconds = 0.5f;

}  // namespace

Task<> InitControl_MainMenu::CheckForData() {
    Report("Initializing...");
    rimDb = &persistent.rimInventory.database;
    generatedID = GetRandom().Range(10'000, 10'000'000);
    Report("Checking for data...");
    if (!persistent.playerData.HasFile()) {
        Report("No user data found :( Let's create some.", LogLevel::Warning);
        co_return ShowUI();
    }

    Report("Data found, loading...");
    co_await persistent.LoadDataAsync();
    Report("Data loaded...");
    if (!persistent.GetPlayer().accountCreated) {
        Report("Savedata detected, but user was never created (this probably a bug)... Let's create some data!",
               LogLevel::Warning);
        co_return ShowUI();
    }
    Report("User previously created. All DONE! :)");
    ConfirmationSignal();
    Log("Signal sent.");
}

Task<> InitControl_MainMenu::AcceptContinue() {
    if (std::exchange(isNewAccount, true)) co_return;
    HideUI();
    co_await CreateAccount();
}

Task<> InitControl_MainMenu::TryAgain() {
    if (container_SaveFailed) container_SaveFailed->Hide();
    co_await CreateAccount();
}

Task<> InitControl_MainMenu::CreateAccount() {
    // The old account's files could not be set aside, and saving would write over them.
    if (!oldAccountCleared) oldAccountCleared = co_await persistent.ClearDataAsync();
    if (!oldAccountCleared) co_return SaveResult(false);
    co_await SaveNewAccount();
}

Task<> InitControl_MainMenu::SaveNewAccount() {
    SetUpAccount();
    bool saved = co_await persistent.SaveDataAsync();
    for (int numTries = 1; !saved && numTries <= kSaveRetries; ++numTries) {
        SetUpAccount();
        saved = co_await persistent.SaveDataAsync();
        if (saved) break;
        co_await WaitRealTime(kRetrySeconds);
        LogWarning("SaveDataAsync() failed, retrying ({0}/{1})...", numTries, kSaveRetries);
    }
    SaveResult(saved);
}

void InitControl_MainMenu::SetUpAccount() {
    Player& player = persistent.GetPlayer();
    if (player.accountCreated) return;
    player.accountCreated = true;
    player.Name = input_Username->Text();
    player.Id = player.Name + std::to_string(generatedID);
    player.Receive(kStartingMoney);
    if (persistent.warehouse.UsedSlotCount() == 0)
        persistent.warehouse.AddCar(true, kStarterName, kStarterModel, 0, 0, 0, *rimDb);
}

void InitControl_MainMenu::ConfirmationSignal() { GetEngine().flow.Send(kTosAcceptedSignal); }

void InitControl_MainMenu::SaveResult(bool saveResult) {
    if (saveResult) return ConfirmationSignal();
    LogError("SaveDataAsync() failed after multiple attempts");
    SetLogMessage("Your account could not be saved.");
    if (container_SaveFailed) container_SaveFailed->Show();
}

void InitControl_MainMenu::SetLogMessage(const std::string& msg) {
    if (txt_asyncInfo) txt_asyncInfo->SetText(msg);
}

void InitControl_MainMenu::Report(const std::string& line, LogLevel level) {
    SetLogMessage(line);
    WriteLog(level, "InitControl_MainMenu: " + line);
}

}  // namespace holeshot
