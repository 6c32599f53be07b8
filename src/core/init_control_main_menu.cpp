/*
 * Decides at start whether a saved account can be used or a new one must be made. CheckForData
 * either loads an account and sends the signal, or shows the name screen, from which
 * AcceptContinue leads through clearing old files to saving. Both ways end in ConfirmationSignal,
 * which lets the start-up flow go on. After a failed save, TryAgain enters the same path again at
 * CreateAccount.
 */
#include "core/init_control_main_menu.h"

#include "engine/engine.h"

namespace holeshot {
namespace {

constexpr Currency kStartingMoney{.cash = 250'000, .gold = 2000, .keys = 500};
// Retries come on top of the first attempt: four attempts in all, with at most 1.5 seconds of
// waiting between them.
constexpr int kSaveRetries = 3;
constexpr float kRetrySeconds = 0.5f;

/// An account that is already open has nothing left to write.
Task<bool> AlreadyDone() { co_return true; }

}  // namespace

// The rim database is set before the first wait or return, because SetUpAccount dereferences it
// later.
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
    // A file alone is not enough: a record without accountCreated is treated like no data, and the
    // player is asked for a name.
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
    // A second press finds the flag set and does nothing, so two accounts cannot be under way at
    // once. The flag stays set after a failure, which is why trying again has its own method.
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
    // The flag outlives this call. Once clearing has worked, a later try goes straight to saving.
    if (!oldAccountCleared) co_return SaveResult(false);
    co_await SaveNewAccount();
}

Task<> InitControl_MainMenu::SaveNewAccount() {
    bool saved = false;
    // numTries is 0 for the first attempt, which neither waits nor warns, and 1 to 3 for the
    // retries.
    for (int numTries = 0; !saved && numTries <= kSaveRetries; ++numTries) {
        if (numTries > 0) {
            co_await WaitRealTime(kRetrySeconds);
            LogWarning("SaveDataAsync() failed, retrying ({0}/{1})...", numTries, kSaveRetries);
        }
        Report("Saving your account...");
        Task<bool> opening = SetUpAccount();
        saved = co_await opening;
    }
    SaveResult(saved);
}

Task<bool> InitControl_MainMenu::SetUpAccount() {
    // A failed write sets accountCreated back with the rest of the record, so a retry gets past
    // this line and builds a fresh deal.
    if (persistent.GetPlayer().accountCreated) return AlreadyDone();
    // Written with the whole state, so that an account is all there or not at all.
    Deal deal("Opened an account");
    // The name and number are copied when the deal is built, so each attempt takes the text now in
    // the field. The name "Rex" with 52341 gives the Id "Rex52341".
    deal.TouchesWholeState(persistent.stores)
        .Pays(kStartingMoney)
        .Does([&player = persistent.GetPlayer(), name = input_Username->Text(), id = generatedID] {
            player.accountCreated = true;
            player.Name = name;
            player.Id = name + std::to_string(id);
        });
    VehicleInventory& warehouse = persistent.warehouse;
    // The starter car is added to an empty garage only, and joins the same deal, so money, name
    // and car are written or undone together.
    if (warehouse.UsedSlotCount() == 0) {
        deal.GivesCar(persistent.stores, warehouse.database[kStarterModel],
                      warehouse.MakeCar(kStarterName, kStarterModel, 0, 0, 0, *rimDb), /*becomesCurrent=*/true);
    }
    return persistent.ledger.Run(std::move(deal));
}

void InitControl_MainMenu::ConfirmationSignal() { GetEngine().flow.Send(kTosAcceptedSignal); }

// The one exit for both outcomes: success moves the flow on, failure leaves the player here with a
// message and the way to retry.
void InitControl_MainMenu::SaveResult(bool saveResult) {
    if (saveResult) return ConfirmationSignal();
    LogError("SaveDataAsync() failed after multiple attempts");
    SetLogMessage("Your account could not be saved.");
    if (container_SaveFailed) container_SaveFailed->Show();
}

void InitControl_MainMenu::SetLogMessage(const std::string& msg) {
    // The label is optional; without it the line still reaches the log through Report.
    if (txt_asyncInfo) txt_asyncInfo->SetText(msg);
}

void InitControl_MainMenu::Report(const std::string& line, LogLevel level) {
    SetLogMessage(line);
    WriteLog(level, "InitControl_MainMenu: " + line);
}

}  // namespace holeshot
