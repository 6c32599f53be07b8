/*
 * Saves, loads and clears all the stores as one, and checks what is left in memory and in the
 * folder, both when a write fails and when it succeeds. Failures are staged through the files
 * themselves: a directory in the way of a write, or a player file that is deleted or overwritten.
 * After Reopen the tests go on through `stores`, so what they then read was loaded from disk.
 */
#include "core/whole_state.h"

#include "support/stores_test.h"

namespace holeshot {
namespace {

using WholeStateTest = StoresTest;

TEST_F(WholeStateTest, SavesEveryStoreAsOneAndUndoesAFailure) {
    std::vector<std::string> lines;
    stores->playerData.Record().CurrencyCash = 1'500'000'000;
    // A directory with the name of the temporary file makes this one store's write fail, while the
    // others have nothing in their way.
    const std::string blocked = stores->neonInventory.filePath + ".tmp";
    std::filesystem::create_directory(blocked);
    EXPECT_FALSE(Finish(SaveWholeState(*stores, [&](const std::string& line) { lines.push_back(line); })));
    // Every store is announced, even though one of them fails.
    EXPECT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[11], "Saving Custom Livery Storage...");
    EXPECT_THAT(ListFiles(folder.Path(), ".json"), testing::IsEmpty());
    EXPECT_EQ(stores->playerData.Record().CurrencyCash, 0);

    std::filesystem::remove(blocked);
    // Set again because the failed save put the cash back to 0.
    stores->playerData.Record().CurrencyCash = 1'500'000'000;
    EXPECT_TRUE(Finish(SaveWholeState(*stores)));
    EXPECT_EQ(ListFiles(folder.Path(), ".json").size(), 18u);
    Finish(LoadWholeState(Reopen()));
    EXPECT_EQ(stores->playerData.Record().CurrencyCash, kCashCap);
}

TEST_F(WholeStateTest, QuittingWaitsForASaveThatHasBarelyBegun) {
    // The task is dropped without being waited for, so the file can only be there if Quit saw the
    // save through.
    SaveWholeState(*stores);
    engine.Quit();
    EXPECT_TRUE(stores->inbox.HasFile());
}

TEST_F(WholeStateTest, ANewAccountKeepsSomeStoresAndACopyOfEveryFileItReplaces) {
    for (const bool playerFileLost : {false, true}) {
        SCOPED_TRACE(playerFileLost ? "player file lost" : "player file damaged");
        // Each round starts from an empty folder, or the copies left by the first would be counted
        // in the second.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        Reopen();
        stores->engineInventory.AddRemoveItem({1}, 1);
        stores->rimInventory.AddRemoveItem({1}, 1);
        stores->paintInventory.AddRemoveItem({1}, 1);
        // The paint inventory is saved and loaded by calls of its own, apart from the whole state.
        ASSERT_TRUE(Finish(SaveWholeState(*stores)) && Finish(stores->paintInventory.Save()));
        // Read before anything is cleared, to compare the copies with the files byte for byte.
        const std::string engines = ReadFile(stores->engineInventory.filePath);
        const std::string paints = ReadFile(stores->paintInventory.filePath);
        if (playerFileLost) {
            std::filesystem::remove(stores->playerData.filePath);
        } else {
            WriteFile(stores->playerData.filePath, "ruined");
        }

        Finish(LoadWholeState(Reopen()));
        Finish(stores->paintInventory.Load());
        EXPECT_TRUE(Finish(ClearForNewAccount(*stores)));
        EXPECT_EQ(stores->engineInventory.AmountOf({1}), 0);
        EXPECT_EQ(stores->paintInventory.AmountOf({1}), 0);
        EXPECT_EQ(stores->rimInventory.AmountOf({1}), 1);
        EXPECT_EQ(ReadFile(stores->engineInventory.filePath + ".damaged"), engines);
        EXPECT_EQ(ReadFile(stores->paintInventory.filePath + ".damaged"), paints);
        // A lost player file leaves nothing to copy, hence one copy fewer.
        EXPECT_EQ(ListFiles(folder.Path(), ".damaged").size(), playerFileLost ? 18u : 19u);
    }
}

}  // namespace
}  // namespace holeshot
