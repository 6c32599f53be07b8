/*
 * Tests how records become files and come back: scrambling, the exact JSON, the refusal of damaged
 * input, the order of saves and loads, and failing writes. Saves and loads are queued tasks;
 * Finish waits for one of them and Drain for all that are pending. A refused load or a failed save
 * must leave both the file and the record in memory in a usable state. The last tests cover the
 * limits of money and the level curve, which the player record depends on.
 */
#include <csignal>
#include <sys/resource.h>

#include "persistence/player_data.h"
#include "persistence/settings_data.h"
#include "support/files_test.h"
#include "support/log_capture.h"

namespace holeshot {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

const StoreFile kPlayerFile{"polydat.json", "redlines"};
const StoreFile kSettingsFile{"pitlane42.json", "pitlane42"};

class CodecTest : public FilesTest {
protected:
    // Reads through a store of its own, so the result shows what is on disk and not what the
    // fixture's store holds in memory.
    Player Stored() {
        PlayerData fresh(codec, kPlayerFile, levels);
        EXPECT_TRUE(Finish(fresh.Load()));
        return fresh.Record();
    }

    // Members are constructed in the order they are declared: the store is given the levels, and
    // the player refers into the store.
    LevelAlgoData levels;
    PlayerData store{codec, kPlayerFile, levels};
    Player& player = store.Record();
};

TEST(Scrambling, GoesBySixteenBitUnit) {
    // The car is two units and four bytes, so what follows it shows how the token advanced.
    EXPECT_EQ(DataHandler::EncryptDecrypt("aé🚗b", "abc"), "\0\u008b\U00027AF6\0"s);
    const std::string text = "{\"Name\":\"Añ漢🚗\"}";
    EXPECT_EQ(DataHandler::EncryptDecrypt(DataHandler::EncryptDecrypt(text, "redlines"), "redlines"), text);
}

TEST_F(CodecTest, FilesHaveTheirKeysInOrder) {
    player.Name = "Añ🚗";
    // Sets entry 3 to 2; the entries before it are filled with 0, as the text below shows.
    store.UseAd(3, 2);
    store.UseCode("k");
    SettingsData settings(codec, kSettingsFile);
    settings.Record().UpdateSettings(2, 30, 0.8f, 0, 0.1f, 1);
    ASSERT_TRUE(Finish(store.Save()) && Finish(settings.Save()));

    // The whole text is compared. Renaming, adding or removing a field changes the format, and the
    // reader refuses files whose keys do not match.
    EXPECT_EQ(DataHandler::EncryptDecrypt(ReadFile(folder / "polydat.json"), store.token),
              R"({"Player":{"player":{"Name":"Añ🚗","Id":"","accountCreated":false,"CurrentVehicleInventorySlotID":0,)"
              R"("CurrentCustomLiverySlotID":0,"CurrentActiveEventSlotID":0,"CurrencyCash":0,"CurrencyGold":0,)"
              R"("CurrencyKeys":0,"TotalCashEarned":0,"TotalGarageValue":0,"TotalCarsOwned":0,"Experience":0,)"
              R"("RaceWinsPve":0,"RaceLossesPve":0,"RaceWinsPvp":0,"RaceLossesPvp":0,"DistanceDriven":0,)"
              R"("TimeSpentGarage":0,"TimeSpentCruising":0,"TimeSpentRacing":0,"TimeSpentLivery":0,"TimeSpentMeet":0,)"
              R"("IsSuspected":false,"IsBanned":false,"usedC":["k"],"adStreak":[0,0,0,2],"DaysClaimed":0,)"
              R"("DaysMissed":0,"FirstClaimedTime":""}}})");
    // This file is named after its token. Floats are written in short form, so 0.8f appears as
    // 0.8, and a zero float as 0.0.
    EXPECT_EQ(DataHandler::EncryptDecrypt(ReadFile(folder / (settings.token + ".json")), settings.token),
              R"({"Settings":{"quality":2,"maxFPS":30,"resolutionMultiplier":0.8,"raceResolutionMultiplier":0.0,)"
              R"("masterVolume":0.1,"musicVolume":1.0}})");
    EXPECT_EQ(Stored().Name, "Añ🚗");
}

TEST_F(CodecTest, ReadingSkipsAMarkAndRefusesARecordWithAKeyTooManyOrTooFew) {
    Player saved{.CurrencyCash = 246'171, .CurrencyGold = 7};
    PlayerContainer container;
    container.Player.player = saved;
    const std::string json = ToJson(container);
    // The UTF-8 byte order mark goes in front of the scrambled text and is not scrambled itself.
    WriteFile(store.filePath, "\xEF\xBB\xBF" + DataHandler::EncryptDecrypt(json, store.token));
    EXPECT_EQ(Stored().CurrencyGold, 7);

    const auto flip = [&](std::string_view key) {
        std::string damaged = json;
        // The key begins with its quote, so this changes its first letter: 'C' (0x43) becomes 'G'
        // (0x47). The JSON stays well formed and only the name is wrong.
        damaged[damaged.find(key) + 1] ^= 4;
        return damaged;
    };
    const std::string cases[] = {
        flip("\"CurrencyCash\""),
        flip("\"Player\""),
        flip("\"player\""),
        flip("\"accountCreated\""),
        std::string(json).insert(json.find("\"Name\""), "\"Later\":[1],"),
        std::string(json).erase(json.find("\"IsBanned\""), std::string_view("\"IsBanned\":false,").size()),
    };
    for (const std::string& damaged : cases) {
        SCOPED_TRACE(damaged.substr(0, 60));
        WriteFile(store.filePath, DataHandler::EncryptDecrypt(damaged, store.token));
        PlayerData fresh(codec, kPlayerFile, levels);
        // A value that is not in the file, to show that a refused load does not leave the record
        // partly filled.
        fresh.Record().CurrencyCash = 5;
        EXPECT_FALSE(Finish(fresh.Load()));
        EXPECT_TRUE(fresh.FileIsDamaged());
        EXPECT_EQ(fresh.Record().CurrencyCash, 5);
    }
}

TEST_F(CodecTest, AFileFarLargerThanAnySaveIsRefusedAsDamaged) {
    // The name alone is as long as the limit, so the whole text is certain to exceed it.
    const std::string json = R"({"Player":{"player":{"Name":")" + std::string(DataHandler::kLargestFile, 'x') + "\"}}}";
    WriteFile(store.filePath, DataHandler::EncryptDecrypt(json, store.token));
    const LogCapture log;
    EXPECT_FALSE(Finish(store.Load()));
    EXPECT_TRUE(store.FileIsDamaged());
    // This record also lacks keys and would be refused for that, so the message is what proves
    // that the size was checked.
    EXPECT_EQ(log.Count("far larger than any save"), 1);
}

TEST_F(CodecTest, SavesKeepTheirMomentAndTheirOrder) {
    for (int cash = 1; cash <= 20; ++cash) {
        player.CurrencyCash = cash;
        // Not waited for: each call must take its own copy of the record now, and the writes must
        // land in the order of the calls.
        store.Save();
    }
    // Changed after the last save, so it must not reach the file even though the writes may still
    // be pending.
    player.CurrencyCash = 999;
    files.Drain();
    EXPECT_EQ(Stored().CurrencyCash, 20);
}

TEST_F(CodecTest, ALoadNeverReplacesNewerState) {
    ASSERT_TRUE(Finish(store.Save()));
    player.CurrencyCash = 1;
    // The record has a change that was never saved, and loading would lose it.
    EXPECT_FALSE(Finish(store.Load()));
    EXPECT_EQ(player.CurrencyCash, 1);

    store.Save();
    // This load is queued between two saves. By the time it ends, the record has moved on to 2, so
    // what it read is out of date and must be dropped.
    Task<bool> load = store.Load();
    player.CurrencyCash = 2;
    store.Save();
    EXPECT_FALSE(Finish(load));
    EXPECT_EQ(player.CurrencyCash, 2);
    // With everything saved and nothing changed since, loading is allowed again.
    EXPECT_TRUE(Finish(store.Load()));
}

TEST_F(CodecTest, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
    SettingsData settings(codec, kSettingsFile);
    const std::string temporary = settings.filePath + ".tmp";
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // Writing past the file size limit raises this signal, which by default ends the process. When
    // it is ignored, the write returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    // Each entry stops the save at a different stage. A folder cannot be opened as a file,
    // /dev/full refuses the data, /dev/null accepts it but cannot be synced, the size limit cuts
    // it off after 20 bytes, and infinity has no form in JSON.
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"cannot be created", [&] { fs::create_directory(temporary); }},
        {"the disk is full", [&] { fs::create_symlink("/dev/full", temporary); }},
        {"cannot be synced", [&] { fs::create_symlink("/dev/null", temporary); }},
        {"stops part of the way",
         [&] {
             // Only the soft limit is lowered. With the hard limit left alone, the process may
             // raise it again afterwards.
             const rlimit tiny{20, unlimited.rlim_max};
             setrlimit(RLIMIT_FSIZE, &tiny);
         }},
        {"cannot be serialised", [&] { settings.Record().masterVolume = kInfinity; }},
    };
    for (const auto& [what, breakIt] : failures) {
        SCOPED_TRACE(what);
        // Clears what the previous row left behind and writes a good file to compare with.
        settings.Record() = {};
        ASSERT_TRUE(Finish(settings.Save()));
        const std::string before = ReadFile(settings.filePath);

        const LogCapture log;
        settings.Record().maxFPS = 60;
        breakIt();
        const bool saved = Finish(settings.Save());
        // Lifted before anything else is written, as the limit holds for the whole process.
        setrlimit(RLIMIT_FSIZE, &unlimited);
        // Removes the link and not the device behind it, and does nothing where no temporary file
        // was left.
        fs::remove(temporary);

        EXPECT_FALSE(saved);
        EXPECT_EQ(log.Count("Failed to save data to file"), 1);
        EXPECT_EQ(ReadFile(settings.filePath), before);
        // What could not be saved is undone, so the game goes on from what the file holds.
        EXPECT_EQ(settings.Record().maxFPS, 0);
        // A failed save must not leave the record marked as newer than the file, or this load
        // would be refused.
        EXPECT_TRUE(Finish(settings.Load()));
    }
}

TEST_F(CodecTest, EachDamagedFileGetsACopyOfItsOwn) {
    // Saving over an unreadable file first puts its contents aside. The third round repeats the
    // first contents, which already have a copy, so no third one appears.
    for (const char* damage : {"first", "second", "first"}) {
        WriteFile(store.filePath, damage);
        ASSERT_TRUE(Finish(store.Save()));
    }
    EXPECT_EQ(ReadFile(store.filePath + ".damaged"), "first");
    EXPECT_EQ(ReadFile(store.filePath + ".damaged.2"), "second");
    EXPECT_FALSE(FileExists(store.filePath + ".damaged.3"));
}

TEST(Money, SaturatesAndIsTakenWholeOrNotAtAll) {
    Player player{.CurrencyCash = INT_MAX - 1, .CurrencyGold = 5, .Experience = INT_MAX};
    // Both sums would overflow an int; they stop at INT_MAX and do not wrap round.
    player.Receive({.cash = INT64_MAX, .experience = 1});
    // There is cash enough but one gold too few, so the 10 cash must not be taken either.
    EXPECT_FALSE(player.TryPay({.cash = 10, .gold = 6}));
    EXPECT_EQ(player.CurrencyCash, INT_MAX);
    EXPECT_EQ(player.Experience, INT_MAX);
    // Paying exactly what is there is allowed and leaves nothing.
    EXPECT_TRUE(player.TryPay({.cash = INT_MAX, .gold = 5}));
    EXPECT_EQ(player.CurrencyCash + player.CurrencyGold, 0);
}

TEST(LevelCurve, HasItsKnownSteps) {
    LevelAlgoData curve;
    curve.GenerateXpArray();
    // Levels are worked out from stored experience, so a change to the curve would shift the level
    // of existing players.
    for (const auto& [level, experience] : {std::pair{1, 10600}, {5, 13060}, {15, 19658}, {16, 20248}, {99, 235423}}) {
        EXPECT_EQ(curve.xpArray.at(level), experience);
    }
    EXPECT_EQ(curve.totalXpArray.back(), 7643508);
    // A cap of 3 gives three steps.
    EXPECT_THAT(LevelSteps({.earlyCap = 0, .midCap = 2, .levelCap = 3}), testing::ElementsAre(10000, 10300, 250000));
}

}  // namespace
}  // namespace holeshot
