/*
 * Runs the calls that save, load and clear all stores at once, on a temporary data folder, and
 * checks both the records and the files they leave.
 */
#include "core/whole_state.h"

#include "support/stores_test.h"

namespace holeshot {
namespace {

using WholeStateTest = StoresTest;

TEST_F(WholeStateTest, SavesEveryStoreInOrderAndReportsAnyFailure) {
    std::vector<std::string> lines;
    stores->playerData.Record().CurrencyCash = 1'500'000'000;
    // A directory in the place of this store's temporary file makes its save fail; the others
    // still go through, which gives 18 lines but 17 files.
    std::filesystem::create_directory(stores->neonInventory.filePath + ".tmp");
    EXPECT_FALSE(Finish(SaveWholeState(*stores, [&](const std::string& line) { lines.push_back(line); })));
    EXPECT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[11], "Saving Custom Livery Storage...");
    EXPECT_EQ(ListFiles(folder.Path(), ".json").size(), 17u);

    Finish(LoadWholeState(Reopen()));
    EXPECT_EQ(stores->playerData.Record().CurrencyCash, kCashCap);
}

TEST_F(WholeStateTest, QuittingWaitsForASaveThatHasBarelyBegun) {
    // The returned task is dropped unfinished, so the file can only be there if Quit() lets the
    // pending writes end.
    SaveWholeState(*stores);
    engine.Quit();
    EXPECT_TRUE(stores->inbox.HasFile());
}

TEST_F(WholeStateTest, ANewAccountKeepsSomeStoresAndACopyOfALostAccount) {
    stores->engineInventory.AddRemoveItem({1}, 1);
    stores->rimInventory.AddRemoveItem({1}, 1);
    Finish(SaveWholeState(*stores));
    const std::string engines = ReadFile(stores->engineInventory.filePath);
    WriteFile(stores->playerData.filePath, "ruined");

    Finish(LoadWholeState(Reopen()));
    EXPECT_TRUE(Finish(ClearForNewAccount(*stores)));
    EXPECT_EQ(stores->engineInventory.AmountOf({1}), 0);
    EXPECT_EQ(stores->rimInventory.AmountOf({1}), 1);
    EXPECT_EQ(ReadFile(stores->engineInventory.filePath + ".damaged"), engines);
    EXPECT_EQ(ListFiles(folder.Path(), ".damaged").size(), 10u);
}

}  // namespace
}  // namespace holeshot
