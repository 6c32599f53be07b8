/*
 * Trades, paints, claims and sells through the garage's and the menu's own screens, then checks
 * that money, parts and cars agree with what should have happened. The first tests each follow one
 * situation, many of them with a full disk, where a change that cannot be written must leave the
 * records as they were and be reported on the screen. The last test plays at random from a seed
 * and keeps its own books of parts and cars, compared after each step with a fresh count of the
 * stores. Money is checked there against the sums in the ledger's log lines. Scenes are reloaded
 * between actions, so objects found in a scene are good only until the next reload or restart.
 */
#include <fmt/ranges.h>
#include <map>

#include "garage/cars/car_sale.h"
#include "garage/cars/dealership_handler.h"
#include "garage/cars/warehouse_handlers.h"
#include "garage/paint/paint_screens.h"
#include "garage_test.h"
#include "meta/adverts/ad_card.h"
#include "meta/calendar/daily_reward_calendar.h"
#include "meta/crates/crate_handler.h"
#include "meta/inbox/inbox_card.h"
#include "meta/profile/achievement_item.h"
#include "support/full_disk.h"
#include "support/log_capture.h"

namespace holeshot {
namespace {

// Counts the menus by their last enumerator, so both this and the next constant hold only while
// Paint and TireCompound stay last in their enumerations.
constexpr int kLookMenus = static_cast<int>(Look::Paint) + 1;
constexpr int kUpgradeMenus = static_cast<int>(Upgrade::TireCompound) + 1;

// Shared steps for the tests below: finding parts and models by name, putting a new car in the
// garage, and playing a script or a function while the disk is full.
class Books : public GarageTest {
protected:
    // Returns the id of the first entry with that name. A name that is not there throws, so a
    // misspelt or renamed part stops the test instead of passing on a wrong id.
    template <class Catalogue>
    int IdOf(const Catalogue& catalogue, std::string_view name) {
        for (const auto& entry : catalogue.objects) {
            if (entry.partName == name) return entry.data.Id;
        }
        throw std::runtime_error("no such part");
    }
    /// The dealer's, when there are two of that name.
    const VehicleObject& ModelNamed(std::string_view name) {
        const VehicleObject* found = nullptr;
        for (const VehicleObject& model : GetCatalogues().vehicles.objects) {
            // The first match is taken whatever it is, and a later one replaces it only when the
            // dealer lists it.
            if (model.data.Name == name && (!found || model.storeListed)) found = &model;
        }
        if (found) return *found;
        throw std::runtime_error("no such model");
    }

    /// A car of the model, with its first stock choices, becomes the current one in a garage opened anew.
    void DriveNew(std::string_view name) {
        const VehicleObject& model = ModelNamed(name);
        VehicleInventory& warehouse = GetStores().warehouse;
        // The slot is asked for before the car is added. Afterwards the same question would be
        // answered with a different slot, and the new car would not be the current one.
        GetPlayer().CurrentVehicleInventorySlotID = warehouse.NextSlotID();
        warehouse.AddRemoveItem(model, NewCar(model, "Test"), true);
        // The warehouse holds the car and the player's record holds which slot is current, so both
        // are written before the garage is opened on them.
        Finish(warehouse.Save());
        Finish(GetStores().playerData.Save());
        Reopen();
    }
    void Reopen() {
        LoadScene("Scene_Garage_Default");
        Play("wait 0.5");
    }

    /// Plays the script on a disk that takes no more than a few bytes a file.
    void OnAFullDisk(const std::string& script) {
        OnAFullDisk([&] { Play(script); });
    }
    void OnAFullDisk(const std::function<void()>& play) {
        // The disk stays full for as long as this object lives, which is until play returns or
        // throws.
        const FullDisk full;
        play();
    }

    // Goes back first, so that a menu left open by an earlier call does not stand in the way of
    // the next signal. "Inbox", for instance, opens the node "Menu/Inbox".
    void OpenMenu(const std::string& screen) {
        GetEngine().flow.Send(Signal::Back());
        GetEngine().flow.Send(Signal::Open("Menu/" + screen));
        Play("wait 0.25");
    }
    // The pointers lead into the active scene and do not outlast it.
    template <class T>
    std::vector<T*> FindAllOf() {
        return GetEngine().scenes.Active()->Root().GetAllInChildren<T>();
    }

    // Puts both kinds of menu on one line of numbers: looks first, then upgrades, so that index
    // kLookMenus is the first upgrade. Loops and random picks use this to reach them all.
    static const PartMenu& MenuAt(int i) { return i < kLookMenus ? MenuOf(Look(i)) : MenuOf(Upgrade(i - kLookMenus)); }
};

// Fitting the model's own rim costs nothing and puts nothing on the shelf. The first Steelie goes
// on the car, and the second leaves one on the shelf, so two are paid for and one is stored. The
// own rim that came off in between must not turn up as a spare.
TEST_F(Books, AModelsOwnRimIsFreeToFitAndNeverStored) {
    DriveNew("Lampo Freccia");
    const RimDatabase& rims = GetCatalogues().rims;
    const int fiveStar = IdOf(rims, "Five Star"), steelie = IdOf(rims, "Steelie");
    // Enough for every purchase in this test whatever the two prices are.
    const int start = 10 * (rims[steelie].priceCash + rims[fiveStar].priceCash);
    GetPlayer().CurrencyCash = start;
    RimInventory& store = GetStores().rimInventory;

    FitLook(Look::RimFront, fiveStar);
    BuyLook(Look::RimFront, steelie);
    BuyLook(Look::RimFront, steelie);
    EXPECT_EQ(store.AmountOf({fiveStar}), 0);
    EXPECT_EQ(store.AmountOf({steelie}), 1);
    EXPECT_EQ(GetPlayer().CurrencyCash, start - 2 * rims[steelie].priceCash);

    // A copy of its own rim that was paid for is a spare, and fitting another rim over it loses nothing.
    BuyLook(Look::RimFront, fiveStar);
    FitLook(Look::RimFront, steelie);
    // Bought rims add up: two Steelies, one fitted and one stored, and one Five Star, stored since
    // the last fitting took it off.
    EXPECT_EQ(store.AmountOf({fiveStar}), 1);
    EXPECT_EQ(store.AmountOf({steelie}), 1);
    EXPECT_EQ(CurrentCar().RimFrontID, steelie);
    Restart();
    // Asks for the stores anew instead of using the reference from before the restart, and so
    // checks what was read back from the disk.
    EXPECT_EQ(GetStores().rimInventory.AmountOf({fiveStar}), 1);
    EXPECT_EQ(GetStores().rimInventory.AmountOf({steelie}), 1);
}

// A bought paint displaced by a booth colour goes to the shelf as one spare, and comes off it
// again when fitted. The booth colour leaves no trace in the store either way.
TEST_F(Books, TheBoothPutsABoughtPaintBackAndMixesOnlyColoursTheShopDoesNotSell) {
    const PaintDatabase& paints = GetCatalogues().paints;
    const int jetBlack = IdOf(paints, "Jet Black");
    GetPlayer().CurrencyCash = paints[jetBlack].priceCash;
    BuyLook(Look::Paint, jetBlack);
    ASSERT_EQ(CurrentCar().PaintID, jetBlack);

    Play("tap \"Paint booth\"\nuntil \"Body paint\"\ntap \"Body paint\"\ntap \"Signal Red\"\nwait 0.2");
    EXPECT_EQ(CurrentCar().PaintID, IdOf(paints, "Signal Red"));
    EXPECT_EQ(GetStores().paintInventory.AmountOf({jetBlack}), 1);
    const auto& swatches = Find<UI_PaintSelection>().buttons;
    EXPECT_GE(swatches.size(), 6u);
    // The booth may offer only colours that cannot be bought, or it would give away what the shop
    // sells.
    for (const UI_PaintButton* swatch : swatches) EXPECT_FALSE(swatch->paintObject->canBuy) << swatch->paintID;

    // Putting the bought paint back on stores no booth colour.
    Play("tap Back\ntap Back\ntap Skip\ninclude pieces/to_garage.play");
    FitLook(Look::Paint, jetBlack);
    EXPECT_EQ(CurrentCar().PaintID, jetBlack);
    EXPECT_EQ(GetStores().paintInventory.AmountOf({jetBlack}), 0);
    EXPECT_EQ(GetStores().paintInventory.AmountOf({IdOf(paints, "Signal Red")}), 0);
}

// Both the record and the car on show must fall back to the earlier paint when the write fails.
TEST_F(Books, ABoothColourThatCannotBeWrittenLeavesTheCarAsItLooked) {
    const int paint = CurrentCar().PaintID;
    Play("tap \"Paint booth\"\nuntil \"Body paint\"\ntap \"Body paint\"\nwait 0.2");
    const VehicleRenderer& shown = *Find<UI_PaintSelection>().vehicleData->vehicleRenderer;
    const PaintObject* before = shown.paintObject;
    ASSERT_NE(before, nullptr);
    // Makes sure that the tap below is a real change. With the same colour on already, the test
    // would pass without showing anything.
    ASSERT_NE(before->partName, "Signal Red");
    OnAFullDisk("tap \"Signal Red\"\nwait 0.5");
    EXPECT_EQ(CurrentCar().PaintID, paint);
    EXPECT_EQ(shown.paintObject, before);
}

// Runs one list of free changes, in the booth, the warehouse, the line-up and the garage, through
// the same course: fail on a full disk, leave record and screen as they were, say so, then succeed
// with room again.
TEST_F(Books, AFreeChangeThatCannotBeWrittenIsUndoneOnTheScreenThatSaysSo) {
    DriveNew("Vireo Pique GT");
    // Everything these changes can touch, as one string: which car is current, all the cars, and
    // the stored paints.
    const auto record = [this] {
        return fmt::format("{} ", GetPlayer().CurrentVehicleInventorySlotID) + ToJson(GetStores().warehouse.Container) +
               ToJson(GetStores().paintInventory.Container);
    };
    // The car on show is the current one as its record now holds it.
    const auto showsCurrent = [this](VehicleData& shown) {
        EXPECT_EQ(shown.SlotID(), GetPlayer().CurrentVehicleInventorySlotID);
        const PaintObject* paint = shown.vehicleRenderer->paintObject;
        ASSERT_NE(paint, nullptr);
        // A PaintID of zero or less means that no paint was put on, and the car then shows the one
        // it came with.
        const int painted = CurrentCar().PaintID;
        EXPECT_EQ(paint->data.Id, painted > 0 ? painted : OwnPaintOf(Model(), CurrentCar()));
    };
    // One round: how to reach the screen, the change to try there, and the check that the screen
    // still agrees with the record.
    struct Case {
        const char* open;
        const char* change;
        std::function<void()> showsTheRecord;
    };
    const std::string booth = "tap \"Paint booth\"\nuntil \"Body paint\"\n";
    const Case cases[] = {
        {"tap \"Body paint\"", "tap \"Signal Red\"", [&] { showsCurrent(*Find<UI_PaintSelection>().vehicleData); }},
        {"tap \"Rim paint\"", "tap \"Rally Red\"", [&] { showsCurrent(*Find<RimPaintHandler>().vehicleData); }},
        {"tap Warehouse", "tap \"Minato Mame\"", [&] { showsCurrent(*Find<WarehouseHandlerV2>().vehicleData); }},
        {"tap Warehouse", "tap Rename\ntype Pepper\ntap Confirm",
         [&] { Play("expect \"Vireo Pique GT\"\nexpect-not Pepper"); }},
        {"tap Line-up", "tap \"Next in line\"", [&] { showsCurrent(*Find<WarehouseHandler>().selectedVehicleData); }},
        {"tap Line-up", "tap \"Rename in line\"\ntype Saffron\ntap Confirm", [&] { Play("expect-not Saffron"); }},
        {"wait 0.1", "tap \"Next car\"", [&] { showsCurrent(*Find<UI_DemoCarSelection>().vehicleData); }},
    };
    for (const Case& change : cases) {
        SCOPED_TRACE(change.change);
        Reopen();
        // Both booth screens open with a line that ends in paint", and they need the way into the
        // booth played first.
        const bool inBooth = std::string_view(change.open).ends_with("paint\"");
        Play((inBooth ? booth : "") + change.open + "\nwait 0.3\nexpect-not \"Could not save\"");
        const std::string before = record();
        OnAFullDisk(std::string(change.change) + "\nwait 0.5");
        EXPECT_EQ(record(), before);
        change.showsTheRecord();
        // The wait gives the message time to go. The next script expects not to see it, and would
        // otherwise meet the old one.
        Play("expect \"Could not save: nothing changed\"\nwait 3");
        // With room again, the same change goes through.
        Play(std::string(change.change) + "\nwait 0.5\nexpect-not \"Could not save\"");
        // Proves that the scripted change does alter the record, without which the check for no
        // change would mean nothing.
        EXPECT_NE(record(), before);
        Restart();
    }
}

// The sale is tried from both screens that offer it. The car must stay in the warehouse and on the
// screen, and the money must not move.
TEST_F(Books, ASaleThatCannotBeWrittenKeepsTheCarUnpaidAndSaysSo) {
    DriveNew("Vireo Pique GT");
    for (const char* screen : {"Warehouse", "Line-up"}) {
        SCOPED_TRACE(screen);
        Reopen();
        const int64_t cash = GetPlayer().CurrencyCash;
        const std::string cars = ToJson(GetStores().warehouse.Container);
        // The sale is brought up to its confirmation with room on the disk, so the confirmation is
        // the one step that meets the full disk.
        Play(std::string("tap ") + screen + "\nwait 0.3\ntap Sell");
        OnAFullDisk("tap Confirm\nwait 0.5");
        EXPECT_EQ(GetPlayer().CurrencyCash, cash);
        EXPECT_EQ(ToJson(GetStores().warehouse.Container), cars);
        Play("expect \"Could not save: nothing sold\"\nexpect \"Vireo Pique GT\"");
    }
}

TEST_F(Books, ACarThatCannotBeWrittenIsNotBoughtAndTheDealerSaysSo) {
    // A restart loads the catalogues anew.
    const VehicleObject& model = ModelNamed("Vireo Pique GT");
    const int price = model.priceCash;
    GetPlayer().CurrencyCash = price;
    GetPlayer().CurrencyGold = model.priceGold;
    // Saved now, so that the restart further down finds this money on the disk and can be compared
    // with it.
    Finish(GetStores().playerData.Save());
    const int cars = GetStores().warehouse.UsedSlotCount();
    Play("tap Dealership\ntap \"Vireo Pique GT\"\ntap Buy");
    OnAFullDisk("tap Confirm\nwait 0.5");

    EXPECT_EQ(GetPlayer().CurrencyCash, price);
    EXPECT_EQ(GetStores().warehouse.UsedSlotCount(), cars);
    Play("expect \"Could not save\"\nexpect-not \"Your new car is in the garage\"");
    // The checks above looked at the state in memory. Repeating them after a restart shows that
    // nothing of the failed purchase reached the disk.
    Restart();
    EXPECT_EQ(GetPlayer().CurrencyCash, price);
    EXPECT_EQ(GetStores().warehouse.UsedSlotCount(), cars);
}

// Tries a look and an upgrade, since the two go through different screens. After a failed write
// the money and both parts must be the same, before as well as after a restart.
TEST_F(Books, APartThatCannotBeWrittenIsNotBoughtAndTheShopSaysSo) {
    struct Case {
        const char* choose;
        const char* buy;
        const char* bought;
    };
    for (const Case& shop :
         {Case{"tap \"Wheels & paint\"\ntap \"Front rims\"\nwait 0.5\ntap \"Item Button Steelie ID_1\"", "tap Buy",
               "Bought and fitted!"},
          Case{"tap Intake", "tap Buy\ntap Buy", "Bought!"}}) {
        SCOPED_TRACE(shop.choose);
        const int cash = GetPlayer().CurrencyCash;
        // A copy, so that it still holds the old parts when it is compared after the restart.
        const Vehicle car = CurrentCar();
        Play(std::string("tap \"Parts shop\"\n") + shop.choose);
        OnAFullDisk(std::string(shop.buy) + "\nwait 0.5");

        EXPECT_EQ(GetPlayer().CurrencyCash, cash);
        Play(std::string("expect \"Could not save\"\nexpect-not \"") + shop.bought + "\"");
        Restart();
        EXPECT_EQ(GetPlayer().CurrencyCash, cash);
        EXPECT_EQ(CurrentCar().RimFrontID, car.RimFrontID);
        EXPECT_EQ(CurrentCar().IntakeID, car.IntakeID);
    }
}

// Each reward is claimed once on a full disk, where nothing may change, and once with room, where
// something must. At the end, a restart has to bring back all that was claimed.
TEST_F(Books, ARewardThatCannotBeWrittenIsNotGivenStaysClaimableAndTheScreenSaysSo) {
    // What the player holds and has claimed, without the play time that counts on.
    const auto holdings = [this] {
        Stores& stores = GetStores();
        const Player& player = GetPlayer();
        return fmt::format("{} {} {} {} {} {} {} {}", player.CurrencyCash, player.CurrencyGold, player.CurrencyKeys,
                           fmt::join(player.usedC, ","), fmt::join(player.adStreak, ","), player.DaysClaimed,
                           player.DaysMissed, player.FirstClaimedTime) +
               ToJson(stores.inbox.Container) + ToJson(stores.achievementInventory.Container) +
               ToJson(stores.warehouse.Container);
    };
    struct Case {
        const char* screen;
        std::function<void()> claim;
    };
    // The calendar claims its first box as it opens.
    const Case cases[] = {
        {"Daily", [this] { Find<DailyRewardCalendar>().ClaimReward(); }},
        {"Inbox",
         [this] {
             // The welcome gift's own card, since the day's box put another message beside it.
             const auto cards = FindAllOf<InboxCard>();
             // Searches the cards by their slot name. Taking the first card would not do, as the
             // order of several messages is not what is being tested.
             const auto gift = std::ranges::find(cards, "gift/welcome", &InboxCard::inboxSlotOnt);
             if (gift == cards.end()) throw std::runtime_error("the gift's card is gone");
             (*gift)->ClaimInboxCard();
         }},
        {"Profile", [this] { FindAllOf<AchievementItem>().front()->ClaimAchievement(); }},
        {"Rewards",
         [this] {
             AdCard& card = Find<AdCard>();
             card.RewardPlayer(card.rewardType, card.amount);
         }},
    };
    LoadScene("Scene_MainMenu");
    for (const Case& reward : cases) {
        SCOPED_TRACE(reward.screen);
        const std::string before = holdings();
        Play("expect-not \"Could not save\"");
        // The screen is opened with the disk already full. Otherwise the calendar would have
        // claimed its box before the failure could be tried.
        OnAFullDisk([&] {
            OpenMenu(reward.screen);
            reward.claim();
            Play("wait 0.5");
        });
        EXPECT_EQ(holdings(), before);
        // The message must have gone before the next round, which starts by expecting not to see
        // it.
        Play("expect \"Could not save: nothing claimed\"\nwait 3");
        // Still there to claim, once the disk has room.
        reward.claim();
        Play("wait 0.5");
        EXPECT_NE(holdings(), before);
    }
    const std::string claimed = holdings();
    Restart();
    EXPECT_EQ(holdings(), claimed);
}

/// Plays at random over the garage, the dealer, the warehouse and the menu's rewards, and keeps its own books.
class BooksBalance : public Books, public testing::WithParamInterface<int> {
protected:
    using Holdings = std::map<std::pair<ItemType, int>, int>;

    /// Parts that come with a car and leave with it: its model's own, the booth's colours and what is bolted on.
    bool IsFree(const Vehicle& car, ItemType type, int id) {
        const VehicleObject& model = GetCatalogues().vehicles[car.Id];
        // Looks up the choice that the car was configured with. FindAt comes first because the
        // model may have no choice at that index.
        const auto own = [&](const auto& choices, int index) {
            return FindAt(choices, index) && choices[index]->data.Id == id;
        };
        switch (type) {
            case ItemType::Rims: return own(model.stockRims, car.ConfiguredWheelID);
            case ItemType::TireDesigns: return model.stockTireDesign && model.stockTireDesign->data.Id == id;
            case ItemType::Wrap: return own(model.stockLiveries, car.ConfiguredLiveryID);
            case ItemType::Paint:
                return own(model.stockPaints, car.ConfiguredPaintID) || !GetCatalogues().paints[id].canBuy;
            default: return false;
        }
    }
    // A menu without a field on the vehicle has nothing to read off a car, so its parts are left
    // out by the count and the bookings alike.
    static bool IsCounted(const PartMenu& menu) { return menu.fitted != nullptr; }
    /// Kits lie in their model's own store, which only that model's garage loads: they are booked by model, and
    /// counted for the current car's model only.
    static constexpr int kKitsOfAModel = 1000;
    // Kit 12 of model 3 is booked as 3012, and dividing by 1000 gives the model back. This holds
    // while kit ids stay below 1000. Other parts keep their plain id, as does a kit id of zero.
    int KeyOf(ItemType type, int model, int id) {
        return type == ItemType::Kit && id > 0 ? model * kKitsOfAModel + id : id;
    }
    /// The books, less the kits of other models than the current car's.
    Holdings Countable() {
        Holdings counted = books;
        std::erase_if(counted, [&](const auto& entry) {
            return entry.first.first == ItemType::Kit && entry.first.second / kKitsOfAModel != CurrentCar().Id;
        });
        return counted;
    }
    /// Parts that a sale leaves on the car.
    static bool GoesWithTheCar(const PartMenu& menu) {
        return menu.itemType == ItemType::Accessory || menu.itemType == ItemType::Paint ||
               menu.itemType == ItemType::Wrap || menu.fitted == &Vehicle::IntercoolerID;
    }

    // Works on the map passed in, which hides the member of the same name. An id of zero or less
    // stands for no part and is skipped. An entry that comes to zero is erased, so one bought and
    // one sold leave the map as if neither had happened, and equality with a fresh count holds.
    void Book(Holdings& books, ItemType type, int id, int amount) {
        if (id > 0 && (books[{type, id}] += amount) == 0) books.erase({type, id});
    }

    /// On every car and on the shelves.
    Holdings Stocktake() {
        Holdings held;
        // Keeps one menu for each type. Menus such as front and rear rims draw on the same shelf,
        // which would be counted twice if it were read per menu.
        std::map<ItemType, const PartMenu*> families;
        for (int i = 0; i < kLookMenus + kUpgradeMenus; ++i) {
            const PartMenu& menu = MenuAt(i);
            if (!IsCounted(menu)) continue;
            families[menu.itemType] = &menu;
            for (const VehicleSlot& slot : GetStores().warehouse.GetSlots()) {
                const int id = slot.vehicle.*menu.fitted;
                // Empty slots hold no car, and parts that came with the car are not in the books.
                if (slot.IsFree() || IsFree(slot.vehicle, menu.itemType, id)) continue;
                if (menu.itemType == ItemType::Kit && slot.vehicle.Id != CurrentCar().Id) continue;
                Book(held, menu.itemType, KeyOf(menu.itemType, slot.vehicle.Id, id), 1);
            }
        }
        for (const auto& [type, menu] : families) {
            // The bin is the one for the current car's model, so kits found here are keyed to that
            // model.
            for (const auto [id, amount] : menu->Bin(GetStores(), Model()).Spares()) {
                Book(held, type, KeyOf(type, CurrentCar().Id, id), amount);
            }
        }
        return held;
    }
    // A multiset, as the player may own several cars of one model.
    std::multiset<int> Cars() {
        std::multiset<int> models;
        for (const VehicleSlot& slot : GetStores().warehouse.GetSlots()) {
            if (!slot.IsFree()) models.insert(slot.vehicle.Id);
        }
        return models;
    }

    /// What the ledger says it paid and received, from its lines in the log.
    Currency Balance() {
        Currency total{.cash = start.cash, .gold = start.gold, .keys = start.keys};
        for (const std::string& line : log.lines) {
            // Takes the last " paid " in the line, so that the same word in the text before it
            // does not mislead the reading.
            const size_t at = line.rfind(" paid ");
            if (!line.starts_with("Books: ") || at == line.npos) continue;
            long long paid[3], received[3];
            const int read = std::sscanf(line.c_str() + at,
                                         " paid %lld cash %lld gold %lld keys, received %lld cash %lld gold %lld keys",
                                         &paid[0], &paid[1], &paid[2], &received[0], &received[1], &received[2]);
            // All six numbers must be read for the line to count. A line with 500 cash paid and
            // 200 received, for example, lowers the cash total by 300.
            if (read != 6) continue;
            total.cash += received[0] - paid[0];
            total.gold += received[1] - paid[1];
            total.keys += received[2] - paid[2];
        }
        return total;
    }

    // The assertions return from this function alone, so callers have to ask HasFatalFailure() to
    // stop. Going on after a mismatch would repeat it at each later step.
    void CheckBooks(const std::string& step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(Stocktake(), Countable());
        ASSERT_EQ(Cars(), cars);
        const Currency balance = Balance();
        ASSERT_EQ(GetPlayer().CurrencyCash, balance.cash);
        ASSERT_EQ(GetPlayer().CurrencyGold, balance.gold);
        ASSERT_EQ(GetPlayer().CurrencyKeys, balance.keys);
    }

    /// A random part of a random menu, or of the menu given, bought, fitted or sold.
    void TradePart(std::optional<int> menuAt = std::nullopt, bool ownPart = false,
                   std::optional<bool> inShop = std::nullopt) {
        // The default is drawn even when a menu is given, since the argument of value_or is
        // evaluated regardless. The same goes for the shop below, so a call uses up these two
        // draws either way.
        const int menuIndex = menuAt.value_or(random.Range(0, kLookMenus + kUpgradeMenus));
        const PartMenu& menu = MenuAt(menuIndex);
        const bool shop = inShop.value_or(random.Range(0, 2) == 0), isLook = menuIndex < kLookMenus;
        PartScreen* screen = nullptr;
        if (isLook) {
            // The two screens are different classes, so one side is cast to their common base to
            // give the expression a single type.
            screen = shop ? static_cast<PartScreen*>(&Open<VehicleCustomizeHandlerShop>(Look(menuIndex)))
                          : &Open<VehicleCustomizeHandlerEquip>(Look(menuIndex));
        } else {
            const Upgrade upgrade = Upgrade(menuIndex - kLookMenus);
            screen = shop ? static_cast<PartScreen*>(&Open<VehiclePerformanceHandlerShop>(upgrade))
                          : &Open<VehiclePerformanceHandlerEquip>(upgrade);
        }
        if (screen->ButtonList.empty()) return;
        // Keeps to the first five buttons, so that the same parts come up again and again. The
        // remainder is at most the index drawn, so it is valid in shorter lists too.
        PartButton* picked = screen->ButtonList[random.Index(screen->ButtonList) % 5];
        if (ownPart) {
            // The shop sells the model's own part like any other; the equip screen fits it as stock.
            const int own = OwnPartOf(menu.itemType);
            const auto found = std::ranges::find_if(
                screen->ButtonList, [&](PartButton* button) { return shop ? button->Id == own : button->isStock; });
            // Where the sequence asks for the part itself, it must be there.
            if (found == screen->ButtonList.end()) {
                // Fails when the caller named shop or equip screen, as TradeEachModelsOwnPart
                // does. For the random calls, a missing own part just means that there is nothing
                // to do.
                EXPECT_FALSE(inShop) << "the car's own part is not listed";
                return;
            }
            picked = *found;
        }
        PartButton& button = *picked;
        button.OnPressed();
        // The id and the key are taken before the trade, so the booking does not depend on what
        // the trade does to the screen.
        const int id = button.Id;
        const PartBin bin = menu.Bin(GetStores(), Model());
        const int key = KeyOf(menu.itemType, CurrentCar().Id, id);
        // A sale needs a spare, and the shop buys back only what can be taken off a car by hand.
        if (!ownPart && random.Range(0, 3) == 0) {
            // Foretells the outcome before the sale changes the amounts. Looks are sold in the
            // shop and upgrades on the equip screen, hence shop == isLook. The comparison with
            // Spoiler relies on the order of the item types.
            const bool sells = bin.AmountOf(id) > 0 && id > 0 && shop == isLook &&
                               (!isLook || menu.itemType <= ItemType::Spoiler) && !button.isStock;
            // Asked for even when no sale should follow. If the screen sold something all the
            // same, the next check of the books would show it.
            screen->SellSelectedItem();
            if (sells && IsCounted(menu)) Book(books, menu.itemType, key, -1);
            return;
        }
        // A purchase adds one part, on the car or on the shelf; a fitting only moves parts.
        const bool buys = shop && GetPlayer().CurrencyCash >= bin.Part(id).priceCash;
        screen->EquipSelectedBodyPart();
        if (buys && IsCounted(menu)) Book(books, menu.itemType, key, 1);
    }

    /// The id of the current car's own part in a family that has one.
    int OwnPartOf(ItemType type) {
        const Vehicle& car = CurrentCar();
        const VehicleObject& model = Model();
        const auto idOf = [](const auto& choices, int index) {
            return FindAt(choices, index) ? choices[index]->data.Id : 0;
        };
        switch (type) {
            case ItemType::Rims: return idOf(model.stockRims, car.ConfiguredWheelID);
            case ItemType::TireDesigns: return model.stockTireDesign ? model.stockTireDesign->data.Id : 0;
            case ItemType::Wrap: return idOf(model.stockLiveries, car.ConfiguredLiveryID);
            case ItemType::Paint: return OwnPaintOf(model, car);
            default: return 0;
        }
    }

    /// Buys or fits the current car's own rim, tire, wrap or paint.
    void TradeOwnPart() {
        constexpr Look kOwnParts[] = {Look::RimFront, Look::RimRear, Look::TireDesignFront, Look::Wraps, Look::Paint};
        // A look's number is also its index in MenuAt, because looks come first there.
        TradePart(static_cast<int>(kOwnParts[random.Index(kOwnParts)]), /*ownPart=*/true);
    }

    /// The Freccia's rims, the Tsuchi's wrap and the Hako's paint, bought and fitted between other parts of their
    /// family, on a car of their own model.
    void TradeEachModelsOwnPart() {
        const std::pair<const char*, Look> kOwnParts[] = {
            {"Lampo Freccia", Look::RimFront}, {"Hayate Tsuchi RS", Look::Wraps}, {"Minato Hako", Look::Paint}};
        // Steps through the garage until a car of the model is current. This ends only because the
        // test has put one of each of the three in the warehouse.
        for (const auto& [name, look] : kOwnParts) {
            while (GetCatalogues().vehicles[CurrentCar().Id].data.Name != name) SwitchCar();
            // Stock, another bought over it, the own one bought over that, another fitted, stock, the own one bought.
            for (const auto& [own, shop] :
                 {std::pair{true, false}, {false, true}, {true, true}, {false, false}, {true, false}, {true, true}}) {
                // When the own part is not asked for, TradePart may also draw a sale here instead
                // of a purchase or a fitting.
                TradePart(static_cast<int>(look), own, shop);
                CheckBooks(fmt::format("{}'s own {}", name, GetDisplayName(MenuAt(static_cast<int>(look)).name)));
                if (HasFatalFailure()) return;
            }
        }
    }

    // Books nothing. Booth colours are free, and a bought paint that comes off the car goes to the
    // shelf, so the total stays the same.
    void PaintInTheBooth() {
        std::vector<int> colours;
        for (const PaintObject& paint : GetCatalogues().paints.objects) {
            if (IsBoothColour(paint)) colours.push_back(paint.data.Id);
        }
        Play("tap \"Paint booth\"\nuntil \"Body paint\"\ntap \"Body paint\"\ntap \"" +
             GetCatalogues().paints[colours[random.Index(colours)]].partName + "\"\nwait 0.2");
        Play("tap Back\ntap Back\ninclude pieces/to_garage.play");
    }

    void SwitchCar() {
        const std::optional<int> next = StepToCar(GetStores().warehouse, GetPlayer().CurrentVehicleInventorySlotID, 1);
        // Without another car to step to, the current one stays and the garage is simply opened
        // again.
        if (next) GetPlayer().CurrentVehicleInventorySlotID = *next;
        Reopen();
    }

    // Picks among the listed models that the player can pay for in both cash and gold, and does
    // nothing when there are none.
    void BuyCar() {
        std::vector<const VehicleObject*> offers;
        for (const VehicleObject& model : GetCatalogues().vehicles.objects) {
            if (model.storeListed && model.canBuy &&
                GetStores().playerData.Record().CanAfford({.cash = model.priceCash, .gold = model.priceGold}))
                offers.push_back(&model);
        }
        if (offers.empty()) return;
        const VehicleObject& model = *offers[random.Index(offers)];
        auto& dealer = Find<DealershipHandler>();
        for (VehicleButtonInfo* button : dealer.buttonList) {
            if (button->vehicleObject == &model) dealer.SetSelection(*button);
        }
        const int cash = GetPlayer().CurrencyCash;
        Finish(dealer.BuyVehicle());
        // Looks at the cash alone. The gold is covered by the comparison with the ledger after the
        // step.
        EXPECT_EQ(GetPlayer().CurrencyCash, cash - model.priceCash);
        cars.insert(model.data.Id);
        Reopen();
    }

    // Keeps at least one car, since the garage and these tests work on a current one.
    void SellCar() {
        if (GetStores().warehouse.UsedSlotCount() < 2) return;
        // A copy, as the car's parts are still needed below, after its slot has been given up.
        const Vehicle car = CurrentCar();
        const int cash = GetPlayer().CurrencyCash;
        ASSERT_EQ(Finish(SellCurrentCar(GetStores(), GetLedger())), Sale::Sold);
        EXPECT_EQ(GetPlayer().CurrencyCash, cash + SellPrice(GetCatalogues().vehicles[car.Id]));
        // Erases the one entry found. Erasing by value would strike out every car of that model.
        cars.erase(cars.find(car.Id));
        for (int i = 0; i < kLookMenus + kUpgradeMenus; ++i) {
            const PartMenu& menu = MenuAt(i);
            if (!IsCounted(menu) || !GoesWithTheCar(menu)) continue;
            // The plain id serves as the key, since none of the parts that go with a car is a kit.
            // Parts that are not struck off here must turn up on the shelf, or the next check
            // fails.
            const int id = car.*menu.fitted;
            if (!IsFree(car, menu.itemType, id)) Book(books, menu.itemType, id, -1);
        }
        // The sold car's slot is no longer owned, so another has to become current before the
        // garage is opened.
        GetPlayer().CurrentVehicleInventorySlotID = GetStores().warehouse.OwnedSlotOrFirst(0);
        Reopen();
    }

    /// An advert and a crate in the menu, then back to the garage.
    void VisitTheMenu() {
        LoadScene("Scene_MainMenu");
        AdCard& card = Find<AdCard>();
        card.RewardPlayer(card.rewardType, card.amount);
        CrateHandler& crate = Find<CrateHandler>();
        const Holdings before = Stocktake();
        const std::multiset<int> carsBefore = Cars();
        crate.BuyCrate();
        // A crate gives one part or one car, and nothing else.
        Holdings after = Stocktake();
        if (Cars() != carsBefore) {
            ASSERT_EQ(Cars().size(), carsBefore.size() + 1);
            // The model won is random, so the count is taken over as it stands once exactly one
            // car more has been confirmed.
            cars = Cars();
        } else if (after != before) {
            int gained = 0;
            for (const auto& [key, amount] : after) {
                // The gain for this part, with 0 for one not held before. Entries that did not
                // change are booked with 0, which leaves the books as they are.
                const int more = amount - (before.contains(key) ? before.at(key) : 0);
                gained += more;
                Book(books, key.first, key.second, more);
            }
            ASSERT_EQ(gained, 1);
        }
        ClaimEverythingDue();
        Reopen();
    }

    /// The day's box, then every message and every goal that is due: each pays money or gives a car, and no part.
    void ClaimEverythingDue() {
        const Holdings parts = Stocktake();
        const std::multiset<int> carsBefore = Cars();
        // Starts at one for the day's box, and goes up with each message and goal claimed.
        size_t claims = 1;
        Play("clock 25");
        OpenMenu("Daily");
        Find<DailyRewardCalendar>().ClaimReward();
        OpenMenu("Inbox");
        for (InboxCard* card : FindAllOf<InboxCard>()) {
            card->ClaimInboxCard();
            ++claims;
        }
        OpenMenu("Profile");
        for (AchievementItem* row : FindAllOf<AchievementItem>()) {
            row->ClaimAchievement();
            ++claims;
        }
        Play("wait 0.3");
        ASSERT_EQ(Stocktake(), parts);
        // Both sides are sorted, as includes requires. It respects duplicates, so two cars of a
        // model before must still be two after.
        ASSERT_TRUE(std::ranges::includes(Cars(), carsBefore));
        // No claim may give more than one car. Which ones did is not known, so the count is taken
        // over afterwards.
        ASSERT_LE(Cars().size(), carsBefore.size() + claims);
        cars = Cars();
    }

    /// The player is past the tutorial, since the goals that are claimed pay experience.
    void RestartPastTheTutorial() { Play("wait 0.5\nrestart\ntap Start\ninclude pieces/to_garage.play"); }

    LogCapture log;
    // Seeded by the test's parameter, so a run that fails can be repeated step by step.
    Random random{static_cast<uint64_t>(GetParam())};
    // The money at the moment the log is cleared. The two must be taken together, or Balance()
    // would count some payments twice or not at all.
    Currency start;
    // What the player should hold by this test's own reckoning, changed by each action as it is
    // played.
    Holdings books;
    std::multiset<int> cars;
};

// Sets up money and three cars, takes the first count as the opening books, and then plays 120
// random steps with a full check after each.
TEST_P(BooksBalance, EveryThingHeldWasBoughtWonOrGivenAndTheMoneyAddsUp) {
    // Written straight into the record and past the ledger, so it has to happen before the
    // starting sums are taken.
    GetPlayer().CurrencyCash = 3'000'000;
    GetPlayer().CurrencyGold = 5'000;
    GetPlayer().Experience = 5'000;
    Finish(GetStores().playerData.Save());
    start = {.cash = GetPlayer().CurrencyCash, .gold = GetPlayer().CurrencyGold, .keys = GetPlayer().CurrencyKeys};
    // The books count from here, and not from the new account's starting money.
    log.lines.clear();
    for (const char* model : {"Lampo Freccia", "Hayate Tsuchi RS", "Minato Hako"}) DriveNew(model);
    // The opening count comes after the three cars are added, so whatever they brought along is in
    // the books from the start.
    books = Stocktake();
    cars = Cars();
    TradeEachModelsOwnPart();
    if (HasFatalFailure()) return;
    // Out of 100, with what is left for a restart.
    const struct {
        int chance;
        const char* name;
        std::function<void()> play;
    } kinds[] = {
        {50, "a part", [this] { TradePart(); }},         {10, "the car's own part", [this] { TradeOwnPart(); }},
        {8, "the booth", [this] { PaintInTheBooth(); }}, {10, "a switch", [this] { SwitchCar(); }},
        {5, "the dealer", [this] { BuyCar(); }},         {5, "a sale", [this] { SellCar(); }},
        {7, "the menu", [this] { VisitTheMenu(); }}};
    for (int step = 0; step < 120; ++step) {
        int roll = random.Range(0, 100);
        const char* what = "a restart";
        for (const auto& kind : kinds) {
            // Walks down the list, taking off each chance until the roll falls below zero. A roll
            // of 57 becomes 7 after the first kind and -3 after the second, so the car's own part
            // is played.
            if ((roll -= kind.chance) >= 0) continue;
            what = kind.name;
            kind.play();
            break;
        }
        // The chances add up to 95, so a roll of 95 or more is still not negative after the whole
        // list, and means a restart.
        if (roll >= 0) RestartPastTheTutorial();
        CheckBooks(fmt::format("step {}, {}", step, what));
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, BooksBalance, testing::Values(1, 2, 3));

}  // namespace
}  // namespace holeshot
