/*
 * Spoils one save file at a time and checks that the game still starts, gets a car to the line and
 * keeps a copy of the spoilt bytes. Each row of the table gives a way to reach a store and a
 * document of bad values, and the test runs once for each row. A round writes the file under the
 * running game, restarts through StartAndStage so that it is read, and then looks for the copy
 * with IsKept.
 */
#include "support/game_test.h"

namespace holeshot {
namespace {

/// One store of each kind, with content that parses but names things which do not exist.
struct Kind {
    // Ends the test's name, so it must be unique and hold nothing but letters, digits and
    // underscores; the path comes from the store.
    const char* file;
    // A function, because the table is built before there is any game to take a store from.
    Store& (*store)(Stores&);
    const char* wild;
};

// The longest numbers are the limits of a 32-bit int, where one step further or a change of sign
// would overflow.
const Kind kKinds[] = {
    {"player", [](Stores& s) -> Store& { return s.playerData; },
     R"({"Player":{"player":{"accountCreated":true,"CurrentVehicleInventorySlotID":-4,"CurrentCustomLiverySlotID":99,
         "CurrentActiveEventSlotID":2147483647,"Experience":-2147483648,"TimeSpentGarage":2147483647,
         "DaysClaimed":2147483647,"DaysMissed":-7,"FirstClaimedTime":"soon","adStreak":[-1,2147483647]}}})"},
    {"settings", [](Stores& s) -> Store& { return s.settingsData; },
     R"({"Settings":{"quality":-9,"maxFPS":-2147483648,"resolutionMultiplier":1e30,"masterVolume":1e30}})"},
    {"warehouse", [](Stores& s) -> Store& { return s.warehouse; },
     R"({"Slots":[{"vehicle":{"Id":999}},{"vehicle":{"Id":3,"EngineID":99,"HoodID":99,"RimFrontID":-3,"PaintID":99,
         "WindowTintID":-1,"ConfiguredLiveryID":7,"ConfiguredWheelID":-1,"CustomLiveryID":50,"MidNeonID":99,
         "RimFrontColorA":[1],"GearRatios":[],"FinalDrive":0}}]})"},
    {"items", [](Stores& s) -> Store& { return s.boltOnInventory; },
     R"({"Slots":[{"boltOn":{"Id":9999},"amount":1},{"boltOn":{"Id":5},"amount":-3}]})"},
    {"inbox", [](Stores& s) -> Store& { return s.inbox; },
     R"({"Slots":[{"inboxData":{"Ont":"k","ContentVehicleID":999,"ContentEngineID":999}}]})"},
    {"achievements", [](Stores& s) -> Store& { return s.achievementInventory; },
     R"({"Slots":[{"achievement":{"Id":999,"monthUnlocked":77}}]})"},
    {"progress", [](Stores& s) -> Store& { return s.progressInventory; },
     R"({"Slots":[{"series":{"Id":1,"seriesStage":-5}},{"series":{"Id":999,"seriesStage":999}}]})"},
    {"crates", [](Stores& s) -> Store& { return s.crateInventory; }, R"({"Slots":[{"crate":{"Id":999}}]})"},
    {"liveries", [](Stores& s) -> Store& { return s.customLiveryInventory; }, R"({"Slots":[]})"},
};

class DamagedSavesTest : public GameTest, public testing::WithParamInterface<Kind> {
protected:
    Store& GetStore() { return GetParam().store(GetStores()); }

    // What survives the damage decides whether the driver form or Skip appears, so each is tapped
    // only when shown. A failed assertion leaves this function, but the calling test goes on.
    void StartAndStage() {
        Play("restart\ntap Start\nwait 0.1");
        if (session.Shows("New driver")) Play("tap Accept\nwait 0.1");
        if (session.Shows("Skip")) Play("tap Skip");
        Play("tap Race\ntap \"To the line\"\nexpect Throttle");
        ASSERT_GT(CurrentCar().Id, 0);
        // After reading damage the store must still be able to write.
        ASSERT_TRUE(Finish(GetStore().Save()));
    }

    // The bytes are compared as well as the name, to tell this round's copy from those of earlier
    // rounds.
    bool IsKept(const std::string& bytes) {
        return std::ranges::any_of(ListFiles(folder.Path(), ""), [&](const std::string& file) {
            return (folder / file).starts_with(GetStore().filePath + ".damaged") && ReadFile(folder / file) == bytes;
        });
    }
};

TEST_P(DamagedSavesTest, NeverStopTheGameAndAreKept) {
    PlayNewPlayer();
    const std::string good = ReadFile(GetStore().filePath);
    const auto scrambled = [&](std::string_view json) { return DataHandler::EncryptDecrypt(json, GetStore().token); };
    std::string noise(300, 0);
    for (char& byte : noise) byte = static_cast<char>(GetEngine().random.Next());

    // In turn: an empty file, half a save, noise, JSON with values of the wrong types, and
    // brackets nested 100,000 deep, which would exhaust the stack of a parser that recurses
    // without a limit.
    for (const std::string& damage :
         {std::string(), good.substr(0, good.size() / 2), noise,
          scrambled(R"({"Slots":[7],"Player":{"player":{"Name":1}},"Settings":{"quality":"x"}})"),
          scrambled(std::string(100'000, '['))}) {
        WriteFile(GetStore().filePath, damage);
        StartAndStage();
        EXPECT_TRUE(IsKept(damage)) << damage.substr(0, 40);
    }

    const std::string wild = scrambled(GetParam().wild);
    WriteFile(GetStore().filePath, wild);
    StartAndStage();
    // The player's and the settings' own numbers are only held to their range where they are used.
    if (std::string_view(GetParam().wild).starts_with(R"({"Slots")")) {
        // This covers the liveries' empty list too, since its document also begins with Slots.
        EXPECT_TRUE(IsKept(wild));
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, DamagedSavesTest, testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.file); });

}  // namespace
}  // namespace holeshot
