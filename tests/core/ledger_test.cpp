/*
 * Runs deals through a ledger over real stores and checks that payment, effect and files move
 * together. A deal changes memory as soon as it is run, while the task it returns tells whether
 * the write succeeded. The tests therefore look at memory before finishing a task, and at the
 * files by reopening the stores and loading them again. The ledger is built once from the
 * fixture's stores, so each test runs its last deal before it calls Reopen.
 */
#include "core/ledger.h"

#include "support/full_disk.h"
#include "support/stores_test.h"

namespace holeshot {
namespace {

class LedgerTest : public StoresTest {
protected:
    Deal BuyRim(int id) {
        return std::move(Deal("Bought a rim").Costs({.cash = 10}).Touches(stores->rimInventory).Does([this, id] {
            stores->rimInventory.AddRemoveItem({id}, 1);
        }));
    }

    Ledger ledger{*stores};
};

TEST_F(LedgerTest, ADealThePlayerCannotPayChangesNothing) {
    // One short of the price of 10, so the deal is refused for want of cash alone.
    stores->playerData.Record().CurrencyCash = 9;
    EXPECT_FALSE(Finish(ledger.Run(BuyRim(3))));
    EXPECT_EQ(stores->playerData.Record().CurrencyCash, 9);
    EXPECT_EQ(stores->rimInventory.AmountOf({3}), 0);
}

TEST_F(LedgerTest, PaysAppliesAndWritesTogether) {
    stores->playerData.Record().CurrencyCash = 25;
    // Neither task is finished before the cash is read: 25 - 10 - 10 leaves 5 although no write
    // has been waited for.
    Task<bool> first = ledger.Run(BuyRim(3));
    Task<bool> second = ledger.Run(std::move(BuyRim(4).Pays({.gold = 2})));
    // Made at once, written in turn.
    EXPECT_EQ(stores->playerData.Record().CurrencyCash, 5);
    EXPECT_TRUE(Finish(first));
    EXPECT_TRUE(Finish(second));
    Stores& reopened = Reopen();
    Finish(reopened.playerData.Load());
    Finish(reopened.rimInventory.Load());
    EXPECT_EQ(reopened.playerData.Record().CurrencyCash, 5);
    EXPECT_EQ(reopened.playerData.Record().CurrencyGold, 2);
    EXPECT_EQ(reopened.rimInventory.AmountOf({3}), 1);
    EXPECT_EQ(reopened.rimInventory.AmountOf({4}), 1);
}

TEST_F(LedgerTest, AFailedCommitUndoesItsDealAndEveryLaterOne) {
    stores->playerData.Record().CurrencyCash = 100;
    // This deal is safely written, which sets the state that the failure must go back to: 100 - 10
    // = 90 cash and one rim 3.
    ASSERT_TRUE(Finish(ledger.Run(BuyRim(3))));

    // Optional, so that the disk can be given its room back in the middle of the test and not only
    // at the end of the scope.
    std::optional<FullDisk> fullDisk;
    fullDisk.emplace();
    Task<bool> failing = ledger.Run(BuyRim(4));
    // Made on top of the failing one, and in a store of its own.
    Task<bool> later =
        ledger.Run(std::move(Deal("A gift").Pays({.gold = 7}).Touches(stores->engineInventory).Does([this] {
            stores->engineInventory.AddRemoveItem({2}, 1);
        })));
    const bool written = Finish(failing);
    fullDisk.reset();

    EXPECT_FALSE(written);
    // Finished when there is room on the disk again, yet still false: it was made on top of a deal
    // that failed.
    EXPECT_FALSE(Finish(later));
    EXPECT_EQ(stores->playerData.Record().CurrencyCash, 90);
    EXPECT_EQ(stores->playerData.Record().CurrencyGold, 0);
    EXPECT_EQ(stores->rimInventory.AmountOf({3}), 1);
    EXPECT_EQ(stores->rimInventory.AmountOf({4}), 0);
    EXPECT_EQ(stores->engineInventory.AmountOf({2}), 0);
    // What is in memory is what the files hold.
    EXPECT_TRUE(Finish(ledger.Run(Deal("Nothing"))));
    Stores& reopened = Reopen();
    Finish(reopened.playerData.Load());
    EXPECT_EQ(reopened.playerData.Record().CurrencyCash, 90);
}

TEST_F(LedgerTest, AModelsFirstCarWritesItsEmptiedKitsWithItAndALaterOneKeepsThem) {
    // The kit inventory hangs on the catalogue's model and not on the stores, so after Reopen it
    // is loaded through the model.
    const VehicleObject& model = catalogues.vehicles[3];
    const auto giveCar = [&] {
        return Finish(ledger.Run(std::move(Deal("A car").GivesCar(*stores, engine.random, model, "Car", false))));
    };
    // Left over in memory from an account before.
    model.kitInventory->AddRemoveItem({2}, 1);
    ASSERT_TRUE(giveCar());
    EXPECT_TRUE(model.kitInventory->HasFile());
    EXPECT_EQ(model.kitInventory->AmountOf({2}), 0);

    model.kitInventory->AddRemoveItem({2}, 1);
    // Saved before the second car, so that the load below shows whether giving that car left the
    // file's one kit alone.
    ASSERT_TRUE(Finish(model.kitInventory->Save()));
    ASSERT_TRUE(giveCar());
    Stores& reopened = Reopen();
    Finish(reopened.warehouse.Load());
    Finish(model.kitInventory->Load());
    EXPECT_EQ(reopened.warehouse.UsedSlotCount(), 2);
    EXPECT_EQ(model.kitInventory->AmountOf({2}), 1);
}

}  // namespace
}  // namespace holeshot
